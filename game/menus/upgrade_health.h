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

// Shows the stored health level ("3/6") with its picture and the price of the next upgrade; the
// upgrade button goes dead at the top level. The purchase is the menu's BuyLife.
class UpgradeHealth : public Behaviour {
 public:
  DASH_MESSAGES()

  static inline Ref<UpgradeHealth> Instance;

  // Level h shows element h - 2 (levels 2 to 6).
  std::vector<Sprite> sprites;
  Image* image = nullptr;
  Text* priceText = nullptr;
  Text* healthText = nullptr;
  Button* upgradeButton = nullptr;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void SetSprite();
  void SetPrice();
};

}  // namespace dash::game
