#pragma once

#include "engine/render/render_types.h"

namespace dash {

inline constexpr float kDefaultAspect = 16.0f / 9.0f;

// Largest rectangle of the given aspect (width / height) centred in the output.
// A non-positive or non-finite aspect fills the output; an empty output gives an empty viewport.
Viewport ComputeLetterbox(int output_width, int output_height, float aspect = kDefaultAspect);

// Output pixel (top-left origin) to viewport pixel (top-left origin); `inside` tells whether the
// point falls in the viewport rather than in a bar.
ViewportPoint WindowToViewport(const Viewport& viewport, float output_x, float output_y);

}  // namespace dash
