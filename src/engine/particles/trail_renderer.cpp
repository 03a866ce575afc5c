/*
 * Keeps a short history of where the object has been in the world and paints it as a ribbon. Each
 * late update drops the points that have outlived their time and adds a new one at the head once
 * the object has moved far enough. Drawing turns neighbouring points into cross-sections and fills
 * the stretch between them lane by lane, so nothing shows until there are two points.
 */
#include "engine/particles/trail_renderer.h"

#include "engine/core/curve.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/data/fields.h"

namespace Engine {
namespace {

// In world units.
constexpr float kMinPointDistance = 0.03f;
// Across the ribbon: a solid middle between two edges that fade out, so that it is not jagged.
constexpr float kLanes[] = {-1, -0.7f, 0.7f, 1};

}  // namespace

void TrailRenderer::Describe(Fields& fields) {
  Visual::Describe(fields);
  fields.Optional("time", _time);
  fields.Required("widths", _widths);
  fields.Optional("colors", _colors);
  fields.Optional("additive", _additive);
}

void TrailRenderer::OnFieldsBound() {
  if (_time <= 0 || _widths.empty() || _colors.empty()) {
    throw std::invalid_argument("expected a time above 0, a width and a colour");
  }
}

void TrailRenderer::LateUpdate() {
  const double now = Time::Now();
  while (!_points.empty() && now - _points.back().time > _time) _points.pop_back();

  const Vec2 position = transform().Position();
  // An object at rest adds no points, so its ribbon shortens from the tail. Once the last point
  // expires, a fresh one is set at once where the object stands.
  if (_points.empty() || glm::distance(_points.front().position, position) >= kMinPointDistance) {
    _points.push_front({position, now});
  }
}

// `across` runs from -1 to 1 over the width. The outermost corners get alpha 0 and the inner ones
// at 0.7 the full colour, which makes the soft edge.
Painter::Corner TrailRenderer::Rib::At(float across) const {
  return {center + halfWidth * across, glm::abs(across) < 1 ? color : color.WithAlpha(0)};
}

// Needs at least two points, or `t` would divide by zero; the loop in `Draw` sees to that. The
// direction is taken between the two neighbours, or from the point itself at either end.
TrailRenderer::Rib TrailRenderer::RibAt(std::size_t index) const {
  const std::size_t last = _points.size() - 1;
  const Vec2 along =
      _points[std::min(index + 1, last)].position - _points[index > 0 ? index - 1 : 0].position;
  // Where the way doubles back, both neighbours can coincide. A zero vector cannot be normalized,
  // so the ribbon narrows to nothing there.
  const Vec2 across = along == Vec2() ? along : glm::normalize(Vec2(-along.y, along.x));
  // 0 at the head and 1 at the tail: of five points, index 1 gives 0.25.
  const float t = static_cast<float>(index) / static_cast<float>(last);
  const float width = SampleCurve(_widths, t) * glm::length(transform().ToWorld().x);
  return {_points[index].position, across * width / 2.0f, SampleCurve(_colors, t)};
}

void TrailRenderer::Draw(Painter& painter) {
  // The points are in world units already, so the object's own transform must not be applied to
  // them.
  painter.SetTransform({});
  painter.SetAdditive(_additive);
  for (std::size_t i = 1; i < _points.size(); ++i) {
    const Rib from = RibAt(i - 1);
    const Rib to = RibAt(i);
    for (std::size_t lane = 1; lane < std::size(kLanes); ++lane) {
      const Painter::Corner quad[] = {from.At(kLanes[lane - 1]), from.At(kLanes[lane]),
                                      to.At(kLanes[lane]), to.At(kLanes[lane - 1])};
      painter.DrawPolygon(nullptr, quad);
    }
  }
}

}  // namespace Engine
