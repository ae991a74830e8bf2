#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/view/sprite.h"

namespace dash::game {

// The ice needle: once its clip has it appear it flies on, and pierces the assembled enemies with
// a controller of their own (the boss kinds); every other enemy it passes through untouched.
class SilmeIce2Object : public Behaviour {
 public:
  std::string direction;
  float moveSpeedX = 12;
  float moveSpeedY = 0;
  bool hasAppear = false;
  std::string name = "Explosion";
  Sprite orioginalSprite;

  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnBecameInvisible() override;

  void Appear();
  void SetDirection(const std::string& side);
  void Remove();

  DASH_MESSAGES()
};

}  // namespace dash::game
