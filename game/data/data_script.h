#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace dash::game {

// The one reader and writer of the player's saved data (coins, kunai, lives, upgrades, items,
// best score, settings, daily reward). Lives for the whole app; every setter saves at once.
class DataScript : public Behaviour {
 public:
  DASH_MESSAGES()

  static constexpr int kunaiPrice = 150;  // coins for one pack of 10 kunai
  static constexpr int lifePrice = 200;   // coins for one life
  static constexpr int itemPrice = 200;   // coins for one health or mana item

  static inline Ref<DataScript> Instance;

  // The score carried over a reload of the game scene; memory only, 0 at each launch.
  int currentScore = 0;
  // The highest health level; the upgrade prices end at the step from 5 to 6.
  int maxHealth = 6;
  // The most health items, and the most mana items, the shop sells up to.
  int maxNumItem = 5;
  // A run's coin counter kept on the store object; the result screen's replay clears it.
  int currentCoin = 0;

  void Awake() override;
  void Start() override;

  int GetCoin() const;
  void SetCoin(int coin);
  void AddCoin(int coin);

  int GetKunai() const;
  void SetKunai(int kunai);
  void BuyKunai();

  int GetLife() const;
  void SetLife(int life);
  void AddLife(int life);
  void BuyLife();

  int GetHealth() const;
  void SaveHealth(int currentHealth);
  // Raises the level by one; the caller checks and takes the price.
  void BuyUpgradeHealth();
  // The price of the next health upgrade, or -1 when none is sold at the stored level.
  int GetLifePrice() const;

  int GetNumItemHealth() const;
  void SaveItemHealth(int num);
  void BuyItemHealth();
  int GetNumItemMana() const;
  void SaveItemMana(int num);
  void BuyItemMana();

  int GetHighScore() const;
  // Stores newScore only when it beats the stored best.
  void SetHighScore(int newScore);

  int GetCurrentScore() const { return currentScore; }
  void SetCurrentScore(int score) { currentScore = score; }

  int GetCurrentLevel() const;
  void SetCurrentLevel(int level);
  int GetCurrentId() const;
  void SetCurrentId(int currentId);

  // Fighter roster: unlock keys "0".."39" hold "Unlocked" or "Lock"; only the exact word
  // "Unlocked" counts.
  bool IsUnlocked(int id) const;
  // Takes the price from the stored coins and stores the key; false (nothing changed) when the
  // coins are short. Charges again for an id that is already unlocked: callers offer it only for
  // locked fighters.
  bool Unlock(int id);
  // Coins to unlock `id`; 30000 for an id outside 1..38.
  int GetCoinToUnlock(int id) const;
  // Display name of `id`; "Unlocked" for an id outside 1..34.
  std::string getCharacterName(int id) const;

  // True when the key is missing (an erased store), else whether it is 1.
  bool IsSoundEnable() const;
  bool IsMusicEnable() const;
  void SaveSoundInfo(bool sound, bool music);

  bool GetRandomMode() const;
  void OnOffRandomMode();
  void TurnOnRandomMode();
  void TurnOffRandomMode();

  // Daily reward: made available once per calendar day, at launch.
  void ShowDailyReward();
  // Whether today's local date is later than the stored one (year, then month, then day).
  bool CheckDailyReward() const;
  bool CanGetReward() const;
  int GetCurrentDayReward() const;
  // Coins for ladder day 1..7; 0 for any other day.
  int GetDailyRewardCoin(int day) const;
  // Moves the ladder to the next day (7 -> 1) and clears the flag; pays nothing itself.
  void GetDailyReward();
  void SetDailyReward();
  int GetDay() const;
  int GetMonth() const;
  int GetYear() const;
  void SetDay(int day);
  void SetMonth(int month);
  void SetYear(int year);
  void SetTime(int day, int month, int year);

 private:
  void BuyItem(const char* key);
  void WriteFirstRunDefaults();
  void ClampDamagedCounts();
};

}  // namespace dash::game
