/*
 * Gives the point at a share of a path of cubic Bezier segments, whose anchors are the object's
 * children and whose handles are the anchors' own children. OnFieldsBound checks the anchors and
 * measures each segment once; GetInforPath then turns a share of the whole length into a segment
 * and a share of it, and GetPos evaluates the curve there. Lengths come from local values, points
 * from world positions.
 */
#include "toolkit/actionlib/custom_path.h"

#include <glm/gtc/quaternion.hpp>

#include "toolkit/actionlib/point_dir.h"

namespace ORU::ActionLib {

using namespace Engine;

namespace {

constexpr int kIncomingHandle = 0;
constexpr int kOutgoingHandle = 1;
constexpr int kMaxDivision = 20;
constexpr int kChordsPerDivision = 4;

Vec3 Bezier(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
  const float u = 1 - t;
  return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

// Goes by local values only, so that it also holds under a parent that is scaled to nothing.
Vec3 HandleInPath(const SceneObject& anchor, int handle) {
  const Transform& pose = anchor.transform();
  // The anchor's scale stretches the offset before its rotation turns it, the order in which a
  // transform applies them to a child.
  const Vec3 offset = anchor.Child(handle)->transform().LocalPosition() * pose.LocalScale();
  return pose.LocalPosition() + Transform::RotationOf(pose.LocalEulerAngles()) * offset;
}

}  // namespace

void CustomPath::Describe(Fields& fields) { fields.Optional("division", _division); }

void CustomPath::OnFieldsBound() {
  if (_division < 0 || _division > kMaxDivision) {
    throw std::invalid_argument("expected a division from 0 to 20");
  }
  // Must come before measuring, which takes the handles by index without a check.
  CheckAnchors();
  for (int segment = 0; segment + 1 < object().ChildCount(); ++segment) {
    const float length = Measure(segment);
    // GetInforPath divides by these lengths, so none may be zero.
    if (length <= 0) throw std::invalid_argument("expected every segment to have a length");
    _pathLengths.push_back(length);
    _totalLength += length;
  }
}

void CustomPath::CheckAnchors() const {
  const auto anchors = object().Children();
  if (anchors.size() < 2) throw std::invalid_argument("expected a path of at least two anchors");
  for (const auto& anchor : anchors) {
    // The last anchor starts no segment, so it can do without an outgoing handle; the others need
    // both, as the outgoing one is the second child.
    const int lastHandle = anchor == anchors.back() ? kIncomingHandle : kOutgoingHandle;
    if (!anchor->GetComponent<PointDir>() || anchor->ChildCount() <= lastHandle) {
      throw std::invalid_argument("expected a PointDir and handles on '" + anchor->Name() + "'");
    }
  }
}

float CustomPath::Measure(int segment) const {
  const SceneObject& start = *object().Child(segment);
  const SceneObject& end = *object().Child(segment + 1);
  const auto pointAt = [&](float t) {
    return Bezier(start.transform().LocalPosition(), HandleInPath(start, kOutgoingHandle),
                  HandleInPath(end, kIncomingHandle), end.transform().LocalPosition(), t);
  };
  // A division of 5 measures along 20 chords; 0 still gives one, the straight line between the
  // anchors.
  const int chords = std::max(_division * kChordsPerDivision, 1);
  const float step = 1.0f / static_cast<float>(chords);
  float length = 0;
  for (int i = 0; i < chords; ++i) {
    const float t = static_cast<float>(i) * step;
    length += glm::distance(pointAt(t), pointAt(t + step));
  }
  return length;
}

CustomPath::Place CustomPath::GetInforPath(float t) const {
  float rest = _totalLength * t;
  int segment = 0;
  for (const float length : _pathLengths) {
    // With lengths 2 and 6, a `t` of 0.5 starts with 4 to go: the first segment uses up 2, and the
    // other 2 are a third of segment 1. That third serves as the curve's parameter, so equal steps
    // of `t` need not be equal distances.
    if (rest <= length) return {segment, rest / length};
    rest -= length;
    ++segment;
  }
  // Reached when `t` is above 1 or rounding leaves a little over; the path then stays at its last
  // anchor.
  return {segment - 1, 1};
}

Vec3 CustomPath::GetPos(float t) const {
  const Place place = GetInforPath(t);
  return GetPos(place.segment, place.t);
}

Vec3 CustomPath::GetPos(int pathOrder, float delta) const {
  return GetPos(*object().Child(pathOrder), *object().Child(pathOrder + 1), delta);
}

Vec3 CustomPath::GetPos(const SceneObject& startPoint, const SceneObject& endPoint, float delta) {
  return Bezier(startPoint.transform().Position(), PositionOf(startPoint.Child(kOutgoingHandle)),
                PositionOf(endPoint.Child(kIncomingHandle)), endPoint.transform().Position(),
                delta);
}

}  // namespace ORU::ActionLib
