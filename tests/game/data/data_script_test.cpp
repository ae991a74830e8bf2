/*
 * Exercises DataScript, the component that keeps coins, items, health, scores and settings in a
 * key-value store. AddStore creates it in a simulated world and steps once, so the startup
 * defaults are written before a test changes anything. A test that needs a store to outlive its
 * world, or to count saves, must replace the store service before calling AddStore. Purchases are
 * checked at and around their prices and limits, and their sounds are read back from the plays the
 * world's audio records.
 */
#include "game/data/data_script.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/store/memory_store.h"
#include "game/sound/sound_manager.h"
#include "tests/support/sim_world.h"

namespace dash::game {
namespace {

using test::SimWorld;

// Counts saves, so a test can tell that a setter flushed the store.
class CountingStore final : public KeyValueStore {
 public:
  bool HasKey(std::string_view key) const override { return inner.HasKey(key); }
  int32_t GetInt(std::string_view key) const override { return inner.GetInt(key); }
  void SetInt(std::string_view key, int32_t value) override { inner.SetInt(key, value); }
  std::string GetString(std::string_view key) const override { return inner.GetString(key); }
  void SetString(std::string_view key, std::string_view value) override {
    inner.SetString(key, value);
  }
  void DeleteKey(std::string_view key) override { inner.DeleteKey(key); }
  void DeleteAll() override { inner.DeleteAll(); }
  // Runs the writes directly, with no rollback, and counts nothing, so a setter that groups its
  // writes here must still call Save to be seen as saving.
  void WriteAtomically(const std::function<void()>& writes) override { writes(); }
  void Save() override { ++saves; }

