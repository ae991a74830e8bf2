#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace dash::game {

// Turns its object to "left" or "right" by a half-turn about the vertical axis (a mirror image of
// the sprite and its children, never a scale change); the fighter's turn also turns the shared
// detection ray. Also wraps the object around the street at the box points.
class DirectionControl : public Behaviour {
 public:
  // Must match the object's starting rotation; the scene sets both.
  std::string currentDirection = "right";

  void changeDirection(const std::string& direction);

  void OnTriggerEnter2D(Collider2D& other) override;

  DASH_MESSAGES()
};

}  // namespace dash::game
