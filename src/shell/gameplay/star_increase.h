#pragma once

// The star wallet. Each change is saved at once; amounts below 1 do nothing.
class StarIncrease {
 public:
  // The total stops at 999.
  static void IncreaseStar(int increaseNumber);
  // With too few stars nothing is spent and the counter shakes, where there is one.
  static void DecreaseStar(int decreaseNumber);
};
