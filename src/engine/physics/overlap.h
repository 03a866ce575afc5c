/*
 * Tests whether two collider shapes, given in one space, overlap.
 */
#pragma once

#include "engine/physics/collider.h"

namespace Engine {

bool Overlap(const Collider2D::Shape& first, const Collider2D::Shape& second);

}  // namespace Engine
