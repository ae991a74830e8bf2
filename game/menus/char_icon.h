#pragma once

#include "engine/core/behaviour.h"
#include "engine/render/color.h"

namespace dash {
class GameObject;
class Image;
class Text;
}  // namespace dash

namespace dash::game {

// One fighter on the selection grid: free ones are picked with a tap, locked ones show their
// price under a lock and are bought with a tap when the coins suffice.
class CharIcon : public Behaviour {
 public:
  DASH_MESSAGES()

  Image* charIcon = nullptr;
  Text* priceTxt = nullptr;
  GameObject* lockBtn = nullptr;
  int charId = 0;
  int charPrice = 0;
  bool hasUnlocked = false;
  bool isSelected = false;
  Color highlightColor = Color::White();
  Color normalColor = Color{0.55f, 0.55f, 0.6f, 1};
  // The picture of a fighter still to buy is shown dimmed.
  Color lockedPictureColor = Color{0.62f, 0.62f, 0.68f, 1};

  void Start() override;

  void Select();
  void DeSelect();
  void Click();

 private:
  void Tint(const Color& color);
};

}  // namespace dash::game
