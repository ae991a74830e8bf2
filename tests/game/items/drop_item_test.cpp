#include <gtest/gtest.h>

#include <string>

#include "game/items/item_drop.h"
#include "game/skills/special_effects_helper.h"
#include "tests/game/enemies/enemy_world.h"

namespace dash::test {
namespace {

// A reward icon template: a named object that rises like the scene's icons.
Prefab Icon(const std::string& name) {
  return Prefab{name, [](GameObject& root) { root.AddComponent<game::ItemDrop>().speed = 5; }};
}

// The street with a fighter carrying both item counters and the scene's icon maker.
class DropWorld : public EnemyWorld {
 public:
  // `storedItems` >= 0 replaces the stored health- and mana-item counts before the fighter reads
  // them.
  explicit DropWorld(int storedItems = -1) {
    if (storedItems >= 0) {
      w.store->SetInt("itemHealth", storedItems);
      w.store->SetInt("itemMana", storedItems);
    }
    auto& effects = rt().CreateObject("Effects").AddComponent<game::SpecialEffectsHelper>();
    effects.coin = Icon("CoinIcon");
    effects.kunai = Icon("KunaiIcon");
    effects.life = Icon("LifeIcon");
    effects.mana = Icon("ManaIcon");
    GameObject& fighter = MakeFighter(-5);
    healthItem = fighter.GetComponent<game::HealthItem>();
    manaItem = fighter.GetComponent<game::ManaItem>();
    w.Step(1);
  }
  game::HealthItem* healthItem = nullptr;
  game::ManaItem* manaItem = nullptr;
};

struct RollCase {
  float roll;
  const char* reward;  // "life", "kunai", "coin", "mana" or "" for nothing
  const char* icon;
};

// Bands life 0.1 / kunai 0.2 / coin 0.5 / mana 0.6 are upper bounds, each one included.
TEST(DropRoll, BandsAreInclusiveUpperBoundsAndCoinsAreDoubled) {
  const RollCase cases[] = {
      {0.0f, "life", "LifeIcon"}, {0.1f, "life", "LifeIcon"}, {0.2f, "kunai", "KunaiIcon"},
      {0.5f, "coin", "CoinIcon"}, {0.6f, "mana", "ManaIcon"}, {0.61f, "", ""},
  };
  for (const RollCase& c : cases) {
    SCOPED_TRACE(c.roll);
    DropWorld e;
    game::Enemy& enemy = e.MakeEnemy(3);
    enemy.transform().SetPosition({3, 2.5f, 1});  // thrown up in the air
    auto* drop = enemy.GetComponent<game::DropItem>();
    drop->percentLife = 0.1f;
    drop->percentKunai = 0.2f;
    drop->percentCoin = 0.5f;
    drop->percentMana = 0.6f;
    drop->coinValue = 5;
    const int health0 = e.healthItem->currentNum;
    const int mana0 = e.manaItem->currentNum;
    const int kunai0 = e.runManager->currentKunai;

    drop->GenItemFromRoll(c.roll);
    const std::string reward = c.reward;
    EXPECT_EQ(e.healthItem->currentNum - health0, reward == "life" ? 1 : 0);
    EXPECT_EQ(e.w.store->GetInt("itemHealth"), e.healthItem->currentNum);
    EXPECT_EQ(e.runManager->currentKunai - kunai0, reward == "kunai" ? 2 : 0);
    EXPECT_EQ(e.runManager->currentCoin, reward == "coin" ? 10 : 0);
    EXPECT_EQ(e.manaItem->currentNum - mana0, reward == "mana" ? 1 : 0);
    EXPECT_EQ(e.w.store->GetInt("itemMana"), e.manaItem->currentNum);
    EXPECT_EQ(enemy.gameObject().layer(), EnemyWorld::kDissapearLayer);
    EXPECT_EQ(e.TraceCount("\"pickup\""), reward.empty() ? 0 : 1);
    for (const char* icon : {"LifeIcon", "KunaiIcon", "CoinIcon", "ManaIcon"}) {
      GameObject* made = e.rt().Find(icon);
      EXPECT_EQ(made != nullptr, std::string(icon) == c.icon) << icon;
      if (!made) continue;
      EXPECT_EQ(made->transform().position(), (Vec3{3, 0.4f, 1}));
    }
    if (reward == "coin") {
      EXPECT_EQ(e.TraceCount("\"kind\":\"coin\",\"value\":10"), 1);
    }
  }
}

// The roll draws from the game's random source: with every band at 1 any draw is a health item.
TEST(DropRoll, GenItemDrawsOnce) {
  DropWorld e;
  game::Enemy& enemy = e.MakeEnemy(3);
  auto* drop = enemy.GetComponent<game::DropItem>();
  drop->percentLife = drop->percentKunai = drop->percentCoin = drop->percentMana = 1;
  const int health0 = e.healthItem->currentNum;
  drop->GenItem();
  EXPECT_EQ(e.healthItem->currentNum, health0 + 1);
  EXPECT_EQ(e.TraceCount("\"pickup\""), 1);
}

// Counts stop at 5 (a sixth item is lost) and what is stored stays 5.
TEST(DropRoll, ItemCountersAreCappedAtFive) {
  for (float roll : {0.05f, 0.55f}) {  // a health item, a mana item
    SCOPED_TRACE(roll);
    DropWorld e(5);
    ASSERT_EQ(e.healthItem->currentNum, 5);
    ASSERT_EQ(e.manaItem->currentNum, 5);
    game::Enemy& enemy = e.MakeEnemy(3);
    auto* drop = enemy.GetComponent<game::DropItem>();
    drop->percentLife = 0.1f;
    drop->percentKunai = drop->percentCoin = 0.5f;
    drop->percentMana = 0.6f;
    e.w.store->SetInt("itemHealth", 4);  // shows the counter writes its value, capped
    e.w.store->SetInt("itemMana", 4);
    drop->GenItemFromRoll(roll);
    game::Item* counter = roll < 0.1f ? static_cast<game::Item*>(e.healthItem) : e.manaItem;
    EXPECT_EQ(counter->currentNum, 5);
    EXPECT_EQ(e.w.store->GetInt(roll < 0.1f ? "itemHealth" : "itemMana"), 5);
  }
}

// The icon rises 2 units at most at its speed and is gone 0.3 s after its first frame.
TEST(RisingIcon, RisesTowardTwoUnitsUpThenRemovesItself) {
  DropWorld e;
  game::SpecialEffectsHelper::Instance->GenCoin({0, 0, 0}, 1);
  Ref<GameObject> icon(e.rt().Find("CoinIcon"));
  ASSERT_TRUE(icon);
  e.w.Step(1);
  EXPECT_EQ(icon->GetComponent<game::ItemDrop>()->targetPoin, (Vec3{0, 2.4f, 0}));
  e.w.Seconds(0.2f);
  EXPECT_NEAR(icon->transform().position().y, 0.4f + 5 * 0.2f, 0.1f);
  e.w.Seconds(0.15f);
  EXPECT_FALSE(icon);
}

}  // namespace
}  // namespace dash::test
