/*
 * Sets each animation in kPlayed on a temporary state of the friends' rig, to expose missing ones.
 */
#include "shell/character_animations.h"

#include "engine/animation/animation_state.h"

void CharacterSpineAnimations::CheckRig() {
  Engine::Skeleton rig(Engine::SkeletonData::Load("cast/friends"));
  Engine::AnimationState state(rig);
  for (const char* name : kPlayed) state.SetAnimation(name, false);
}
