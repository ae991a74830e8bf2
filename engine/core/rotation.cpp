#include "engine/core/rotation.h"

#include <cmath>

namespace dash {
namespace {

constexpr double kDegToRad = 3.14159265358979323846 / 180.0;

// Snaps values that are within rounding noise of 0, +-0.5, +-sqrt(1/2) or +-1, so that composed
// half- and quarter-turns stay exact.
double Snap(double v) {
  static constexpr double kTargets[] = {0.0, 0.5, 0.70710678118654752440, 1.0};
  for (double t : kTargets) {
    if (std::abs(std::abs(v) - t) < 1e-6) return v < 0 ? -t : t;
  }
  return v;
}

struct Q {
  double x, y, z, w;
};

Q Mul(const Q& a, const Q& b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
          a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
          a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
          a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Q AxisAngle(double ax, double ay, double az, double deg) {
  double h = deg * kDegToRad * 0.5;
  double s = std::sin(h);
  return {ax * s, ay * s, az * s, std::cos(h)};
}

// Euler order: z first, then x, then y (q = qy * qx * qz), the usual order for a y-up side view.
Q FromEuler(Vec3 e) {
  return Mul(Mul(AxisAngle(0, 1, 0, e.y), AxisAngle(1, 0, 0, e.x)), AxisAngle(0, 0, 1, e.z));
}

// Canonical sign: w > 0, or the first non-zero component positive when w == 0, so a half-turn about
// y reads (0, 1, 0, 0) whichever way it was turned.
Q Canonical(Q q) {
  q = {Snap(q.x), Snap(q.y), Snap(q.z), Snap(q.w)};
  bool flip = false;
  if (q.w != 0) {
    flip = q.w < 0;
  } else if (q.x != 0) {
    flip = q.x < 0;
  } else if (q.y != 0) {
    flip = q.y < 0;
  } else {
    flip = q.z < 0;
  }
  if (flip) q = {-q.x, -q.y, -q.z, -q.w};
  return q;
}

double SnapDegrees(double d) {
  double r = std::round(d * 1e4) / 1e4;
  return std::abs(d - r) < 1e-3 ? r : d;
}

Vec3 ToEuler(Q q) {
  // Inverse of qy * qx * qz.
  double sinX = 2 * (q.w * q.x - q.y * q.z);
  sinX = std::fmax(-1.0, std::fmin(1.0, sinX));
  double x, y, z;
  if (std::abs(sinX) > 0.9999999) {
    x = std::copysign(90.0, sinX);
    y = std::atan2(-2 * (q.x * q.z - q.w * q.y), 1 - 2 * (q.y * q.y + q.z * q.z)) / kDegToRad;
    z = 0;
  } else {
    x = std::asin(sinX) / kDegToRad;
    y = std::atan2(2 * (q.x * q.z + q.w * q.y), 1 - 2 * (q.x * q.x + q.y * q.y)) / kDegToRad;
    z = std::atan2(2 * (q.x * q.y + q.w * q.z), 1 - 2 * (q.x * q.x + q.z * q.z)) / kDegToRad;
  }
  return {static_cast<float>(SnapDegrees(x)), static_cast<float>(SnapDegrees(y)),
          static_cast<float>(SnapDegrees(z))};
}

}  // namespace

float Rotation::NormaliseDegrees(float deg) {
  double d = std::fmod(static_cast<double>(deg), 360.0);
  if (d < 0) d += 360.0;
  d = SnapDegrees(d);
  if (d >= 360.0) d -= 360.0;
  return static_cast<float>(d);
}

Rotation Rotation::Euler(float x, float y, float z) {
  Rotation r;
  r.euler_ = {NormaliseDegrees(x), NormaliseDegrees(y), NormaliseDegrees(z)};
  return r;
}

Rotation Rotation::FromQuaternion(Quaternion q) {
  return Euler(ToEuler(Canonical({q.x, q.y, q.z, q.w})));
}

Quaternion Rotation::quaternion() const {
  Q q = Canonical(FromEuler(euler_));
  return {static_cast<float>(q.x), static_cast<float>(q.y), static_cast<float>(q.z),
          static_cast<float>(q.w)};
}

Rotation Rotation::operator*(const Rotation& inner) const {
  if (inner.euler_ == Vec3{}) return *this;
  if (euler_ == Vec3{}) return inner;
  // Pure turns about y compose by adding angles: the common case, and exact.
  if (euler_.x == 0 && euler_.z == 0 && inner.euler_.x == 0 && inner.euler_.z == 0) {
    return Euler(0, euler_.y + inner.euler_.y, 0);
  }
  Q q = Canonical(Mul(FromEuler(euler_), FromEuler(inner.euler_)));
  return Euler(ToEuler(q));
}

Rotation Rotation::Inverse() const {
  Q q = Canonical(FromEuler(euler_));
  return Euler(ToEuler(Canonical({-q.x, -q.y, -q.z, q.w})));
}

Vec3 Rotation::Rotate(Vec3 v) const {
  if (euler_ == Vec3{}) return v;
  if (euler_.x == 0 && euler_.z == 0 && euler_.y == 180) return {-v.x, v.y, -v.z};
  Q q = FromEuler(euler_);
  Q p{v.x, v.y, v.z, 0};
  Q r = Mul(Mul(q, p), {-q.x, -q.y, -q.z, q.w});
  auto clean = [](double c) { return static_cast<float>(std::abs(c) < 1e-6 ? 0.0 : c); };
  return {clean(r.x), clean(r.y), clean(r.z)};
}

}  // namespace dash
