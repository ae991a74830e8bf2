#pragma once

#include <memory>

#include "engine/render/mesh.h"

namespace dash {

// A picture: coloured triangles drawn from code, in world units around the object's origin (or,
// on the interface, fitted into a widget's rectangle). Shared, never changed once built.
using Sprite = std::shared_ptr<const Mesh>;

inline Sprite MakeSprite(Mesh mesh) {
  mesh.SetLasting(true);
  return std::make_shared<const Mesh>(std::move(mesh));
}

}  // namespace dash
