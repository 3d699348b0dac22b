#pragma once
// The fortune wheel's plain rules: the twelve sectors and their angles, the
// spin's end angle, its easing and resting angle, the prize under the pointer
// at a resting angle, the won-coins count-up and the stored prize of a spin
// that has not been paid yet. Values in, values out; the standard library
// only.
#include <cstdint>
#include <string>
#include <vector>

namespace WheelRules {

inline constexpr int kSectors = 12;
inline constexpr float kSectorDegrees = 30;
// Five whole turns before the drawn sector.
inline constexpr float kTurnsDegrees = 1800;
inline constexpr float kSpinSeconds = 4;
inline constexpr float kCountUpSeconds = 0.5f;

// The sector angles of a spin: 30, 60, ..., 360.
std::vector<float> SectorAngles();
// Where a spin that drew sector r (0 to 11) ends: -(30 (r + 1) + 1800).
float FinalAngle(int drawn);
// The wheel's angle at rest after a spin that ended at `finalAngle`: the
// remainder of the division by 360, with the sign of `finalAngle`.
float RestingAngle(float finalAngle);
// The prize under the pointer with the wheel at rest at `angle` degrees:
// 0 -> 0, -30 -> 11, -60 -> 10, ..., -330 -> 1. The angle is read at the
// nearest sector, so a rest a hair beside a sector's angle still reads that
// sector, and whole turns either way read the same.
int PrizeIndexAt(float angle);
// The index a spin that drew sector r pays: 11 - r.
int PrizeIndexForDraw(int drawn);

// The spin's easing at x = elapsed / duration, held to 0...1:
// x^3 (x (6x - 15) + 10).
float Ease(float x);
// The wheel's angle `elapsed` seconds into a spin from `start` to `end`.
float AngleAt(float start, float end, float elapsed);

// The count-up label `elapsed` seconds after it started from `previous`
// towards `current`: rounded down, and `current` from 0.5 s on.
int32_t CountUpValue(int32_t previous, int32_t current, float elapsed);

// The prizes of the sectors: a list of twelve positive amounts is used as it
// is; any other gives `fallback` and `problem` says why.
struct Prizes {
  std::vector<int32_t> amounts;
  std::string problem;
};
Prizes CheckedPrizes(const std::vector<int32_t>& amounts, const std::vector<int32_t>& fallback);

}  // namespace WheelRules
