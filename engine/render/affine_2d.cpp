/*
 * Builds rotations, composes matrices and inverts them, returning new values and leaving the
 * operands untouched. An inverse comes back only for a finite determinant of at least 1e-12 in
 * magnitude, so callers have to check the optional.
 */
#include "engine/render/affine_2d.h"

#include <cmath>
#include <numbers>

namespace dash {

Affine2D Affine2D::Rotation(float degrees) {
  // Exact values at quarter turns keep axis-aligned shapes on whole pixels.
  const double turns = std::fmod(static_cast<double>(degrees), 360.0);
  double cosine = 0.0;
  double sine = 0.0;
  if (turns == 0.0) {
    cosine = 1.0;
  } else if (std::fabs(turns) == 90.0) {
    // fmod keeps the sign of its input: 450 becomes 90 with sine 1, and -450 becomes -90 with sine
    // -1.
    sine = turns > 0 ? 1.0 : -1.0;
  } else if (std::fabs(turns) == 180.0) {
    cosine = -1.0;
  } else if (std::fabs(turns) == 270.0) {
    sine = turns > 0 ? -1.0 : 1.0;
  } else {
    const double radians = turns * std::numbers::pi / 180.0;
    cosine = std::cos(radians);
    sine = std::sin(radians);
  }
  const auto c = static_cast<float>(cosine);
  const auto s = static_cast<float>(sine);
  return {c, s, -s, c, 0, 0};
}

Affine2D operator*(const Affine2D& o, const Affine2D& i) {
  return {o.a_ * i.a_ + o.c_ * i.b_,           o.b_ * i.a_ + o.d_ * i.b_,
          o.a_ * i.c_ + o.c_ * i.d_,           o.b_ * i.c_ + o.d_ * i.d_,
          o.a_ * i.tx_ + o.c_ * i.ty_ + o.tx_, o.b_ * i.tx_ + o.d_ * i.ty_ + o.ty_};
}

std::optional<Affine2D> Affine2D::Inverse() const {
  const float det = Determinant();
  if (!std::isfinite(det) || std::fabs(det) < 1e-12f) return std::nullopt;
  const float inv = 1.0f / det;
  const float a = d_ * inv;
  const float b = -b_ * inv;
  const float c = -c_ * inv;
  const float d = a_ * inv;
  // Solving q = M*p + t for p gives inverse(M)*q - inverse(M)*t, so the new translation is the old
  // one sent through the inverted linear part and negated.
  return Affine2D(a, b, c, d, -(a * tx_ + c * ty_), -(b * tx_ + d * ty_));
}

}  // namespace dash
