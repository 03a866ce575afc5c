#pragma once

#include <optional>

#include "playtest/player.h"

namespace Playtest {

// A very small child: taps, drags, lets go, rests a hand on the glass, presses with a second finger
// and puts the game away.
class Monkey {
 public:
  Monkey(Player& player, std::uint64_t seed) : _player(player), _random(seed) {}

  // Objects of that name are never pressed.
  void Avoid(std::string objectName) { _avoided.push_back(std::move(objectName)); }
  // An object pressed only now and then, on purpose: alone, in bursts, with a second finger in
  // the middle of a gesture, and more often while one screen makes way for the next.
  void TapNowAndThen(std::string objectName);
  // When a tap last reached that object, on the unscaled clock.
  std::optional<double> LastTapNowAndThen() const { return _lastRareTapAt; }

  // Ends with no finger down, early if `goOn` turns false.
  void Play(float seconds, const std::function<bool()>& goOn);

 private:
  void DoSomething();
  void Scribble();
  void HoldStill();
  void TouchWithSecondFinger();
  void PutAway();
  void TapRareObject();
  std::optional<Vec2> RarePoint();
  void NoteRareTap(Vec2 point);
  Vec2 AnyPoint();
  Vec2 PointToPress();
  bool IsAvoided(Vec2 point) const;
  bool GoesOn() const;
  bool HasSecondFinger() const { return !_player.Game().IsInWindow(); }

  Player& _player;
  RandomGenerator _random;
  std::vector<std::string> _avoided;
  std::string _rareObject;
  std::optional<double> _lastRareTapAt;
  // The condition of the burst that is under way.
  const std::function<bool()>* _goOn = nullptr;
};

}  // namespace Playtest
