#pragma once

#include <vector>

#include "engine/core/transform.h"

namespace ORU::ActionLib {

// A chain of cubic Bezier segments. The children are the anchors, each with a `PointDir`; an
// anchor's child 0 is its incoming handle and its child 1 the outgoing one.
class CustomPath : public Engine::Component {
 public:
  struct Place {
    int segment;
    float t;
  };

  void Describe(Engine::Fields& fields) override;
  // Checks the anchors and measures the segments.
  void OnFieldsBound() override;

  // In the path's own units.
  const std::vector<float>& PathLengths() const { return _pathLengths; }
  float TotalLength() const { return _totalLength; }

  // Where the fraction `t` of the whole length lies; past the end, at the end.
  Place GetInforPath(float t) const;

  // Points of the world, from where the anchors are now.
  Engine::Vec3 GetPos(float t) const;
  Engine::Vec3 GetPos(int pathOrder, float delta) const;
  static Engine::Vec3 GetPos(const Engine::SceneObject& startPoint,
                             const Engine::SceneObject& endPoint, float delta);

 private:
  void CheckAnchors() const;
  float Measure(int segment) const;

  // How finely the lengths are measured.
  int _division = 5;
  std::vector<float> _pathLengths;
  float _totalLength = 0;
};

}  // namespace ORU::ActionLib
