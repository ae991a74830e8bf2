#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace dash::game {

// The fire-spraying puppet: it runs along the street, kills every enemy it touches and turns, with
// the fighter, to the half of the screen a tap lands on. After `time_` it vanishes in its smoke,
// whose end finishes the technique. It never runs past the street's ends.
class PupetPhunLua : public Behaviour {
 public:
  GameObject* smoke = nullptr;
  GameObject* fire = nullptr;
  float moveSpeed = 6;
  float time_ = 3;

  void OnEnable() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;

  void ShowFire();
  // Straight to the smoke: the puppet fades, the fire goes out.
  void Hide();
  void TurnRight();
  void TurnLeft();

  DASH_MESSAGES()

 private:
  Routine AutoHide(float seconds);
  void SetAlpha(float alpha);
  void Turn(const std::string& side);
};

}  // namespace dash::game
