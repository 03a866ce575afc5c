#pragma once

namespace SceneNames {

inline constexpr char kIntro[] = "Intro";
inline constexpr char kGameplay[] = "Gameplay";

}  // namespace SceneNames
