/*
 * Shows one picture from a list on whichever holder the slot has, a world sprite or an interface
 * image. Both setters end in ShowPicture, which records the index before checking that the picture
 * exists. The message table makes SetSPrite callable by name.
 */
#include "game/bosses/arrow_script.h"

#include "engine/ui/image.h"
#include "engine/view/sprite_renderer.h"

namespace dash::game {

const MessageTable& ArrowScript::Messages() {
  static const MessageTable table = MessageTable::Of<ArrowScript>(
      &Behaviour::Messages(), {{"SetSPrite", &ArrowScript::SetSPrite}});
  return table;
}

void ArrowScript::Awake() {
  currentSprite = GetComponent<SpriteRenderer>();
  currentImage = GetComponent<Image>();
}

void ArrowScript::SetSPrite(const std::string& direction) {
  currentDirection = direction;
  // Any direction other than exactly "right" gives the left arrow.
  ShowPicture(direction == "right" ? kRightPicture : kLeftPicture);
}

void ArrowScript::SetSpriteWhenPress(bool isCorrect) {
  ShowPicture(isCorrect ? kCorrectPicture : kWrongPicture);
}

void ArrowScript::ShowPicture(int index) {
  shownPicture_ = index;
  // A slot without its picture keeps the last one; the direction still counts.
  if (index < 0 || static_cast<size_t>(index) >= sprites.size()) return;
  const Sprite& picture = sprites[static_cast<size_t>(index)];
  if (currentSprite) currentSprite->sprite = picture;
  if (currentImage) currentImage->sprite = picture;
}

}  // namespace dash::game
