#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/view/sprite.h"

namespace dash::game {

// A gust of wind standing on one side of the fighter while its clip plays: every live enemy that
// walks into it dies where it stands.
class Wind2Object : public Behaviour {
 public:
  // The picture it is put away with (when the object shows one).
  Sprite startSprite;
  std::string direction;

  void Awake() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void Disable();
  void MakeWindSound();

  DASH_MESSAGES()
};

}  // namespace dash::game
