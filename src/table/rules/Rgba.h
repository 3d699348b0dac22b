#pragma once
// A colour as four channels from 0 to 1, for the rules that decide a tint
// (card look, coin texts) without naming a drawing type.

struct Rgba {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  friend constexpr bool operator==(const Rgba&, const Rgba&) = default;
};
