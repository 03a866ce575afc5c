#pragma once

#include "app/installation.h"

namespace App {

constexpr const char* kTitle = "Tobrik and Friends";
constexpr const char* kFirstScene = "First";

// Puts the floors together in a run that has just begun.
void AssembleGame(const Installation& installation);

}  // namespace App
