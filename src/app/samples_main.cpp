#include "app/desktop.h"
#include "samples/components.h"

// The scenes of assets/samples in a real window, for trying the engine and toolkit by hand.
int main(int argc, char** argv) {
  return App::RunOnDesktop(argc, argv,
                           {.description = "the developers' samples.",
                            .firstScene = "samples/playground",
                            .registerComponents = Samples::RegisterComponents});
}
