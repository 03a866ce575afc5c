/*
 * Paints the scene into a draw list first, then sends the batches to the graphics device. Textures
 * are released and uploaded only once the list is complete, since it names those that this frame
 * uses.
 */
#include "engine/render/renderer.h"

#include "engine/core/callback.h"
#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/texture.h"

namespace Engine {

void Renderer::Paint() {
  // Flips y: on a screen 1080 high, 0 becomes 1080 and 1080 becomes 0.
  const Affine yDownwards{{1, 0}, {0, -1}, {0, Screen::Size().y}};
  const Affine worldToPixels = yDownwards * WorldToScreen();
  _list.Begin(Screen::Viewport());
  CollectVisuals(_shown);
  for (const ShownVisual& shown : _shown) {
    if (shown.surroundings.tint.a <= 0) continue;
    Painter painter(_list, worldToPixels, shown);
    Guarded([&] { shown.visual->Draw(painter); }, shown.visual);
  }
}

void Renderer::Draw(Graphics& graphics) {
  Paint();
  if (std::exchange(_releasePending, false)) Atlases::ReleaseAllButThoseOf(_list.Textures());
  Atlases::UploadThoseOf(_list.Textures(), graphics);

  // Clearing is skipped only when the viewport is covered and no bars surround it.
  if (!_list.CoversViewport() || Screen::Viewport().Size() != Screen::Size()) {
    const Ref<Camera> camera = Camera::Main();
    graphics.Clear(camera ? camera->Background() : Color{0, 0, 0});
  }
  graphics.SetViewport(Screen::Viewport());
  for (const DrawList::Batch& batch : _list.Batches()) {
    graphics.DrawTriangles(batch.texture ? &batch.texture->Upload(graphics) : nullptr, batch.opaque,
                           batch.vertices, batch.indices);
  }
}

}  // namespace Engine
