#pragma once

#include <optional>

#include "engine/render/render_types.h"

namespace dash {

// 2x3 affine matrix mapping (x, y) to (a*x + c*y + tx, b*x + d*y + ty).
// Angles are in degrees and turn +x towards +y (counter-clockwise when y points up).
class Affine2D {
 public:
  constexpr Affine2D() = default;
  constexpr Affine2D(float a, float b, float c, float d, float tx, float ty)
      : a_(a), b_(b), c_(c), d_(d), tx_(tx), ty_(ty) {}

  static constexpr Affine2D Identity() { return {}; }
  static constexpr Affine2D Translation(float tx, float ty) { return {1, 0, 0, 1, tx, ty}; }
  static Affine2D Rotation(float degrees);
  static constexpr Affine2D Scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }

  // (A * B).Apply(p) == A.Apply(B.Apply(p)): B acts first.
  friend Affine2D operator*(const Affine2D& outer, const Affine2D& inner);

  Point Apply(Point p) const { return {a_ * p.x + c_ * p.y + tx_, b_ * p.x + d_ * p.y + ty_}; }
  // Ignores the translation: for directions and sizes.
  Point ApplyVector(Point v) const { return {a_ * v.x + c_ * v.y, b_ * v.x + d_ * v.y}; }

  float Determinant() const { return a_ * d_ - b_ * c_; }
  // Empty when the matrix squashes the plane onto a line or a point.
  std::optional<Affine2D> Inverse() const;

  float a() const { return a_; }
  float b() const { return b_; }
  float c() const { return c_; }
  float d() const { return d_; }
  float tx() const { return tx_; }
  float ty() const { return ty_; }

 private:
  float a_ = 1.0f;
  float b_ = 0.0f;
  float c_ = 0.0f;
  float d_ = 1.0f;
  float tx_ = 0.0f;
  float ty_ = 0.0f;
};

}  // namespace dash
