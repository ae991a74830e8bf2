#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/view/sprite.h"

namespace dash {
class SpriteRenderer;
}

namespace dash::game {

// One tile of the endless street: shows the picture of the scene's theme.
class BackgroundScript : public Behaviour {
 public:
  DASH_MESSAGES()

  // Scene: one picture per theme.
  std::vector<Sprite> sprites;
  // The tile's renderer, fetched when created.
  SpriteRenderer* renderer = nullptr;

  void Awake() override;
  virtual void SetSprite(int id);
};

}  // namespace dash::game
