#pragma once

namespace SceneNames {

inline constexpr char kIntro[] = "Intro";
inline constexpr char kGameplay[] = "Gameplay";
// The gameplay scene's object that carries its canvas bears the scene's name.
inline constexpr const char* kGameplayCanvas = kGameplay;

}  // namespace SceneNames
