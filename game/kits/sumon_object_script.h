#pragma once

#include "engine/core/behaviour.h"
#include "engine/view/sprite.h"

namespace dash::game {

// A summoned object that does the killing through its own clip: every enemy it touches dies, the
// clip calls its sounds and, for a two-sided summon, ends the fighter's technique.
class SumonObjectScript : public Behaviour {
 public:
  Sprite startSprite;
  GameObject* effect = nullptr;
  // Whether MakeSound plays.
  bool check = false;

  void Start() override;
  void OnDisable() override;
  void OnTriggerEnter2D(Collider2D& other) override;

  void Hide();
  void HideGroundEffect();
  void InitEffect();
  void HideHand();
  void FinishSkill();
  void MakeSnakeSound();
  void MakeMissSound();
  void MakeSkillSound();
  void MakeSealSound();
  void MakeKunaiSound();
  void MakeWaterSound();
  void MakeFireSound();
  void MakeLightningSound();
  void MakeSound();

  DASH_MESSAGES()

 private:
  void ShowStartSprite();
};

}  // namespace dash::game
