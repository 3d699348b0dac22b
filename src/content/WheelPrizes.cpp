#include "content/WheelPrizes.h"

const std::vector<int32_t>& WheelPrizes() {
  // Small prizes most of the time, two big ones across the wheel from each other.
  static const std::vector<int32_t> prizes = {100, 250, 500, 150, 1000, 200, 300, 750, 120, 2000, 400, 50};
  return prizes;
}
