#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace dash {
class Animator;
class Button;
class GameObject;
class Text;
class Toggle;
}  // namespace dash

namespace dash::game {

// The main menu: opens and closes its panels, sells kunai, health upgrades and items, pays the
// daily reward, asks before quitting on the back key and starts the tutorial and variant scenes.
class MenuScreenScript : public Behaviour {
 public:
  DASH_MESSAGES()

  Animator* menuCanvasAnimator = nullptr;
  GameObject* dailyWindown = nullptr;
  GameObject* shopWindow = nullptr;
  GameObject* combackPanel = nullptr;
  GameObject* creditPanel = nullptr;
  GameObject* quitPanel = nullptr;
  GameObject* mainShop = nullptr;
  GameObject* settingWindow = nullptr;
  GameObject* selectCharPanel = nullptr;
  GameObject* mainPanel = nullptr;
  GameObject* freeCoinPanel = nullptr;
  GameObject* freeBtn = nullptr;
  // Day d claims with element d - 1 (seven buttons).
  std::vector<Button*> dailyRewardClaimButtons;
  Button* dailyRewardButton = nullptr;
  Text* currentCoin = nullptr;
  Text* currentKunai = nullptr;
  Text* currentItemLife = nullptr;
  Text* currentItemMana = nullptr;
  static inline Ref<MenuScreenScript> Instance;
  GameObject* selectSkillPanel = nullptr;
  GameObject* stateNetworkPopup = nullptr;
  // False while a modal panel (fighter selection, daily reward, free coins) is open.
  bool canExit = true;
  int tutorialLevel = 0;
  Toggle* togleSound = nullptr;
  Toggle* togleMusic = nullptr;
  Toggle* togleMode = nullptr;
  int skarnnSence = 0;
  GameObject* tutorialTxt = nullptr;

  // Settings of this build: the store page and the social page.
  std::string storePageUrl;
  std::string fanpageUrl;
  // Shown instead of loading a scene this build does not have yet.
  GameObject* comingSoonPanel = nullptr;
  // Answers a purchase refused for want of coins, with a way to the free coins.
  GameObject* notEnoughCoinsPanel = nullptr;

  // Menu-canvas animator states that slide panels in and out.
  static constexpr const char* kOpenCredit = "OpenCredit";
  static constexpr const char* kCloseCredit = "CloseCredit";
  static constexpr const char* kOpenShop = "OpenShop";
  static constexpr const char* kCloseShop = "CloseShop";
  static constexpr const char* kOpenTutorial = "OpenTutorial";
  static constexpr const char* kCloseTutorial = "CloseTutorial";

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void TogleSound();
  void TogleMusic();
  void TogleMode();
  void OnOffMusic();
  void OnOffSound();
  void OnOffRandomMode();
  void OpenSelectCharPanel();
  void CloseSelectCharPanel();
  void OpenSettingWinDown();
  void CloseSettingWindown();
  void ShowCredit();
  void CloseCreditPanel();
  void ShowTutorial();
  void CloseTutorial();
  void OpenShop();
  void CloseShop();
  void BuyKunai();
  void BuyLife();
  void BuyHealth();
  void BuyMana();
  void UpdateCoin();
  void OpenDailyRewardWindown();
  void GetDailyReward();
  void CloseCombackPanel();
  void DisableCanExit();
  void SetCanExit();
  void Quit();
  void CancelQuit();
  void PlayTutorial();
  void ShowSelectSkillPanel();
  void CloseSelectSkillPanel();
  void PlayAsTenrixCaldor();
  void PlayAsSkarnCaldor();
  void ShowStateNetworkPopup();
  void HideStateNetworkPopup();
  void FreeCoinBtnClick();
  void CloseFreeCoinPanel();
  void Rate();
  void Like();
  void HideComingSoon();
  void ShowNotEnoughCoins();
  void CloseNotEnoughCoins();
  // From the not-enough-coins window straight to the free coins.
  void NotEnoughCoinsToFreeCoins();

  // Opens a panel by name the way its menu button does: "settings", "select", "shop", "daily",
  // "credits", "howto", "quit", "freecoins". False for an unknown name.
  bool OpenPanel(const std::string& name);
  static constexpr const char* kPanelNames[] = {"settings", "select", "shop", "daily",
                                                "credits",  "howto",  "quit", "freecoins"};

  // The scene index of the first variant of fighter 33.
  static constexpr int kTenrixCaldorScene = 34;

 private:
  void SetClaimButton(Button* button, bool on);
  void ShowQuitPanel();
  void LoadOrComingSoon(int scene);
  void RestoreCanExit();
  // The frame on which a panel handed the back key back; that press is already spent.
  uint64_t canExitRestoredFrame_ = ~uint64_t{0};
};

}  // namespace dash::game
