#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/view/sprite.h"

namespace dash::game {

// A note of the flute's melody: it flies straight on and kills the first enemy it touches, and
// goes with it. Each note shows one of the melody's pictures, drawn at random (`sprites` counts
// the pictures its look offers).
class SoundNote : public Behaviour {
 public:
  float moveSpeedX = 7;
  float moveSpeedY = 0;
  Sprite startSprite;
  // The pictures to draw from: animation states of the note's look.
  std::vector<std::string> sprites;

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnBecameInvisible() override;
  void Hide();

  DASH_MESSAGES()
};

}  // namespace dash::game
