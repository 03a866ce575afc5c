/*
 * Works out how much of a triangle lies within a rectangle, for the count of filled pixels.
 */
#include "playtest/measured_graphics.h"

#include <vector>

namespace Playtest {

// Cuts the triangle by each edge of the rectangle in turn, then measures what is left.
double MeasuredGraphics::AreaInside(const Engine::Rect& clip,
                                    std::array<Engine::Vec2, 3> triangle) {
  std::vector<Engine::Vec2> polygon(triangle.begin(), triangle.end()), cut;
  for (int axis = 0; axis < 2; ++axis) {
    for (const float side : {-1.0f, 1.0f}) {
      const float edge = side < 0 ? clip.min[axis] : clip.max[axis];
      // The sign turns one test into both: at the lower edge a point is inside from the edge up,
      // at the upper edge from the edge down.
      const auto inside = [&](Engine::Vec2 point) { return (point[axis] - edge) * side <= 0; };
      cut.clear();
      for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Engine::Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
        if (inside(from)) cut.push_back(from);
        if (inside(from) != inside(to)) {
          // The two ends lie on different sides of the edge, so they differ along this axis and
          // the division is never by zero.
          cut.push_back(from + (to - from) * ((edge - from[axis]) / (to[axis] - from[axis])));
        }
      }
      polygon.swap(cut);
    }
  }
  double twiceArea = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Engine::Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
    twiceArea += double{from.x} * to.y - double{to.x} * from.y;
  }
  // The sum's sign depends on the winding, so it is dropped. A triangle wholly outside leaves no
  // corners and gives 0.
  return std::abs(twiceArea) / 2;
}

}  // namespace Playtest
