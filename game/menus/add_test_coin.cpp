/*
 * Adds kCoins, 50000, to the stored coins on every Click message, and does nothing while no
 * DataScript exists.
 */
#include "game/menus/add_test_coin.h"

#include "game/data/data_script.h"

namespace dash::game {

const MessageTable& AddTestCoin::Messages() {
  static const MessageTable table =
      MessageTable::Of<AddTestCoin>(&Behaviour::Messages(), {{"Click", &AddTestCoin::Click}});
  return table;
}

void AddTestCoin::Click() {
  if (DataScript::Instance) DataScript::Instance->AddCoin(kCoins);
}

}  // namespace dash::game
