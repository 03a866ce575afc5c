#pragma once

#include <string_view>

#include "engine/prelude.h"

// What a test of the menus and the gameplay scene looks at.
namespace ShellProbes {

// `path` is a name, or names from outer to inner joined by "/". None when there is no such object.
Ref<SceneObject> Find(std::string_view path);
bool IsShown(std::string_view path);
bool IsSoundPlaying(std::string_view name);
// The loading curtain covers the screen; it is made by the first scene change.
bool IsCurtainUp();

}  // namespace ShellProbes
