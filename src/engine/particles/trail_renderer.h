#pragma once

#include <deque>
#include <vector>

#include "engine/render/painter.h"

namespace Engine {

// A ribbon along the way that the object has lately gone through the world.
class TrailRenderer : public Visual {
 public:
  void Describe(Fields& fields) override;
  void OnFieldsBound() override;
  void Draw(Painter& painter) override;

  void Clear() { _points.clear(); }
  int PointCount() const { return static_cast<int>(_points.size()); }

 protected:
  void OnDisable() override { Clear(); }
  void LateUpdate() override;

 private:
  struct Point {
    Vec2 position;
    double time;
  };
  // The ribbon's cross-section at a point.
  struct Rib {
    Painter::Corner At(float across) const;

    Vec2 center;
    Vec2 halfWidth;
    Color color;
  };

  Rib RibAt(std::size_t index) const;

  // Seconds that a point stays.
  float _time = 0.25f;
  // From the head to the tail; widths are in the object's local units.
  std::vector<float> _widths;
  std::vector<Color> _colors{Color()};
  bool _additive = false;

  // The newest first.
  std::deque<Point> _points;
};

}  // namespace Engine
