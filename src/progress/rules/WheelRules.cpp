/*
 * Computes a wheel spin from the drawn sector to the prize it pays. FinalAngle sets the end,
 * AngleAt moves there along Ease, and RestingAngle with PrizeIndexAt reads the prize. Draw 0 ends
 * at -1830, rests at -30 and pays index 11.
 */
#include "progress/rules/WheelRules.h"

#include <algorithm>
#include <cmath>

namespace WheelRules {

std::vector<float> SectorAngles() {
  std::vector<float> angles;
  for (int i = 1; i <= kSectors; ++i) angles.push_back(kSectorDegrees * float(i));
  return angles;
}

float FinalAngle(int drawn) {
  const int r = std::clamp(drawn, 0, kSectors - 1);
  return -(kSectorDegrees * float(r + 1) + kTurnsDegrees);
}

float RestingAngle(float finalAngle) { return std::fmod(finalAngle, 360.0f); }

int PrizeIndexAt(float angle) {
  // Sectors turned past the pointer in the negative direction.
  const long turned = std::lround(-double(angle) / kSectorDegrees);
  // The remainder keeps the sign of `turned`, so a sector count is added before the second one. At
  // 30 degrees, -1 becomes 11 and the index is 1.
  const int k = int(((turned % kSectors) + kSectors) % kSectors);
  return (kSectors - k) % kSectors;
}

int PrizeIndexForDraw(int drawn) { return PrizeIndexAt(RestingAngle(FinalAngle(drawn))); }

float Ease(float x) {
  const float t = std::clamp(x, 0.0f, 1.0f);
  // At 1 the polynomial is 6 - 15 + 10 = 1, so AngleAt stays at `end` once the time is over.
  return std::clamp(t * t * t * (t * (6 * t - 15) + 10), 0.0f, 1.0f);
}

float AngleAt(float start, float end, float elapsed) {
  return start + (end - start) * Ease(elapsed / kSpinSeconds);
}

int32_t CountUpValue(int32_t previous, int32_t current, float elapsed) {
  if (elapsed >= kCountUpSeconds) return current;
  const double share = std::max(0.0f, elapsed) / kCountUpSeconds;
  return int32_t(std::floor(double(previous) + double(current - previous) * share));
}

Prizes CheckedPrizes(const std::vector<int32_t>& amounts, const std::vector<int32_t>& fallback) {
  if (amounts.size() != size_t(kSectors))
    return {fallback, "the wheel has " + std::to_string(amounts.size()) + " prizes, not 12"};
  for (int32_t a : amounts)
    if (a <= 0) return {fallback, "a wheel prize of " + std::to_string(a) + " coins"};
  return {amounts, ""};
}

}  // namespace WheelRules
