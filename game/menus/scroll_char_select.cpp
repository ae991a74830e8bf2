/*
 * Marks the chosen character by swapping override sprites. currentId remembers the last choice, so
 * SelectCharacter can reset that picture before lighting the new one.
 */
#include "game/menus/scroll_char_select.h"

#include "engine/ui/image.h"

namespace dash::game {
namespace {

// An index outside the list gives null, which lets SelectCharacter skip it.
template <class T>
T* At(std::vector<T*>& items, int index) {
  if (index < 0 || index >= static_cast<int>(items.size())) return nullptr;
  return items[static_cast<size_t>(index)];
}

Sprite SpriteAt(const std::vector<Sprite>& sprites, int index) {
  if (index < 0 || index >= static_cast<int>(sprites.size())) return nullptr;
  return sprites[static_cast<size_t>(index)];
}

}  // namespace

const MessageTable& ScrollCharSelect::Messages() {
  static const MessageTable table = MessageTable::Of<ScrollCharSelect>(
      &Behaviour::Messages(), {{"SelectCharacter", &ScrollCharSelect::SelectCharacter},
                               {"Change", &ScrollCharSelect::Change}});
  return table;
}

// Picture 0 counts as chosen, but no sprite changes yet.
void ScrollCharSelect::Start() { currentId = 0; }

void ScrollCharSelect::SelectCharacter(int id) {
  // Resetting comes first, so choosing the same id again still ends on the available sprite.
  if (Image* last = At(characters, currentId)) last->overrideSprite = SpriteAt(disableSprites, currentId);
  if (Image* chosen = At(characters, id)) chosen->overrideSprite = SpriteAt(availableSprites, id);
  currentId = id;
}

}  // namespace dash::game
