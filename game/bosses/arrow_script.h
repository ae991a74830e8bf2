#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/view/sprite.h"

namespace dash {
class Image;
class SpriteRenderer;
}  // namespace dash

namespace dash::game {

// One slot of the boss's arrow row: shows which way to tap, then whether the tap was right.
class ArrowScript : public Behaviour {
 public:
  static constexpr int kLeftPicture = 0;
  static constexpr int kRightPicture = 1;
  static constexpr int kCorrectPicture = 2;
  static constexpr int kWrongPicture = 3;

  // Four pictures: left arrow, right arrow, tapped correctly, tapped wrongly.
  std::vector<Sprite> sprites;
  // The slot's picture holder, fetched when created: a world sprite or, on the interface, an image.
  SpriteRenderer* currentSprite = nullptr;
  Image* currentImage = nullptr;
  std::string currentDirection;

  void Awake() override;

  void SetSPrite(const std::string& direction);
  void SetSpriteWhenPress(bool isCorrect);

  // The picture index shown now (-1 before the first one), for the interface and tests.
  int shownPicture() const { return shownPicture_; }

  DASH_MESSAGES()

 private:
  void ShowPicture(int index);

  int shownPicture_ = -1;
};

}  // namespace dash::game
