#pragma once

#include <string_view>

namespace Engine {

// True for an http or https address that names a host and holds no blank or control character.
bool IsWebAddress(std::string_view address);

// False for an address such as "", "/path" or "https:///path", which is what comes of adding a path
// to a server setting that was left empty.
bool HasHost(std::string_view address);

}  // namespace Engine
