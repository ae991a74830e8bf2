/*
 * Checks the health and mana items from stored count to label, sound and effect. ItemWorld writes
 * the counts to the store, builds a small scene around them and steps it once, so each test starts
 * with counters, labels and buttons already linked. Tests then press a button or add an item and
 * compare the counter's number with the stored one and, in most cases, the label. Sounds are told
 * apart by clip name.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/ui/text.h"
#include "game/data/data_script.h"
#include "game/fighter/health.h"
#include "game/fighter/health_bar_script.h"
#include "game/items/btn_health_item.h"
#include "game/items/btn_mana_item.h"
#include "game/items/health_item.h"
#include "game/items/mana_item.h"
#include "game/sound/sound_manager.h"
#include "tests/support/sim_world.h"

namespace dash::game {
namespace {

// The fighter's item counters with the stored counts given, their tagged labels, the health bar
// (3 points) and the two item buttons.
class ItemWorld {
 public:
  // The counts go into the store before the counters are created, since the counters take their
  // starting numbers from there.
  ItemWorld(int healthItems, int manaItems) {
    world.store->SetInt("itemHealth", healthItems);
    world.store->SetInt("itemMana", manaItems);
    {
      Runtime::BuildScope scope(rt());
      SoundManager& sound = rt().CreateObject("sound").AddComponent<SoundManager>();
      sound.click = Clip("click");
      sound.health = Clip("health");
      rt().CreateObject("data").AddComponent<DataScript>();
      GameObject& barObject = rt().CreateObject("health bar");
      bar = &barObject.AddComponent<HealthBarScript>();
      bar->healthBar = &rt().CreateObject("fill", &barObject.transform());
      bar->isPlayer = true;
      healthLabel = &Label("HealthButton");
      manaLabel = &Label("ManaButton");

      GameObject& fighter = rt().CreateObject("fighter");
      fighter.set_tag("Player");
      fighter.AddComponent<Health>();
      healthItem = &fighter.AddComponent<HealthItem>();
      manaItem = &fighter.AddComponent<ManaItem>();
      healthEffect = &rt().CreateObject("heal effect");
      // Both effects start switched off, so finding one active later proves that using the item
      // turned it on.
      healthEffect->SetActive(false);
      healthItem->effect = healthEffect;
      manaEffect = &rt().CreateObject("mana effect");
      manaEffect->SetActive(false);
      manaItem->effect = manaEffect;

      healthButton = &rt().CreateObject("health button").AddComponent<Btn_HealthItem>();
      manaButton = &rt().CreateObject("mana button").AddComponent<Btn_ManaItem>();
    }
    // The build scope has closed by now, so this first step runs with the whole scene in place.
    world.Step(1);
  }

  Runtime& rt() { return world.rt(); }
  // Counts over the whole life of the world, so a later expectation includes plays from earlier
  // uses in the same test.
  int PlaysOf(const std::string& clip) const {
    int n = 0;
    for (const auto& play : world.audio->Plays()) n += play.clipName == clip;
    return n;
  }
  int Stored(const char* key) const { return world.store->GetInt(key); }

  // Owns the scene; the raw pointers below only refer to objects in it and are valid no longer
  // than it is.
  dash::test::SimWorld world;
  HealthBarScript* bar = nullptr;
  Text* healthLabel = nullptr;
  Text* manaLabel = nullptr;
  HealthItem* healthItem = nullptr;
  ManaItem* manaItem = nullptr;
  GameObject* healthEffect = nullptr;
  GameObject* manaEffect = nullptr;
  Btn_HealthItem* healthButton = nullptr;
  Btn_ManaItem* manaButton = nullptr;

 private:
  static SoundManager::Clip Clip(const char* name) {
    return std::make_shared<AudioClip>(name, std::vector<float>(441, 0.1f));
  }
  // The text starts empty, so any number read from it later was written by a counter.
  Text& Label(const char* tag) {
    GameObject& o = rt().CreateObject(std::string(tag) + " label");
    o.set_tag(tag);
    return o.AddComponent<Text>("", 20.0f);
  }
};

TEST(HealthItems, TheStoredCountsAreReadAndShownOnTheTaggedLabels) {
  ItemWorld w(3, 4);
  EXPECT_EQ(w.healthItem->currentNum, 3);
  EXPECT_EQ(w.manaItem->currentNum, 4);
  EXPECT_EQ(w.healthLabel->text, "3");
  EXPECT_EQ(w.manaLabel->text, "4");
  EXPECT_EQ(w.healthButton->healthItem, w.healthItem);
  EXPECT_EQ(w.manaButton->manaItem, w.manaItem);
  EXPECT_EQ(Btn_ManaItem::instance.get(), w.manaButton);
}

TEST(HealthItems, AtFullHealthTheItemIsRefusedWithAClick) {
  ItemWorld w(2, 0);
  ASSERT_FLOAT_EQ(w.bar->current_Health, w.bar->max_Health);
  w.healthButton->Use();
  EXPECT_EQ(w.healthItem->currentNum, 2);
  EXPECT_EQ(w.Stored("itemHealth"), 2);
  EXPECT_EQ(w.PlaysOf("click"), 1);
  EXPECT_EQ(w.PlaysOf("health"), 0);
  EXPECT_FALSE(w.healthEffect->activeSelf());
}

TEST(HealthItems, WhenHurtOneItemRestoresOnePointAndTheCountIsSaved) {
  ItemWorld w(2, 0);
  // The maximum is 3, so two uses go 1 to 2 to 3 while the count goes 2 to 1 to 0.
  w.bar->current_Health = 1;
  w.healthButton->Use();
  EXPECT_FLOAT_EQ(w.bar->current_Health, 2);
  EXPECT_EQ(w.healthItem->currentNum, 1);
  EXPECT_EQ(w.Stored("itemHealth"), 1);
  EXPECT_EQ(w.healthLabel->text, "1");
  EXPECT_EQ(w.PlaysOf("health"), 1);
  EXPECT_TRUE(w.healthEffect->activeSelf());

  w.healthButton->Use();
  EXPECT_FLOAT_EQ(w.bar->current_Health, 3);
  EXPECT_EQ(w.Stored("itemHealth"), 0);

  // Hurt again with none left: a click, nothing healed.
  w.bar->current_Health = 2;
  // Health is 2 of 3 here, so the refusal comes from the empty count and not from a full bar.
  w.healthButton->Use();
  EXPECT_FLOAT_EQ(w.bar->current_Health, 2);
  EXPECT_EQ(w.healthItem->currentNum, 0);
  EXPECT_EQ(w.PlaysOf("click"), 1);
}

struct AddCase {
  const char* name;
  int held;
  int expected;
};

class ItemPickup : public ::testing::TestWithParam<AddCase> {};

// A pickup adds one, never past five, and stores the count either way.
TEST_P(ItemPickup, AddsOneUpToFiveAndStoresIt) {
  const AddCase c = GetParam();
  ItemWorld w(c.held, c.held);
  // Written after the counters have read their counts, so -1 never reaches currentNum: with 5
  // held, the store goes from -1 back to 5.
  w.world.store->SetInt("itemHealth", -1);  // shows that the count is written even when capped
  w.world.store->SetInt("itemMana", -1);
  w.healthItem->AddItem();
  w.manaItem->AddItem();
  EXPECT_EQ(w.healthItem->currentNum, c.expected);
  EXPECT_EQ(w.manaItem->currentNum, c.expected);
  EXPECT_EQ(w.Stored("itemHealth"), c.expected);
  EXPECT_EQ(w.Stored("itemMana"), c.expected);
  EXPECT_EQ(w.healthLabel->text, std::to_string(c.expected));
  EXPECT_EQ(w.manaLabel->text, std::to_string(c.expected));
}

// The three cases are an ordinary add, the add that reaches the cap and one already at it. Their
// names become test name suffixes, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Counts, ItemPickup,
                         ::testing::Values(AddCase{"None", 0, 1}, AddCase{"Four", 4, 5},
                                           AddCase{"Full", 5, 5}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(ManaItems, EachUseSpendsOneAndWithNoneLeftOnlyClicks) {
  ItemWorld w(0, 1);
  // The bar is still full: unlike the health item, mana needs no lost health to be spent. It plays
  // the same "health" clip.
  w.manaButton->Use();
  EXPECT_EQ(w.manaItem->currentNum, 0);
  EXPECT_EQ(w.Stored("itemMana"), 0);
  EXPECT_EQ(w.manaLabel->text, "0");
  EXPECT_EQ(w.PlaysOf("health"), 1);
  EXPECT_TRUE(w.manaEffect->activeSelf());

  w.manaButton->Use();
  EXPECT_EQ(w.manaItem->currentNum, 0);
  EXPECT_EQ(w.Stored("itemMana"), 0);
  EXPECT_EQ(w.PlaysOf("health"), 1);
  EXPECT_EQ(w.PlaysOf("click"), 1);

  // The boss form readies the techniques without touching the count.
  w.manaItem->AddItem();
  // One item is held, so a count still at 1 shows that none was spent; at 0 the check would prove
  // little.
  w.manaButton->UseWhenMeetBoss();
  EXPECT_EQ(w.manaItem->currentNum, 1);
}

}  // namespace
}  // namespace dash::game
