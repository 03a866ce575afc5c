#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/data/data_node.h"
#include "engine/tween/ease.h"

namespace Engine {

// When a key comes, and the ease that leads to it.
struct KeyTiming {
  float time = 0;
  Ease ease = Ease::InOutSine;

  // From the key of a map member: "0.5" or "0.5 OutQuad".
  static KeyTiming FromKeyOf(const DataNode& member);
};

// A value that changes with time and repeats: its last key leads back to its first. Whole numbers
// step from key to key, everything else glides.
template <class T>
class Keyframes {
 public:
  // `node` is one value, or a map from timings to values with an optional period `every`.
  template <class ReadValue>
  Keyframes(const DataNode& node, float duration, const ReadValue& read) : _period(duration) {
    if (!node.IsMap()) {
      _keys.push_back({{}, std::invoke(read, node)});
      return;
    }
    const DataNode* every = node.Find("every");
    if (every) _period = every->AsFloat();
    if (_period <= 0) node.Fail("expected 'every' to be above 0");
    for (const DataNode& member : node.Members()) {
      if (&member == every) continue;
      const KeyTiming timing = KeyTiming::FromKeyOf(member);
      const bool ascends = _keys.empty() ? timing.time >= 0 : timing.time > _keys.back().time;
      if (!ascends || timing.time > _period) {
        member.Fail("expected times that ascend from 0 to at most the duration or 'every'");
      }
      _keys.push_back({timing, std::invoke(read, member)});
    }
    if (_keys.empty()) node.Fail("expected at least one key");
  }

  T At(float time) const {
    if (time > _period) time = std::fmod(time, _period);
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    const Key& from = next == _keys.begin() ? _keys.back() : next[-1];
    if constexpr (std::is_integral_v<T>) {
      return from.value;
    } else {
      const Key& to = next == _keys.end() ? _keys.front() : *next;
      const float start = next == _keys.begin() ? from.time - _period : from.time;
      const float end = next == _keys.end() ? to.time + _period : to.time;
      if (end <= start) return from.value;
      return Lerp(from.value, to.value, Evaluate(to.ease, (time - start) / (end - start)));
    }
  }

 private:
  struct Key : KeyTiming {
    T value;
  };

  std::vector<Key> _keys;
  float _period;
};

}  // namespace Engine
