#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/visual.h"

namespace Engine {

// Draws the scene as it is now.
class Renderer {
 public:
  void Draw(Graphics& graphics);
  // The next drawing frees the atlases that it does not use.
  void ReleaseUnusedTextures() { _releasePending = true; }

 private:
  void Paint();

  std::vector<ShownVisual> _shown;
  DrawList _list;
  bool _releasePending = false;
};

}  // namespace Engine
