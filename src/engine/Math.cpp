/*
 * Builds rotations as quaternions from angles in degrees, combines and interpolates them, and
 * turns them back into angles or a 3×3 matrix, while Affine chains and inverts linear maps with a
 * shift. Products of both kinds read right to left: the right factor acts on a vector first.
 * Rotation formulas assume unit quaternions, which AngleAxis and Slerp produce up to rounding.
 */
#include "engine/Math.h"

#include <algorithm>

namespace engine {

// Dividing the sine by the axis length normalises the axis, so callers may pass one of any nonzero
// length; a zero axis gives no turn. For 90 degrees about (0, 2, 0), s is 0.7071 / 2 = 0.3536,
// which gives y = 0.7071 and w = 0.7071.
Quat Quat::AngleAxis(float degrees, Vec3 axis) {
  const float len = axis.magnitude();
  if (len == 0) return {};
  const float half = degrees * kDeg2Rad * 0.5f;
  const float s = std::sin(half) / len;
  return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quat Quat::Euler(Vec3 d) {
  // Applied to a vector: first about z, then x, then y.
  return AngleAxis(d.y, {0, 1, 0}) * AngleAxis(d.x, {1, 0, 0}) * AngleAxis(d.z, {0, 0, 1});
}

Quat Quat::operator*(const Quat& o) const {
  // Most objects do not turn: a product with no turn is the other factor.
  if (x == 0 && y == 0 && z == 0 && w == 1) return o;
  if (o.x == 0 && o.y == 0 && o.z == 0 && o.w == 1) return *this;
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Expands q * v * inverse(q) into two cross products, which holds only for a unit quaternion. For
// 90 degrees about z and v = (1, 0, 0), t is (0, 1.414, 0), v + t * w is (1, 1, 0) and the last
// term is (-1, 0, 0), so the result is (0, 1, 0).
Vec3 Quat::rotate(Vec3 v) const {
  const Vec3 u{x, y, z};
  auto cross = [](Vec3 a, Vec3 b) {
    return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  };
  const Vec3 t = cross(u, v) * 2.0f;
  return v + t * w + cross(u, t);
}

Quat Quat::Slerp(Quat a, Quat b, float t) {
  t = Clamp01(t);
  // The dot product is the cosine of half the angle between the rotations. A quaternion and its
  // negation mean the same rotation, so a negative value is turned round by negating b to get the
  // shorter arc.
  float cosom = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  // Exactly opposite (a half turn) goes the way the angles were given.
  if (cosom < -1e-6f) {
    cosom = -cosom;
    b = {-b.x, -b.y, -b.z, -b.w};
  }
  float s0, s1;
  // Near-equal rotations make sinom approach zero, so dividing by it would blow up; plain linear
  // weights are accurate enough there, and the result is normalised below either way.
  if (1.0f - cosom > 1e-6f) {
    const float omega = std::acos(std::min(cosom, 1.0f));
    const float sinom = std::sin(omega);
    s0 = std::sin((1 - t) * omega) / sinom;
    s1 = std::sin(t * omega) / sinom;
  } else {
    s0 = 1 - t;
    s1 = t;
  }
  Quat r{a.x * s0 + b.x * s1, a.y * s0 + b.y * s1, a.z * s0 + b.z * s1, a.w * s0 + b.w * s1};
  const float n = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w);
  return n > 0 ? Quat{r.x / n, r.y / n, r.z / n, r.w / n} : Quat{};
}

Vec3 Quat::eulerAngles() const {
  // Inverse of Euler(): R = Ry * Rx * Rz.
  const float sinx = 2 * (w * x - y * z);
  Vec3 e;
  // With x at ±90 degrees the y and z turns share one axis and cannot be told apart, so z becomes
  // 0 and y takes the whole turn. The branch also keeps a sinx rounded past 1 away from asin,
  // which would return NaN.
  if (std::fabs(sinx) >= 0.99999f) {
    e.x = std::copysign(90.0f, sinx);
    e.y = 2 * std::atan2(y, w) * kRad2Deg;
    e.z = 0;
  } else {
    e.x = std::asin(sinx) * kRad2Deg;
    e.y = std::atan2(2 * (w * y + x * z), 1 - 2 * (x * x + y * y)) * kRad2Deg;
    e.z = std::atan2(2 * (w * z + x * y), 1 - 2 * (x * x + z * z)) * kRad2Deg;
  }
  auto wrap = [](float a) {
    a = std::fmod(a, 360.0f);
    if (a < 0) a += 360.0f;
    // Rounding can leave a tiny negative angle: -0.0001 becomes 359.9999 above, and reads as 0
    // here instead of nearly a full turn.
    if (a >= 359.9995f) a = 0;
    return a;
  };
  return {wrap(e.x), wrap(e.y), wrap(e.z)};
}

float Quat::angleTo(const Quat& o) const {
  // The absolute value treats q and -q as the same rotation, so the angle stays within 0 to 180
  // degrees; the min below keeps acos in its domain when rounding lifts d over 1.
  const float d = std::fabs(x * o.x + y * o.y + z * o.z + w * o.w);
  return 2 * std::acos(std::min(d, 1.0f)) * kRad2Deg;
}

void rotationMatrix(const Quat& q, float m[3][3]) {
  const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  m[0][0] = 1 - 2 * (yy + zz);
  m[0][1] = 2 * (xy - wz);
  m[0][2] = 2 * (xz + wy);
  m[1][0] = 2 * (xy + wz);
  m[1][1] = 1 - 2 * (xx + zz);
  m[1][2] = 2 * (yz - wx);
  m[2][0] = 2 * (xz - wy);
  m[2][1] = 2 * (yz + wx);
  m[2][2] = 1 - 2 * (xx + yy);
}

namespace {

bool linearIdentity(const float m[3][3]) {
  return m[0][0] == 1 && m[1][1] == 1 && m[2][2] == 1 && m[0][1] == 0 && m[0][2] == 0 && m[1][0] == 0 &&
         m[1][2] == 0 && m[2][0] == 0 && m[2][1] == 0;
}

}  // namespace

Affine Affine::operator*(const Affine& b) const {
  // Most objects neither turn nor scale: their part of a chain is a shift.
  if (linearIdentity(m)) {
    Affine r = b;
    r.t = {t.x + b.t.x, t.y + b.t.y, t.z + b.t.z};
    return r;
  }
  Affine r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r.m[i][j] = m[i][0] * b.m[0][j] + m[i][1] * b.m[1][j] + m[i][2] * b.m[2][j];
  // Applying this map to b's shift gives m * b.t + t, which is where the combined map sends the
  // origin.
  r.t = apply(b.t);
  return r;
}

Affine Affine::inverse() const {
  const float a = m[0][0], b = m[0][1], c = m[0][2], d = m[1][0], e = m[1][1], f = m[1][2], g = m[2][0],
              h = m[2][1], i = m[2][2];
  // Cofactors of the first row: they give the determinant and, once divided by it, the first
  // column of the inverse.
  const float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
  const float det = a * A + b * B + c * C;
  Affine r;
  if (std::fabs(det) < 1e-12f) {
    // A flattened axis (scale 0): invert the plane that is left, leave depth alone.
    const float det2 = a * e - b * d;
    // With the plane flattened too, the result is the identity with no shift. A scale of (2, 2, 0)
    // instead has det2 = 4 and inverts to 0.5, 0.5 and 1.
    if (std::fabs(det2) < 1e-12f) return r;
    r.m[0][0] = e / det2;
    r.m[0][1] = -b / det2;
    r.m[1][0] = -d / det2;
    r.m[1][1] = a / det2;
    r.m[0][2] = r.m[1][2] = r.m[2][0] = r.m[2][1] = 0;
    r.m[2][2] = 1;
  } else {
    const float inv = 1.0f / det;
    r.m[0][0] = A * inv;
    r.m[0][1] = -(b * i - c * h) * inv;
    r.m[0][2] = (b * f - c * e) * inv;
    r.m[1][0] = B * inv;
    r.m[1][1] = (a * i - c * g) * inv;
    r.m[1][2] = -(a * f - c * d) * inv;
    r.m[2][0] = C * inv;
    r.m[2][1] = -(a * h - b * g) * inv;
    r.m[2][2] = (a * e - b * d) * inv;
  }
  Affine lin = r;
  lin.t = {};
  // Undoing y = M * x + t gives x = M⁻¹ * y - M⁻¹ * t, so the new shift is the old one sent
  // through the inverted linear part and negated.
  const Vec3 nt = lin.apply(t);
  r.t = {-nt.x, -nt.y, -nt.z};
  return r;
}

}  // namespace engine