  MemoryStore inner;
  int saves = 0;
};

// The returned reference points into the world, so it may be used only while that world lives.
DataScript& AddStore(SimWorld& world) {
  DataScript& data = world.rt().CreateObject("Data").AddComponent<DataScript>();
  world.Step();
  return data;
}

// The samples are arbitrary filler; tests tell clips apart by name alone.
std::shared_ptr<const AudioClip> Clip(const std::string& name) {
  return std::make_shared<AudioClip>(name, std::vector<float>(100, 0.1f));
}

// Sets just the two clips that item purchases play. It does not step the world; the step in a
// following AddStore covers both objects.
SoundManager& AddSound(SimWorld& world) {
  SoundManager& sound = world.rt().CreateObject("Sound").AddComponent<SoundManager>();
  sound.click = Clip("click");
  sound.health = Clip("health");
  return sound;
}

// Keeps the order and repeats of the plays, so comparing the whole list also catches an extra
// sound.
std::vector<std::string> PlayedClips(const SimWorld& world) {
  std::vector<std::string> names;
  for (const auto& play : world.audio->Plays()) names.push_back(play.clipName);
  return names;
}

TEST(DataScriptTest, FirstLaunchWritesEveryDefault) {
  SimWorld world;
  DataScript& data = AddStore(world);

  EXPECT_EQ(data.GetCoin(), 3000);
  EXPECT_EQ(data.GetKunai(), 10);
  EXPECT_EQ(data.GetHealth(), 3);
  EXPECT_EQ(data.GetNumItemHealth(), 1);
  EXPECT_EQ(data.GetNumItemMana(), 1);
  EXPECT_EQ(data.GetHighScore(), 0);
  EXPECT_EQ(data.GetLife(), 0);
  EXPECT_EQ(data.GetCurrentId(), 0);
  EXPECT_TRUE(data.IsSoundEnable());
  EXPECT_TRUE(data.IsMusicEnable());
  EXPECT_FALSE(data.GetRandomMode());
  EXPECT_EQ(world.store->GetString("0"), "Unlocked");
  EXPECT_EQ(world.store->GetString("1"), "Unlocked");
  // Ids serve directly as keys, from "0" to "39"; the absent "40" shows that the defaults end
  // there.
  for (int id = 2; id <= 39; ++id) EXPECT_EQ(world.store->GetString(std::to_string(id)), "Lock");
  EXPECT_FALSE(world.store->HasKey("40"));
  // Stored ints, not strings: the menus read them as numbers.
  EXPECT_EQ(world.store->GetInt("soundOn"), 1);
  EXPECT_EQ(world.store->GetInt("year"), 2026);  // moved to today by the daily-reward check
}

TEST(DataScriptTest, SecondLaunchKeepsWhatThePlayerChanged) {
  // The inner block destroys the first world before the second starts, so whatever the second one
  // reads must have come through this store.
  auto store = std::make_shared<MemoryStore>();
  {
    SimWorld first;
    first.rt().SetService<KeyValueStore>(store);
    DataScript& data = AddStore(first);
    data.SetCoin(7);
    // Zero and false are the telling values here: a startup that took 0 for a missing key would
    // bring back 10 kunai and switch the sound on again.
    data.SetKunai(0);
    data.SaveHealth(5);
    data.SaveSoundInfo(false, false);
    data.TurnOnRandomMode();
    data.SetCurrentId(12);
    store->SetString("4", "Unlocked");
    data.currentScore = 44;
  }
  SimWorld second;
  second.rt().SetService<KeyValueStore>(store);
  DataScript& data = AddStore(second);
  EXPECT_EQ(data.GetCoin(), 7);
  EXPECT_EQ(data.GetKunai(), 0);
  EXPECT_EQ(data.GetHealth(), 5);
  EXPECT_FALSE(data.IsSoundEnable());
  EXPECT_FALSE(data.IsMusicEnable());
  EXPECT_TRUE(data.GetRandomMode());
  EXPECT_EQ(data.GetCurrentId(), 12);
  EXPECT_EQ(store->GetString("4"), "Unlocked");
  EXPECT_EQ(data.currentScore, 0);  // memory only
}

TEST(DataScriptTest, ASecondStoreRemovesItselfAndSurvivesNothing) {
  SimWorld world;
  // The scene builder adds a DataScript on each load, so loading the scene again creates a rival
  // to the instance that survived the change.
  world.rt().scenes().Set(0, "menu",
                          [](Runtime& rt) { rt.CreateObject("Data").AddComponent<DataScript>(); });
  world.Load(0);
  world.Step();
  DataScript* first = DataScript::Instance.get();
  ASSERT_NE(first, nullptr);
  first->SetCoin(11);

  world.rt().LoadScene(0);
  world.Step(2);
  EXPECT_EQ(DataScript::Instance.get(), first);
  int stores = 0;
  // Instance alone could still point to the first component while a duplicate stayed active, so
  // the active ones are counted as well.
  world.rt().ForEachActiveComponent([&](Behaviour& c) {
    if (dynamic_cast<DataScript*>(&c)) ++stores;
  });
  EXPECT_EQ(stores, 1);
  EXPECT_EQ(first->GetCoin(), 11);
}

TEST(DataScriptTest, EverySetterSavesTheStore) {
  SimWorld world;
  auto store = std::make_shared<CountingStore>();
  world.rt().SetService<KeyValueStore>(store);
  DataScript& data = AddStore(world);

  struct Case {
    const char* name;
    std::function<void(DataScript&)> write;
  };
  // SetHighScore is given the present best plus one, because a score that is not higher writes and
  // saves nothing. The cases share one component, so each starts from the state the earlier ones
  // left.
  const std::vector<Case> cases = {
      {"SetCoin", [](DataScript& d) { d.SetCoin(1); }},
      {"AddCoin", [](DataScript& d) { d.AddCoin(1); }},
      {"SetKunai", [](DataScript& d) { d.SetKunai(1); }},
      {"SetLife", [](DataScript& d) { d.SetLife(1); }},
      {"SaveHealth", [](DataScript& d) { d.SaveHealth(4); }},
      {"BuyUpgradeHealth", [](DataScript& d) { d.BuyUpgradeHealth(); }},
      {"SaveItemHealth", [](DataScript& d) { d.SaveItemHealth(2); }},
      {"SaveItemMana", [](DataScript& d) { d.SaveItemMana(2); }},
      {"SetHighScore", [](DataScript& d) { d.SetHighScore(d.GetHighScore() + 1); }},
      {"SetCurrentLevel", [](DataScript& d) { d.SetCurrentLevel(3); }},
      {"SetCurrentId", [](DataScript& d) { d.SetCurrentId(3); }},
      {"SaveSoundInfo", [](DataScript& d) { d.SaveSoundInfo(true, false); }},
      {"OnOffRandomMode", [](DataScript& d) { d.OnOffRandomMode(); }},
      {"TurnOnRandomMode", [](DataScript& d) { d.TurnOnRandomMode(); }},
      {"GetDailyReward", [](DataScript& d) { d.GetDailyReward(); }},
      {"SetDailyReward", [](DataScript& d) { d.SetDailyReward(); }},
      {"SetDay", [](DataScript& d) { d.SetDay(2); }},
  };
  for (const Case& c : cases) {
    // Taking the count just before each write keeps saves made at startup or by earlier cases from
    // hiding a setter that does not save. More than one save per call is accepted.
    int before = store->saves;
    c.write(data);
    EXPECT_GT(store->saves, before) << c.name;
  }
}

TEST(DataScriptTest, SetHighScoreOnlyRaisesTheBest) {
  SimWorld world;
  auto store = std::make_shared<CountingStore>();
  world.rt().SetService<KeyValueStore>(store);
  DataScript& data = AddStore(world);
  data.SetHighScore(40);
  // Taken after the first 40 is stored, so the equal and the lower score must both leave the count
  // unchanged.
  int saves = store->saves;

  data.SetHighScore(40);
  data.SetHighScore(39);
  EXPECT_EQ(data.GetHighScore(), 40);
  EXPECT_EQ(store->saves, saves);  // untouched
  data.SetHighScore(41);
  EXPECT_EQ(data.GetHighScore(), 41);
}

TEST(DataScriptTest, KunaiAndLifePurchasesAtTheirThresholds) {
  struct Case {
    const char* what;
    int coins;
    bool paid;
  };
  // One coin below, at and above the price of 150: 149 buys nothing, 150 leaves 0 and 151 leaves
  // 1. A purchase adds 10 kunai to the 10 of a first launch, which is why each case gets a new
  // world.
  const std::vector<Case> kunai = {
      {"kunai", 149, false}, {"kunai", 150, true}, {"kunai", 151, true}};
  for (const Case& c : kunai) {
    SimWorld world;
    DataScript& data = AddStore(world);
    data.SetCoin(c.coins);
    data.BuyKunai();
    EXPECT_EQ(data.GetCoin(), c.paid ? c.coins - 150 : c.coins) << c.coins;
    EXPECT_EQ(data.GetKunai(), c.paid ? 20 : 10) << c.coins;
  }
  // At the price of 200 the purchase leaves 0 coins and one life; 199 coins and an empty purse
  // change nothing.
  const std::vector<Case> life = {{"life", 199, false}, {"life", 200, true}, {"life", 0, false}};
  for (const Case& c : life) {
    SimWorld world;
    DataScript& data = AddStore(world);
    data.SetCoin(c.coins);
    data.BuyLife();
    EXPECT_EQ(data.GetCoin(), c.paid ? c.coins - 200 : c.coins) << c.coins;
    EXPECT_EQ(data.GetLife(), c.paid ? 1 : 0) << c.coins;
  }
}

TEST(DataScriptTest, ItemPurchasesNeedCoinsAndRoomAndSaySo) {
  struct Case {
    bool mana;
    int coins;
    int owned;
    bool paid;
  };
  // The price is 200 and the limit is 5 of an item. Owning 4 with exactly 200 coins ends at 5
  // items and 0 coins, while 100000 coins cannot buy a sixth. The last case starts above the
  // limit, so a check for exactly 5 would wrongly sell a seventh.
  const std::vector<Case> cases = {
      {false, 200, 4, true},  {false, 199, 0, false}, {false, 100000, 5, false},
      {true, 200, 4, true},   {true, 199, 1, false},  {true, 100000, 5, false},
      {false, 200, 6, false},
  };
  for (const Case& c : cases) {
    SimWorld world;
    AddSound(world);
    DataScript& data = AddStore(world);
    data.SetCoin(c.coins);
    c.mana ? data.SaveItemMana(c.owned) : data.SaveItemHealth(c.owned);
    // The other item's count is kept to catch a purchase that changes the wrong counter.
    int otherBefore = c.mana ? data.GetNumItemHealth() : data.GetNumItemMana();

    c.mana ? data.BuyItemMana() : data.BuyItemHealth();

    int owned = c.mana ? data.GetNumItemMana() : data.GetNumItemHealth();
    int other = c.mana ? data.GetNumItemHealth() : data.GetNumItemMana();
    SCOPED_TRACE(testing::Message()
                 << "mana " << c.mana << " coins " << c.coins << " owned " << c.owned);
    EXPECT_EQ(data.GetCoin(), c.paid ? c.coins - 200 : c.coins);
    EXPECT_EQ(owned, c.paid ? c.owned + 1 : c.owned);
    EXPECT_EQ(other, otherBefore);
    // Exactly one clip plays for each attempt: "health" when the purchase succeeds, for mana too,
    // and "click" when it is refused.
    EXPECT_EQ(PlayedClips(world), std::vector<std::string>{c.paid ? "health" : "click"});
  }
}

TEST(DataScriptTest, ItemPurchaseWithoutASoundManagerStillWorks) {
  SimWorld world;
  DataScript& data = AddStore(world);
  // Exactly the price, so the purchase ends at 0 coins and raises the single item of a first
  // launch to 2.
  data.SetCoin(200);
  data.BuyItemHealth();
  EXPECT_EQ(data.GetNumItemHealth(), 2);
  EXPECT_EQ(data.GetCoin(), 0);
}

TEST(DataScriptTest, HealthUpgradePriceByLevel) {
  SimWorld world;
  DataScript& data = AddStore(world);
  // Pairs of current health level and the price of the next one; -1 means there is no price, which
  // holds below level 2 and above level 5. The first-launch level of 3 costs 2000.
  const std::vector<std::pair<int, int>> prices = {{0, -1},   {1, -1},    {2, 1000}, {3, 2000},
                                                   {4, 5000}, {5, 10000}, {6, -1},   {7, -1}};
  for (auto [level, price] : prices) {
    data.SaveHealth(level);
    EXPECT_EQ(data.GetLifePrice(), price) << level;
  }
  // The upgrade neither checks nor takes coins, and does not stop at the top level.
  data.SaveHealth(6);
  data.SetCoin(0);
  data.BuyUpgradeHealth();
  EXPECT_EQ(data.GetHealth(), 7);
  EXPECT_EQ(data.GetCoin(), 0);
}

TEST(DataScriptTest, SwitchesAndRandomMode) {
  SimWorld world;
  DataScript& data = AddStore(world);
  // Startup wrote both switches, so they are deleted to make the getters meet missing keys. A
  // missing key reads as on, unlike a stored number other than 1.
  world.store->DeleteKey("soundOn");
  world.store->DeleteKey("musicOn");
  EXPECT_TRUE(data.IsSoundEnable());  // an erased store plays sound
  EXPECT_TRUE(data.IsMusicEnable());
  world.store->SetInt("soundOn", 2);
  EXPECT_FALSE(data.IsSoundEnable());  // only 1 means on
  // Different values for the two switches would expose a call that swapped them or saved one value
  // for both.
  data.SaveSoundInfo(true, false);
  EXPECT_TRUE(data.IsSoundEnable());
  EXPECT_FALSE(data.IsMusicEnable());

  data.OnOffRandomMode();
  EXPECT_TRUE(data.GetRandomMode());
  data.OnOffRandomMode();
  EXPECT_FALSE(data.GetRandomMode());
  // Called twice because it must set the mode, not flip it: a toggle would end up off again.
  data.TurnOnRandomMode();
  data.TurnOnRandomMode();
  EXPECT_TRUE(data.GetRandomMode());
  data.TurnOffRandomMode();
  EXPECT_FALSE(data.GetRandomMode());
}

TEST(DataScriptTest, CarriedScoreStaysInMemory) {
  SimWorld world;
  DataScript& data = AddStore(world);
  data.SetCurrentScore(17);
  EXPECT_EQ(data.GetCurrentScore(), 17);
  // The missing key shows that the score is held by the component alone, so a new launch starts it
  // from 0.
  EXPECT_FALSE(world.store->HasKey("currentScore"));
}

}  // namespace
}  // namespace dash::game
