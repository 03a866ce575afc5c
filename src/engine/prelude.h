#pragma once

// What nearly all game code needs of the engine, under its short names. The engine itself and the
// platform layer include only what they use.

#include "engine/core/callback.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/core/rect_transform.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/data/template.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

using namespace Engine;
