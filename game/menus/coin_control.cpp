#include "game/menus/coin_control.h"

#include <string>

#include "engine/ui/text.h"
#include "game/data/data_script.h"

namespace dash::game {

void CoinControl::Update() {
  DataScript* data = DataScript::Instance.get();
  if (!data) return;
  std::string coins = std::to_string(data->GetCoin());
  for (Text* t : txt) {
    if (t) t->text = coins;
  }
}

}  // namespace dash::game
