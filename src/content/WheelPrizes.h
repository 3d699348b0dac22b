#pragma once
// The fortune wheel's prizes: the coins of its twelve sectors, sector i
// showing prize i.
#include <cstdint>
#include <vector>

const std::vector<int32_t>& WheelPrizes();
