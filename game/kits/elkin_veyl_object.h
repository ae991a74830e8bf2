#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/view/sprite.h"

namespace dash::game {

class ElkinVeylScript;

// The beam's own object: its clip sounds the beam, reaches the explosion frame, finishes the
// technique and hides the object, which then shows its first sprite again.
class ElkinVeylObject : public Behaviour {
 public:
  Sprite startSprite;
  Ref<ElkinVeylScript> script;

  void Awake() override;
  void OnDisable() override;

  void Explosion();
  void FinishSkill();
  void Hide();
  void MakeElkinSound();
  void MakeSnakeSound();

  DASH_MESSAGES()
};

}  // namespace dash::game
