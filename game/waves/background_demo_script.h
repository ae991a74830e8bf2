#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/view/sprite.h"

namespace dash {
class SpriteRenderer;
}

namespace dash::game {

// A tile that always shows its first picture, whatever the scene's theme.
class BackgroundDemoScript : public Behaviour {
 public:
  DASH_MESSAGES()

  std::vector<Sprite> sprites;
  SpriteRenderer* renderer = nullptr;

  void Awake() override;
  void SetSprite(int id);
};

}  // namespace dash::game
