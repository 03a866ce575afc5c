#pragma once

#include <functional>
#include <string>

namespace Engine {
class Registry;
}

namespace App {

// What a program adds to the game that it runs in a window.
struct Extras {
  std::string description;
  std::string firstScene;
  std::function<void(Engine::Registry&)> registerComponents;
};

// Opens the window, runs the game in it until it is closed, and gives the exit status.
int RunOnDesktop(int argc, char** argv, const Extras& extras);

}  // namespace App
