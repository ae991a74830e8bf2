/*
 * Reads and writes the player's progress as string-keyed values in GameStore(), with no cached
 * copy of them, so each getter sees the last write. The first instance to wake survives scene
 * loads and loads the player settings. Its Start then fills in missing keys, pulls damaged counts
 * back into range and checks the calendar for a new daily reward, in that order. Purchases read
 * the purse, refuse when it is short, and write the price and the goods together. Counts that grow
 * by a purchase or reward go through SaturatingAdd or a cap check.
 */
#include "game/data/data_script.h"

#include <array>
#include <limits>
#include <string>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "game/data/fighter_roster.h"
#include "game/data/money.h"
#include "game/data/player_settings.h"
#include "game/services/platform.h"
#include "game/sound/sound_manager.h"

namespace dash::game {
namespace {
constexpr int kKunaiPerPack = 10;
constexpr int kItemPrice = DataScript::itemPrice;
constexpr int kFighterKeys = 40;
// Indexed by ladder day minus one: day 1 pays 100, day 7 pays 3000. Its length must agree with the
// 7 in GetDailyReward's wrap, or the ladder would reach days that pay 0 or skip entries.
constexpr std::array<int, 7> kDailyRewardCoins = {100, 300, 500, 1000, 1500, 2000, 3000};
// IsUnlocked compares with this exact word, so it must stay equal to the literal that
// WriteFirstRunDefaults stores; changing it would lock fighters in existing saves.
constexpr const char* kUnlocked = "Unlocked";
constexpr int kDefaultUnlockPrice = 30000;

// Unlock prices for ids 1..38, in id order.
constexpr std::array<int, 38> kUnlockPrices = {
    0,     1500,  1500,  1500,  1500,          // 1..5
    3000,  3000,  3000,  3000,  3000,          // 6..10
    5000,  5000,  5000,  5000,  5000,          // 11..15
    10000, 10000, 10000, 10000, 10000, 10000,  // 16..21
    15000, 15000, 15000, 15000, 15000, 15000,  // 22..27
    20000, 20000, 20000,                       // 28..30
    30000, 30000,                              // 31, 32
    50000,                                     // 33
    10000, 10000,                              // 34, 35
    20000,                                     // 36
    30000,                                     // 37
    50,                                        // 38
};

int ReadInt(const char* key) { return GameStore().GetInt(key); }

// Saves after each write, so a method that changes several keys through this helper saves several
// times.
void WriteInt(const char* key, int value) {
  GameStore().SetInt(key, value);
  GameStore().Save();
}

// Tests for the key rather than its value, so a stored 0 survives: a player who spent every coin
// is not handed the starting 3000 again at the next launch.
void DefaultInt(const char* key, int value) {
  if (!GameStore().HasKey(key)) WriteInt(key, value);
}
}  // namespace

const MessageTable& DataScript::Messages() {
  // Built once, on the first call, and given Behaviour's table as its base. The strings are
  // separate from the method names, so renaming a method does not change the name it is registered
  // under.
  static const MessageTable table = MessageTable::Of<DataScript>(
      &Behaviour::Messages(), {{"AddCoin", &DataScript::AddCoin},
                               {"BuyKunai", &DataScript::BuyKunai},
                               {"BuyLife", &DataScript::BuyLife},
                               {"AddLife", &DataScript::AddLife},
                               {"BuyUpgradeHealth", &DataScript::BuyUpgradeHealth},
                               {"BuyItemHealth", &DataScript::BuyItemHealth},
                               {"BuyItemMana", &DataScript::BuyItemMana},
                               {"OnOffRandomMode", &DataScript::OnOffRandomMode},
                               {"TurnOnRandomMode", &DataScript::TurnOnRandomMode},
                               {"TurnOffRandomMode", &DataScript::TurnOffRandomMode},
                               {"ShowDailyReward", &DataScript::ShowDailyReward},
                               {"GetDailyReward", &DataScript::GetDailyReward},
                               {"SetDailyReward", &DataScript::SetDailyReward}});
  return table;
}

void DataScript::Awake() {
  // The Instance test decides which copy stays. Only the first one is kept across loads and loads
  // the settings; a later copy destroys its own object and leaves Instance alone.
  if (!Instance) {
    Instance = this;
    runtime().DontDestroyOnLoad(gameObject());
    // Read with the save, before anything plays or draws.
    PlayerSettings::Load(runtime());
  } else if (Instance.get() != this) {
    // The first scene is loaded again on every return to the menu: its copy of the store goes.
    runtime().Destroy(gameObject());
  }
}

void DataScript::Start() {
  // Keeps a duplicate that still reaches Start from touching the save.
  if (Instance.get() != this) return;
  // The order matters: defaults come first so that the clamp reads a real health level and the
  // reward check finds a stored date to compare with today.
  WriteFirstRunDefaults();
  ClampDamagedCounts();
  ShowDailyReward();
}

// A hand-edited or damaged save may hold counts no play can reach; they would show as debts or
// turn a reward into an overflow.
void DataScript::ClampDamagedCounts() {
  std::string mended;
  // Writes only when the value is out of range, so a sound save costs no extra writes. Each repair
  // is added to one log line: a coin count of -50 adds "coin -50 -> 0".
  auto clamp = [&](const char* key, int low, int high) {
    const int value = ReadInt(key);
    const int fixed = value < low ? low : value > high ? high : value;
    if (fixed == value) return;
    WriteInt(key, fixed);
    mended += std::string(mended.empty() ? "" : ", ") + key + " " + std::to_string(value) + " -> " +
              std::to_string(fixed);
  };
  // With the largest int as the upper bound, these counts can only be raised from below zero; no
  // high value is cut.
  constexpr int kMost = std::numeric_limits<int>::max();
  for (const char* count : {"coin", "kunai", "life", "itemHealth", "itemMana", "highScore"}) {
    clamp(count, 0, kMost);
  }
  // Health has a real ceiling and a floor of 1: with maxHealth at 6, a stored 9 becomes 6 and a
  // stored 0 becomes 1.
  clamp("health", 1, maxHealth);
  if (!mended.empty()) LogLine("save: mended values out of range (" + mended + ")");
}

void DataScript::WriteFirstRunDefaults() {
  KeyValueStore& store = GameStore();
  DefaultInt("health", 3);
  DefaultInt("currentId", 0);
  DefaultInt("randomMode", 0);
  DefaultInt("coin", 3000);
  DefaultInt("itemHealth", 1);
  DefaultInt("itemMana", 1);
  DefaultInt("kunai", kKunaiPerPack);
  DefaultInt("soundOn", 1);
  DefaultInt("musicOn", 1);
  DefaultInt("dailyReward", 1);
  // Day, month and year together form a date long past, so the first launch's CheckDailyReward
  // finds today later and stamps the real date.
  DefaultInt("day", 1);
  DefaultInt("month", 1);
  DefaultInt("year", 1990);
  DefaultInt("currentDayReward", 1);
  // Fighter keys are the bare ids "0" to "39". Ids 0 and 1 start unlocked and the rest locked; a
  // key already present is left as it is, which preserves bought fighters.
  for (int id = 0; id < kFighterKeys; ++id) {
    std::string key = std::to_string(id);
    if (!store.HasKey(key)) store.SetString(key, id <= 1 ? "Unlocked" : "Lock");
  }
  // The loop's SetString calls do not go through WriteInt, so this save covers them.
  store.Save();
}

int DataScript::GetCoin() const { return ReadInt("coin"); }
void DataScript::SetCoin(int coin) { WriteInt("coin", coin); }
// Stops at the int limit instead of wrapping: 2147483600 plus 100 stores 2147483647.
void DataScript::AddCoin(int coin) { SetCoin(SaturatingAdd(GetCoin(), coin)); }

int DataScript::GetKunai() const { return ReadInt("kunai"); }
void DataScript::SetKunai(int kunai) { WriteInt("kunai", kunai); }

void DataScript::BuyKunai() {
  int coins = GetCoin();
  // An exact purse is enough: 150 coins buy a pack and leave 0, while 149 change nothing.
  if (coins - kunaiPrice < 0) return;
  // The payment and the pack share one atomic write, so the save should not end up with one and
  // not the other. Keep both setters inside the block.
  GameStore().WriteAtomically([&] {
    SetCoin(coins - kunaiPrice);
    SetKunai(SaturatingAdd(GetKunai(), kKunaiPerPack));
  });
}

int DataScript::GetLife() const { return ReadInt("life"); }
void DataScript::SetLife(int life) { WriteInt("life", life); }
void DataScript::AddLife(int life) { SetLife(SaturatingAdd(GetLife(), life)); }

void DataScript::BuyLife() {
  int coins = GetCoin();
  if (coins - lifePrice < 0) return;
  GameStore().WriteAtomically([&] {
    SetCoin(coins - lifePrice);
    AddLife(1);
  });
}

int DataScript::GetHealth() const { return ReadInt("health"); }
void DataScript::SaveHealth(int currentHealth) { WriteInt("health", currentHealth); }
void DataScript::BuyUpgradeHealth() { SaveHealth(GetHealth() + 1); }

// Prices the step up from the stored health level, not an extra life, which costs lifePrice. Level
// 2 pays 1000 to reach 3 and level 5 pays 10000 to reach 6; levels 1 and 6 give -1, which callers
// must treat as "not for sale" and never as an amount.
int DataScript::GetLifePrice() const {
  switch (GetHealth()) {
    case 2:
      return 1000;
    case 3:
      return 2000;
    case 4:
      return 5000;
    case 5:
      return 10000;
    default:
      return -1;
  }
}

int DataScript::GetNumItemHealth() const { return ReadInt("itemHealth"); }
void DataScript::SaveItemHealth(int num) { WriteInt("itemHealth", num); }
void DataScript::BuyItemHealth() { BuyItem("itemHealth"); }
int DataScript::GetNumItemMana() const { return ReadInt("itemMana"); }
void DataScript::SaveItemMana(int num) { WriteInt("itemMana", num); }
void DataScript::BuyItemMana() { BuyItem("itemMana"); }

// Shared by both item kinds; key selects the count. Buying needs 200 coins and fewer than
// maxNumItem owned, so with 4 in stock a fifth is sold and a sixth is refused. A refusal only
// clicks, and without a sound manager the purchase still goes through silently.
void DataScript::BuyItem(const char* key) {
  int coins = GetCoin();
  int owned = ReadInt(key);
  SoundManager* sound = SoundManager::Instance.get();
  if (coins >= kItemPrice && owned < maxNumItem) {
    if (sound) sound->MakeHealthSound();
    GameStore().WriteAtomically([&] {
      SetCoin(coins - kItemPrice);
      WriteInt(key, owned + 1);
    });
  } else if (sound) {
    sound->MakeClickSound();
  }
}

int DataScript::GetHighScore() const { return ReadInt("highScore"); }
void DataScript::SetHighScore(int newScore) {
  if (GetHighScore() < newScore) WriteInt("highScore", newScore);
}

int DataScript::GetCurrentLevel() const { return ReadInt("currentLevel"); }
void DataScript::SetCurrentLevel(int level) { WriteInt("currentLevel", level); }
int DataScript::GetCurrentId() const { return ReadInt("currentId"); }
void DataScript::SetCurrentId(int currentId) { WriteInt("currentId", currentId); }

bool DataScript::IsUnlocked(int id) const {
  return GameStore().GetString(std::to_string(id)) == kUnlocked;
}

bool DataScript::Unlock(int id) {
  int coins = GetCoin();
  int price = GetCoinToUnlock(id);
  if (coins - price < 0) return false;
  // Uses the store's own setters, which unlike SetCoin are not followed by a save here; the single
  // Save after the block covers both keys.
  GameStore().WriteAtomically([&] {
    GameStore().SetInt("coin", coins - price);
    GameStore().SetString(std::to_string(id), kUnlocked);
  });
  GameStore().Save();
  return true;
}

int DataScript::GetCoinToUnlock(int id) const {
  // The table starts at id 1, so id 38 reads index 37 and costs 50, while ids 0 and 39 get the
  // default price.
  if (id < 1 || id > static_cast<int>(kUnlockPrices.size())) return kDefaultUnlockPrice;
  return kUnlockPrices[static_cast<size_t>(id - 1)];
}

std::string DataScript::getCharacterName(int id) const { return RosterName(id); }

bool DataScript::IsSoundEnable() const {
  return !GameStore().HasKey("soundOn") || ReadInt("soundOn") == 1;
}
bool DataScript::IsMusicEnable() const {
  return !GameStore().HasKey("musicOn") || ReadInt("musicOn") == 1;
}
void DataScript::SaveSoundInfo(bool sound, bool music) {
  GameStore().SetInt("soundOn", sound ? 1 : 0);
  GameStore().SetInt("musicOn", music ? 1 : 0);
  GameStore().Save();
}

bool DataScript::GetRandomMode() const { return ReadInt("randomMode") == 1; }
// Any stored value other than 0 flips to 0, whereas GetRandomMode counts only 1 as on.
void DataScript::OnOffRandomMode() { WriteInt("randomMode", ReadInt("randomMode") == 0 ? 1 : 0); }
void DataScript::TurnOnRandomMode() { WriteInt("randomMode", 1); }
void DataScript::TurnOffRandomMode() { WriteInt("randomMode", 0); }

// Stamping today's date makes later launches on the same day return early. The flag is only set to
// 1, so days away do not pile up rewards, and an unclaimed one simply stays available.
void DataScript::ShowDailyReward() {
  if (!CheckDailyReward()) return;
  SetDailyReward();
  LocalDate today = GameClock().LocalToday();
  SetTime(today.day, today.month, today.year);
}

// The first field that differs decides: day 1 of month 2 beats day 31 of month 1 in the same year.
// If the clock is set back, no reward comes until the date passes the stored one.
bool DataScript::CheckDailyReward() const {
  LocalDate today = GameClock().LocalToday();
  if (today.year != GetYear()) return today.year > GetYear();
  if (today.month != GetMonth()) return today.month > GetMonth();
  return today.day > GetDay();
}

bool DataScript::CanGetReward() const { return ReadInt("dailyReward") != 0; }
int DataScript::GetCurrentDayReward() const { return ReadInt("currentDayReward"); }

int DataScript::GetDailyRewardCoin(int day) const {
  if (day < 1 || day > static_cast<int>(kDailyRewardCoins.size())) return 0;
  return kDailyRewardCoins[static_cast<size_t>(day - 1)];
}

// Read the amount for GetCurrentDayReward() before calling this, since afterwards it names the
// next day. The step is taken modulo 7: day 3 gives 4, and day 7 gives 0 + 1 = 1.
void DataScript::GetDailyReward() {
  GameStore().SetInt("currentDayReward", GetCurrentDayReward() % 7 + 1);
  GameStore().SetInt("dailyReward", 0);
  GameStore().Save();
}

void DataScript::SetDailyReward() { WriteInt("dailyReward", 1); }

int DataScript::GetDay() const { return ReadInt("day"); }
int DataScript::GetMonth() const { return ReadInt("month"); }
int DataScript::GetYear() const { return ReadInt("year"); }
void DataScript::SetDay(int day) { WriteInt("day", day); }
void DataScript::SetMonth(int month) { WriteInt("month", month); }
void DataScript::SetYear(int year) { WriteInt("year", year); }

void DataScript::SetTime(int day, int month, int year) {
  SetDay(day);
  SetMonth(month);
  SetYear(year);
}

}  // namespace dash::game
