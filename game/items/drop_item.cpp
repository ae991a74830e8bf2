/*
 * Turns one random draw into at most one reward, credits it to the health, run or mana singleton
 * and traces the pickup. Each singleton is checked separately, so a reward is credited even when
 * effects or sound are absent.
 */
#include "game/items/drop_item.h"

#include "engine/core/runtime.h"
#include "game/fighter/health.h"
#include "game/flow/game_manager_test.h"
#include "game/items/mana_item.h"
#include "game/services/event_trace.h"
#include "game/services/platform.h"
#include "game/skills/special_effects_helper.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

void DropItem::GenItem() { GenItemFromRoll(GameRandom().Value()); }

// The bounds must rise in the order life, kunai, coin, mana, or a later band is swallowed by an
// earlier one. With 0.05, 0.2, 0.6 and 0.7, a draw of 0.15 gives kunai, 0.65 mana and 0.9 nothing.
void DropItem::GenItemFromRoll(float v) {
  Vec3 body = transform().position();
  SpecialEffectsHelper* effects = SpecialEffectsHelper::Instance.get();
  SoundManager* sound = SoundManager::Instance.get();
  GameManagerTest* run = GameManagerTest::instance.get();
  if (v <= percentLife) {
    if (effects) effects->GenLife(body, 1);
    if (Health::Instance) Health::Instance->CollectHealthItem();
    if (sound) sound->MakeHealthSound();
    EventTrace::Emit("pickup", {{"kind", "life"}, {"value", 1}});
  } else if (v <= percentKunai) {
    if (effects) effects->GenKunai(body, kunaiValue);
    if (run) run->IncreaseKunai(kunaiValue);
    if (sound) sound->MakeKunaiDropSound();
    EventTrace::Emit("pickup", {{"kind", "kunai"}, {"value", kunaiValue}});
  } else if (v <= percentCoin) {
    // A coinValue of 3 with multipleCoin 2 credits and traces 6, while the effect is given 3.
    int coins = coinValue * multipleCoin;
    if (effects) effects->GenCoin(body, coinValue);
    if (run) run->IncreaseCoin(coins);
    if (sound) sound->MakeCoinSound();
    EventTrace::Emit("pickup", {{"kind", "coin"}, {"value", coins}});
  } else if (v <= percentMana) {
    if (effects) effects->GenMana(body);
    if (sound) sound->MakeHealthSound();
    if (ManaItem::Instance) ManaItem::Instance->AddItem();
    EventTrace::Emit("pickup", {{"kind", "mana"}, {"value", 1}});
  }
  // Runs after an empty roll too; a negative index leaves the layer unchanged.
  int dissapear = runtime().layers().NameToLayer("Dissapear");
  if (dissapear >= 0) gameObject().set_layer(dissapear);
}

}  // namespace dash::game
