#pragma once

#include "engine/core/vec.h"

namespace dash {

// A rotation kept as Euler angles in degrees, each normalised to [0, 360) and snapped so that
// half-turns read back exactly 0 or 180 however many times they are composed. Fighters and enemies
// face left or right by a half-turn about y; projectiles may also turn about z.
struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;
  constexpr bool operator==(const Quaternion&) const = default;
};

class Rotation {
 public:
  constexpr Rotation() = default;
  static Rotation Euler(float x, float y, float z);
  static Rotation Euler(Vec3 e) { return Euler(e.x, e.y, e.z); }
  static Rotation FromQuaternion(Quaternion q);

  Vec3 euler() const { return euler_; }
  Quaternion quaternion() const;

  // Applies `this` after `inner` (parent * child).
  Rotation operator*(const Rotation& inner) const;
  Rotation Inverse() const;
  Vec3 Rotate(Vec3 v) const;
  bool operator==(const Rotation& o) const { return euler_ == o.euler_; }

  static float NormaliseDegrees(float deg);

 private:
  Vec3 euler_{};
};

}  // namespace dash
