/*
 * Fills a grid of app icons laid out in the scene. `CrossPromo` pairs children with sprites by
 * index, and each item takes its package name from its sprite for use on a click.
 */
#include "services/crosspromo/cross_promo.h"

#include "engine/data/codecs.h"
#include "services/crosspromo/app_store.h"

void ItemCrossPromo::Describe(Fields& fields) {
  fields.Required("buttonIcon", buttonIcon);
  fields.Required("icon", icon);
}

void ItemCrossPromo::InitItem(const Sprite& img) {
  icon->SetSprite(img);
  packageName = img->name;
  buttonIcon->onClick.Set(this, &ItemCrossPromo::OnIconClick);
}

void ItemCrossPromo::OnIconClick() const { ORU::CrossPromoIAA::OpenAppOrStorePage(packageName); }

void CrossPromo::Describe(Fields& fields) {
  fields.Optional("itemPre", itemPre);
  fields.Required("content", content);
  fields.Required("icons", icons);
}

void CrossPromo::Start() {
  for (int i = 0; i < content->ChildCount(); ++i) {
    // With 5 children and 3 icons, children 3 and 4 are hidden; icons beyond the last child are
    // not shown.
    if (i < std::ssize(icons)) {
      content->Child(i)->GetComponent<ItemCrossPromo>()->InitItem(icons[i]);
    } else {
      content->Child(i)->Hide();
    }
  }
}
