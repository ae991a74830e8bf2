#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/view/sprite.h"

namespace dash {
class GameObject;
class Image;
class Text;
}  // namespace dash

namespace dash::game {

class LevelLoader;

class CharIcon;
class UnlockConfirm;

// The fighter-selection panel of the main menu: the icon grid, the large picture of the pick,
// and Play, which stores the pick and opens that fighter's scene (id + 1).
class CharacterSelection : public Behaviour {
 public:
  DASH_MESSAGES()

  static inline Ref<CharacterSelection> instance;

  std::vector<CharIcon*> character;      // indexed by fighter id
  std::vector<Sprite> characterSprites;  // indexed by fighter id
  std::vector<std::string> characterNames;  // indexed by fighter id, set by the panel's builder
  Image* currentCharacter = nullptr;
  int currentId = 0;
  int maxId = 0;

  // Optional: the pick's display name, and a notice shown when the pick has no scene yet.
  Text* currentName = nullptr;
  GameObject* comingSoon = nullptr;
  // Optional: loads the fighter's scene behind a loading screen with a progress bar.
  LevelLoader* loader = nullptr;
  // Optional: the question asked before a locked fighter is bought; the back key closes it first.
  UnlockConfirm* unlockConfirm = nullptr;

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;

  void DeselectLastChar();
  void Play();

 private:
  CharIcon* IconOf(int id) const;
};

}  // namespace dash::game
