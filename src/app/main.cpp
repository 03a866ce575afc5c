/*
 * Starts the game itself on the desktop, beginning with its first scene.
 */
#include "app/desktop.h"
#include "app/game.h"

int main(int argc, char** argv) {
  return App::RunOnDesktop(
      argc, argv,
      {.description = "eight touch games for ages three to six.", .firstScene = App::kFirstScene});
}
