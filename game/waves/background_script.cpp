/*
 * Swaps a tile's picture for one picked by index, by direct call or through the "SetSprite"
 * message.
 */
#include "game/waves/background_script.h"

#include "engine/view/sprite_renderer.h"

namespace dash::game {

const MessageTable& BackgroundScript::Messages() {
  static const MessageTable table = MessageTable::Of<BackgroundScript>(
      &Behaviour::Messages(), {{"SetSprite", &BackgroundScript::SetSprite}});
  return table;
}

void BackgroundScript::Awake() { renderer = GetComponent<SpriteRenderer>(); }

void BackgroundScript::SetSprite(int id) {
  // A bad index or a missing renderer leaves the current picture in place.
  if (!renderer || id < 0 || id >= static_cast<int>(sprites.size())) return;
  renderer->sprite = sprites[static_cast<size_t>(id)];
}

}  // namespace dash::game
