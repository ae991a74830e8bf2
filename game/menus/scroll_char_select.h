#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/view/sprite.h"

namespace dash {
class GameObject;
class Image;
}  // namespace dash

namespace dash::game {

// Highlights the chosen entry of a scrolling fighter list; the choice itself is made elsewhere.
class ScrollCharSelect : public Behaviour {
 public:
  DASH_MESSAGES()

  std::vector<Image*> characters;
  std::vector<Sprite> availableSprites;  // indexed like `characters`
  std::vector<Sprite> disableSprites;    // indexed like `characters`
  int currentId = 0;
  GameObject* scrollSelectChar = nullptr;

  void Start() override;

  void SelectCharacter(int id);
  void Change() {}
};

}  // namespace dash::game
