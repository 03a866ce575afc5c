#pragma once

#include "engine/core/component.h"

// Lays its shown children out in rows, by anchors, and takes the height of those rows.
class GridControlSize : public Engine::Component {
 public:
  void Describe(Engine::Fields& fields) override;
  void OnFieldsBound() override;
  void ResetAllItems();

  int numberOfItemInRow = 1;
  float spaceOfRow = 0;
  int topDistance = 0;
  int botDistance = 0;
  float heightItem = 0;
  // Centres the last row.
  bool isAlignmentCenter = false;
  // The anchor of the first column, and the step from one column to the next.
  float anchorsLeft = 0;
  float anchorsSpace = 0;

  // Worked out by the layout.
  float anchorsLeftLastRow = 0;
  int lastRow = 0;

  // Kept for whoever fills the grid; the layout does not use them.
  float marginAnchor = 0;
  float widthItem = 0;
  Engine::Ref<Engine::RectTransform> mainParent;
  bool isConstWidth = false;
  float widthOfContent = 0;
  float realWidth = 0;

 protected:
  void Start() override;
};
