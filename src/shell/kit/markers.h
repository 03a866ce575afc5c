#pragma once

#include "engine/prelude.h"

// Names that a scene object can carry; they have no behaviour.
class TargetSliced : public Component {};
class PlayerController : public Component {};
class PlayerDatabase : public Component {};
