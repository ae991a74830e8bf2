#pragma once

#include "engine/core/behaviour.h"
#include "engine/view/sprite.h"

namespace dash::game {

// A flying summon: moves along its own axes at a steady speed, kills every enemy it passes through
// and is put away once it leaves the screen.
class SumonObject : public Behaviour {
 public:
  float moveSpeedX = 0;
  float moveSpeedY = 0;
  Sprite startSprite;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnBecameInvisible() override;
  void Hide();

  DASH_MESSAGES()
};

}  // namespace dash::game
