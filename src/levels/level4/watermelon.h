#pragma once

#include "levels/level4/food_round.h"
#include "levels/level4/portion.h"
#include "toolkit/actionlib/cut_line_host.h"
#include "toolkit/actionlib/drag_follow_path.h"

namespace Level4::WaterMelon {

class WaterMelon;

// First the child cuts the melon along one line after another, then serves the pieces.
class FoodController : public Round<FoodController, WaterMelon> {
 public:
  void Describe(Fields& fields) override;

  // Finishes the line before `index` and makes `index` the active one.
  void SetLineIndex(int index);
  int PathIndex() const { return _pathIndex; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ShowLine(int index);
  void HideLine(int index);
  void ServePieces();

  std::vector<Ref<ORU::ActionLib::DragFollowPath>> _dragFollowPath;
  std::vector<Ref<SceneObject>> _knifeList;
  int _pathIndex = 0;
};

// What the knives' paths see of the round; the round adds it to itself when it wakes.
class CutLines : public ORU::ActionLib::CutLineHost {
 public:
  explicit CutLines(Ref<FoodController> round) : _round(round) {}
  int PathIndex() const override { return _round->PathIndex(); }
  void SetLineIndex(int index) override { _round->SetLineIndex(index); }

 private:
  Ref<FoodController> _round;
};

// A piece of the melon, served once the melon is cut.
class WaterMelon : public Portion<FoodController> {
 public:
  bool Cutted = false;

 protected:
  void Start() override { Cutted = false; }
};

}  // namespace Level4::WaterMelon
