/*
 * Draws a sprite or a flat colour in a rectangle, whole or cut down by a fill amount. PictureRect
 * places the full picture and FilledFraction says which part of it to show; Draw combines the two
 * and picks a flat fill, a bordered drawing in nine cells or a plain one. The alpha test for hits
 * uses the same picture rectangle, so a sprite is sampled where it is drawn.
 */
#include "engine/ui/image.h"

#include <array>

#include "engine/data/fields.h"
#include "engine/render/painter.h"

namespace Engine {
namespace {

// Draws as much of `part`, stretched over `where`, as lies within `shown`.
void DrawWithin(Painter& painter, const Sprite& sprite, const Rect& part, const Rect& where,
                const Rect& shown, Color color) {
  // The cut is turned into fractions of `where` and the same fractions are taken of `part`, so the
  // picture is cropped and not squeezed.
  const Rect drawn = where.Intersection(shown);
  if (drawn.IsEmpty()) return;
  painter.DrawPart(sprite,
                   {part.At(where.FractionOf(drawn.min)), part.At(where.FractionOf(drawn.max))},
                   drawn, color);
}

void DrawSliced(Painter& painter, const Sprite& sprite, const Rect& where, const Rect& shown,
                Color color) {
  // Edges that do not fit shrink together.
  const Vec2 edges = glm::max(sprite->borderMin + sprite->borderMax, Vec2(1));
  // Borders of 20 and 20 in a width of 30 give 0.75, so each edge takes 15 and the middle
  // vanishes. The cap of 1 keeps edges from growing in a large rectangle.
  const Vec2 shrink = glm::min(where.Size() / edges, Vec2(1));
  const std::array from{Vec2(0), sprite->borderMin / sprite->size,
                        Vec2(1) - sprite->borderMax / sprite->size, Vec2(1)};
  const std::array to{where.min, where.min + sprite->borderMin * shrink,
                      where.max - sprite->borderMax * shrink, where.max};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const auto cell = [x, y](const std::array<Vec2, 4>& lines) {
        return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
      };
      DrawWithin(painter, sprite, cell(from), cell(to), shown, color);
    }
  }
}

}  // namespace

void Image::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Optional("sprite", _sprite);
  fields.Optional("preserveAspect", _preserveAspect);
  fields.Optional("additive", _additive);
  fields.Optional("fillOrigin", _fillOrigin);
  fields.Optional("fillAmount", _fillAmount);
  fields.Optional("alphaHitThreshold", _alphaHitThreshold);
}

void Image::OnFieldsBound() {
  Graphic::OnFieldsBound();
  // A zero size delta counts as no size only while the anchors coincide. SetNativeSize
  // dereferences the sprite, so the sprite is tested first.
  if (_sprite && rect().SizeDelta() == Vec2() && rect().AnchorMin() == rect().AnchorMax()) {
    SetNativeSize();
  }
}

Rect Image::PictureRect() const {
  const Rect whole = rect().LocalRect();
  if (!_preserveAspect || !_sprite) return whole;
  // A 100 by 50 sprite in a 200 by 200 rectangle gives 2 and 4; the smaller one makes it 200 by
  // 100, and the pivot stays at the local origin.
  const Vec2 fit = whole.Size() / _sprite->size;
  const Vec2 size = _sprite->size * glm::min(fit.x, fit.y);
  return {-size * rect().Pivot(), size * (Vec2(1) - rect().Pivot())};
}

Rect Image::FilledFraction() const {
  switch (_fillOrigin) {
    case FillOrigin::Right:
      return {{1 - _fillAmount, 0}, {1, 1}};
    case FillOrigin::Bottom:
      return {{0, 0}, {1, _fillAmount}};
    case FillOrigin::Top:
      return {{0, 1 - _fillAmount}, {1, 1}};
    case FillOrigin::Left:
      break;
  }
  return {{0, 0}, {_fillAmount, 1}};
}

void Image::Draw(Painter& painter) {
  const Rect where = PictureRect();
  const Rect filled = FilledFraction();
  const Rect shown{where.At(filled.min), where.At(filled.max)};
  if (shown.IsEmpty()) return;
  painter.SetAdditive(_additive);
  if (!_sprite) {
    painter.Fill(shown, GetColor());
  } else if (_sprite->borderMin + _sprite->borderMax != Vec2()) {
    DrawSliced(painter, _sprite, where, shown, GetColor());
  } else {
    // The same fraction cuts both the sprite and the rectangle, so a partly filled picture keeps
    // its scale.
    painter.DrawPart(_sprite, filled, shown, GetColor());
  }
}

bool Image::IsSolidAt(Vec2 local) const {
  return _alphaHitThreshold <= 0 || !_sprite ||
         _sprite.AlphaAt(PictureRect().FractionOf(local)) >= _alphaHitThreshold;
}

Tween Fill(Ref<Image> image, float amount, float seconds) {
  return TweenProperty(*image, &Image::FillAmount, &Image::SetFillAmount, amount, seconds);
}

}  // namespace Engine
