#include "game/items/item.h"

namespace dash::game {

void Item::AddItem() {}
void Item::UseItem() {}
void Item::SaveData(int /*num*/) {}

}  // namespace dash::game
