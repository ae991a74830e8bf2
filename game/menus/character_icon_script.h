#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/view/sprite.h"

namespace dash {
class Button;
class Image;
class Text;
}  // namespace dash

namespace dash::game {

// A one-picture carousel of the roster: previous / next arrows and an unlock button whose
// caption is the fighter's name once free, its price while locked.
class CharacterIconScript : public Behaviour {
 public:
  DASH_MESSAGES()

  static inline Ref<CharacterIconScript> instance;

  // For fighter f: element 2f - 1 is its unlocked picture, element 2f its locked one.
  std::vector<Sprite> character;
  Image* currentCharacter = nullptr;
  int currentId = 0;  // index into `character`; the fighter shown is (currentId + 1) / 2
  int maxId = 0;
  Text* unlockButtonText = nullptr;
  Button* unlockButton = nullptr;

  void Awake() override;
  void Start() override;

  void SetCharacterIcon();
  void NextCharacter();
  void PreviousCharacter();
  void SetInteractButton(bool canInteract);
  void Unlock();

 private:
  int ShownFighter() const { return (currentId + 1) / 2; }
  Sprite PictureAt(int index) const;
};

}  // namespace dash::game
