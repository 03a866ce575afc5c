#pragma once

#include "engine/prelude.h"

// The gameplay scene's canvas, whose local x scale turns canvas units into world units for the
// drop areas of the levels; outside that scene, the canvas that `near` lies in.
Ref<Canvas> GameplayCanvas(const Component& near);
