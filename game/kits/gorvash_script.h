#pragma once

#include "engine/core/behaviour.h"
#include "engine/view/sprite.h"

namespace dash::game {

// The guardian figure: every live enemy it touches dies; the end of its clip hides it and, unless
// the fighter fell meanwhile, finishes the first technique.
class GorvashScript : public Behaviour {
 public:
  Sprite sprite;

  void Awake() override;
  void OnTriggerEnter2D(Collider2D& other) override;

  void Hide();
  void MakeSound();

  DASH_MESSAGES()
};

}  // namespace dash::game
