/*
 * Holds a tent's id, skin and number of friends, and reports drops; the controller reads and
 * raises the count when it seats someone.
 */
#pragma once

#include "engine/prelude.h"

namespace Level5 {

// A built tent, which takes the friends dropped on it.
class Tent : public Component, public DropHandler {
 public:
  void Describe(Fields& fields) override;
  void OnDrop(const PointerEvent& eventData) override;

  int Id() const { return _id; }
  void SetId(int id) { _id = id; }
  int SkinId() const { return _skinId; }
  void SetSkinId(int skinId) { _skinId = skinId; }
  int MaxCharacter() const { return _maxCharacter; }
  void SetMaxCharacter(int maxCharacter) { _maxCharacter = maxCharacter; }
  int CountCharacter() const { return _countCharacter; }
  void SetCountCharacter(int countCharacter) { _countCharacter = countCharacter; }
  // The limit starts at 0, so a tent counts as full until a limit is set.
  bool IsFull() const { return _countCharacter >= _maxCharacter; }

 protected:
  // A count set before Start is lost.
  void Start() override { _countCharacter = 0; }

 private:
  int _id = 0;
  int _skinId = 0;
  int _maxCharacter = 0;
  int _countCharacter = 0;
};

}  // namespace Level5
