#include "game/waves/background_demo_script.h"

#include "engine/view/sprite_renderer.h"

namespace dash::game {

const MessageTable& BackgroundDemoScript::Messages() {
  static const MessageTable table = MessageTable::Of<BackgroundDemoScript>(
      &Behaviour::Messages(), {{"SetSprite", &BackgroundDemoScript::SetSprite}});
  return table;
}

void BackgroundDemoScript::Awake() { renderer = GetComponent<SpriteRenderer>(); }

void BackgroundDemoScript::SetSprite(int /*id*/) {
  if (!renderer || sprites.empty()) return;
  renderer->sprite = sprites.front();
}

}  // namespace dash::game
