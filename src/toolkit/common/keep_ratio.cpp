#include "toolkit/common/keep_ratio.h"

#include "engine/data/fields.h"

namespace ORU::Common {

using namespace Engine;

void KeepRatio::Describe(Fields& fields) {
  fields.Required("sampleRect", SampleRect);
  fields.Optional("mode", Mode1);
  fields.Optional("size", Size);
  fields.Optional("playAwake", PlayAwake);
}

void KeepRatio::Start() {
  if (PlayAwake) Resize();
}

void KeepRatio::Resize() {
  constexpr Vec2 kCenter{0.5f, 0.5f};
  rect().SetAnchorMin(kCenter);
  rect().SetAnchorMax(kCenter);
  if (Size.x <= 0 || Size.y <= 0) return;

  const Vec2 sample = SampleRect->Size();
  rect().SetSizeDelta(MatchesWidth(sample) ? Vec2(sample.x, sample.x / Size.x * Size.y)
                                           : Vec2(sample.y / Size.y * Size.x, sample.y));
}

bool KeepRatio::MatchesWidth(Vec2 sample) const {
  if (Mode1 == Mode::FullSample) return Size.y * sample.x > sample.y * Size.x;
  if (Mode1 == Mode::FullObject) return Size.x * sample.y > sample.x * Size.y;
  return Mode1 == Mode::FullWidth;
}

}  // namespace ORU::Common
