#pragma once

#include <string>
#include <vector>

#include "engine/prelude.h"

// One icon of the grid, which leads to its app.
class ItemCrossPromo : public Component {
 public:
  void Describe(Fields& fields) override;
  // The sprite's name is the app's package name.
  void InitItem(const Sprite& img);

 private:
  void OnIconClick() const;

  Ref<Button> buttonIcon;
  Ref<Image> icon;
  std::string packageName;
};

// A grid of the maker's other apps. Items for which there is no icon are hidden.
class CrossPromo : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  void Start() override;

 private:
  Template itemPre;
  Ref<SceneObject> content;
  std::vector<Sprite> icons;
};
