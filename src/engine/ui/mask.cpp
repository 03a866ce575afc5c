/*
 * Adds the object's rectangle to the chain of clips in the surroundings, or a default clip when
 * the rectangle is missing or flattened.
 */
#include "engine/ui/mask.h"

#include "engine/core/rect_transform.h"

namespace Engine {

void Mask::Affect(Surroundings& surroundings) {
  Visual::Affect(surroundings);
  const Affine toWorld = transform().ToWorld();
  const bool hasArea = object().HasRect() && toWorld.Determinant() != 0;
  _clip = hasArea ? Clip{toWorld.Inverse(), rect().LocalRect()} : Clip{};
  // The surroundings now point at this member, with the former clip as its outer one, so the mask
  // must outlive their use.
  _clip.outer = std::exchange(surroundings.clip, &_clip);
}

}  // namespace Engine
