#pragma once

#include "playtest/player.h"

namespace Playtest {

// A very small child: taps, drags, lets go, rests a hand on the glass and puts the game away.
class Monkey {
 public:
  Monkey(Player& player, std::uint64_t seed) : _player(player), _random(seed) {}

  // Objects of that name are never pressed.
  void Avoid(std::string objectName) { _avoided.push_back(std::move(objectName)); }
  // Ends with no finger down, early if `goOn` turns false.
  void Play(float seconds, const std::function<bool()>& goOn);

 private:
  void DoSomething();
  void Scribble();
  void TouchWithSecondFinger();
  Vec2 AnyPoint();
  Vec2 PointToPress();
  bool IsAvoided(Vec2 point) const;
  bool GoesOn() const;

  Player& _player;
  RandomGenerator _random;
  std::vector<std::string> _avoided;
  // The condition of the burst that is under way.
  const std::function<bool()>* _goOn = nullptr;
};

}  // namespace Playtest
