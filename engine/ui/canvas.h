#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/vec.h"

namespace dash {

// The root of an interface: its children are laid out against `referenceResolution` and scaled
// to the game view (always 16:9, so one factor fits both axes). Higher sorting orders draw on top.
class Canvas : public Behaviour {
 public:
  Vec2 referenceResolution{1280, 720};
  int sortingOrder = 0;
  ~Canvas() override;

 protected:
  void OnAttach() override;
};

}  // namespace dash
