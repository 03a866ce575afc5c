/*
 * Answers questions about the running game by looking up objects by name and sounds in the audio
 * manager's list.
 */
#include "support/shell_probes.h"

#include <algorithm>
#include <ranges>

#include "engine/core/world.h"
#include "shell/audio/audio_manager.h"

namespace ShellProbes {

Ref<SceneObject> Find(std::string_view path) {
  Ref<SceneObject> found;
  for (const auto name : std::views::split(path, '/')) {
    const std::string_view part(name.begin(), name.end());
    if (found) {
      // For "A/B" this looks for B only inside the first A found; if it is not there, no other A
      // is tried.
      found = found->FindInside(part);
    } else {
      for (const auto& root : World::Get().Roots()) {
        if ((found = root->FindInside(part))) break;
      }
    }
    if (!found) return nullptr;
  }
  return found;
}

bool IsShown(std::string_view path) {
  const auto found = Find(path);
  return found && found->IsActiveInHierarchy();
}

bool IsSoundPlaying(std::string_view name) {
  const auto& sounds = AudioManager::Instance->sounds;
  const auto found = std::ranges::find(sounds, name, &Sound::name);
  // A name that is not in the list counts as not playing rather than as an error.
  return found != sounds.end() && found->source->IsPlaying();
}

bool IsCurtainUp() { return IsShown("LoadingCurtain/Panel"); }

}  // namespace ShellProbes
