/*
 * Reads an object's own Image or Text component, without searching its children; an image that has
 * no sprite counts as no picture.
 */
#include "playtest/bots/looks.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Playtest {

std::string PictureOf(const SceneObject& object) {
  const Ref<Image> image = object.GetComponent<Image>();
  return image && image->GetSprite() ? image->GetSprite()->name : std::string();
}

std::string TextOf(const SceneObject& object) {
  const Ref<Text> text = object.GetComponent<Text>();
  return text ? text->GetText() : std::string();
}

}  // namespace Playtest
