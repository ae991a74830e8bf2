/*
 * Runs the main menu: button messages arrive by name through the table and lead to methods that
 * switch panels, buy through DataScript, pay the daily reward or load scenes. Some panels are
 * switched with SetActive, while the shop, credits and tutorial pages are opened by playing states
 * on the canvas animator. canExit is shared by the modal panels and decides whether the back key
 * may bring up the quit panel. Coins and item counts live in DataScript, and the labels are
 * rewritten from it after a change.
 */
#include "game/menus/menu_screen_script.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/data/data_script.h"
#include "game/menus/daily_reward_script.h"
#include "game/menus/upgrade_health.h"
#include "game/services/admob_manager.h"
#include "game/services/event_trace.h"
#include "game/services/platform.h"
#include "game/sound/sound_manager.h"

namespace dash::game {
namespace {

// Holds 0 until PlayTutorial stores 1; from then on Awake hides tutorialTxt.
constexpr const char* kHasPlayTutorial = "hasPlayTutorial";

void Click() {
  if (SoundManager::Instance) SoundManager::Instance->MakeClickSound();
}

// Scene references may be left unset: a null object is skipped, so the callers below need no
// checks of their own.
void Show(GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

void Write(Text* t, int value) {
  if (t) t->text = std::to_string(value);
}

// An object without an Animator is left as it is.
void SetAnimatorOn(GameObject& o, bool on) {
  if (Animator* a = o.GetComponent<Animator>()) a->set_enabled(on);
}

}  // namespace

const MessageTable& MenuScreenScript::Messages() {
  using M = MenuScreenScript;
  // Built once, on the first call, and chained to the base table. The strings are what senders
  // use, so renaming a method must leave its string alone. The not-enough-coins methods and
  // OpenPanel have no entry here and are reached by direct calls.
  static const MessageTable table = MessageTable::Of<M>(
      &Behaviour::Messages(), {{"TogleSound", &M::TogleSound},
                               {"TogleMusic", &M::TogleMusic},
                               {"TogleMode", &M::TogleMode},
                               {"OnOffMusic", &M::OnOffMusic},
                               {"OnOffSound", &M::OnOffSound},
                               {"OnOffRandomMode", &M::OnOffRandomMode},
                               {"OpenSelectCharPanel", &M::OpenSelectCharPanel},
                               {"CloseSelectCharPanel", &M::CloseSelectCharPanel},
                               {"OpenSettingWinDown", &M::OpenSettingWinDown},
                               {"CloseSettingWindown", &M::CloseSettingWindown},
                               {"ShowCredit", &M::ShowCredit},
                               {"CloseCreditPanel", &M::CloseCreditPanel},
                               {"ShowTutorial", &M::ShowTutorial},
                               {"CloseTutorial", &M::CloseTutorial},
                               {"OpenShop", &M::OpenShop},
                               {"CloseShop", &M::CloseShop},
                               {"BuyKunai", &M::BuyKunai},
                               {"BuyLife", &M::BuyLife},
                               {"BuyHealth", &M::BuyHealth},
                               {"BuyMana", &M::BuyMana},
                               {"UpdateCoin", &M::UpdateCoin},
                               {"OpenDailyRewardWindown", &M::OpenDailyRewardWindown},
                               {"GetDailyReward", &M::GetDailyReward},
                               {"CloseCombackPanel", &M::CloseCombackPanel},
                               {"DisableCanExit", &M::DisableCanExit},
                               {"SetCanExit", &M::SetCanExit},
                               {"Quit", &M::Quit},
                               {"CancelQuit", &M::CancelQuit},
                               {"PlayTutorial", &M::PlayTutorial},
                               {"ShowSelectSkillPanel", &M::ShowSelectSkillPanel},
                               {"CloseSelectSkillPanel", &M::CloseSelectSkillPanel},
                               {"PlayAsTenrixCaldor", &M::PlayAsTenrixCaldor},
                               {"PlayAsSkarnCaldor", &M::PlayAsSkarnCaldor},
                               {"ShowStateNetworkPopup", &M::ShowStateNetworkPopup},
                               {"HideStateNetworkPopup", &M::HideStateNetworkPopup},
                               {"FreeCoinBtnClick", &M::FreeCoinBtnClick},
                               {"CloseFreeCoinPanel", &M::CloseFreeCoinPanel},
                               {"Rate", &M::Rate},
                               {"Like", &M::Like},
                               {"HideComingSoon", &M::HideComingSoon}});
  return table;
}

void MenuScreenScript::Awake() {
  // Set in Awake so that other objects can find the menu by the time their Start runs.
  Instance = Ref<MenuScreenScript>(this);
  if (DataScript* data = DataScript::Instance.get()) {
    // The toggles start on in the scene; each follows the stored setting from here.
    if (togleSound && !data->IsSoundEnable()) togleSound->SetIsOn(false);
    if (togleMusic && !data->IsMusicEnable()) togleMusic->SetIsOn(false);
    if (togleMode && !data->GetRandomMode()) togleMode->SetIsOn(false);
  }
  KeyValueStore& store = GameStore();
  // The first launch writes an explicit 0 and commits it, so the key exists for later reads.
  if (!store.HasKey(kHasPlayTutorial)) {
    store.SetInt(kHasPlayTutorial, 0);
    store.Save();
  }
  if (store.GetInt(kHasPlayTutorial) == 1) Show(tutorialTxt, false);
}

// Prepares the daily reward and the item counters. Without a DataScript the reward counts as
// unavailable, which turns the daily button and its animation off.
void MenuScreenScript::Start() {
  DataScript* data = DataScript::Instance.get();
  DailyRewardScript* rewardScript =
      dailyRewardButton ? dailyRewardButton->GetComponent<DailyRewardScript>() : nullptr;
  bool available = data && data->CanGetReward();
  if (available) {
    int day = data->GetCurrentDayReward();
    // Guards the index: with seven buttons, day 7 uses element 6, while day 0 or day 8 lights
    // none.
    if (day >= 1 && day <= static_cast<int>(dailyRewardClaimButtons.size())) {
      SetClaimButton(dailyRewardClaimButtons[static_cast<size_t>(day - 1)], true);
    }
  }
  // Written in both cases, so the state saved in the scene does not matter.
  if (dailyRewardButton) dailyRewardButton->interactable = available;
  if (rewardScript) {
    if (available) {
      rewardScript->EnableAnimator();
    } else {
      rewardScript->DisableAnimator();
    }
  }
  if (data) {
    Write(currentItemLife, data->GetNumItemHealth());
    Write(currentItemMana, data->GetNumItemMana());
  }
  if (AdmobManager::Instance) AdmobManager::Instance->ShowBanner();
}

void MenuScreenScript::Update() {
  if (!runtime().input().GetKeyDown(Key::Escape)) return;
  // A panel that closed itself on this very press has used it up.
  if (!canExit || canExitRestoredFrame_ == runtime().frameCount()) return;
  ShowQuitPanel();
}

void MenuScreenScript::OnDestroy() {
  // Clears the reference just when it still points here; a newer menu that has already taken
  // Instance keeps it.
  if (Instance.get() == this) Instance = Ref<MenuScreenScript>();
}

// The sliding panels are deactivated as well, since they stay active while off screen. CancelQuit
// switches the same set back, so a panel added to one list belongs in the other.
void MenuScreenScript::ShowQuitPanel() {
  Show(quitPanel, true);
  Show(mainPanel, false);
  Show(shopWindow, false);
  Show(creditPanel, false);
  Show(mainShop, false);
  EventTrace::Emit("menu_panel", {{"panel", "quit"}});
}

// Lets the back key work again from the next frame. If a panel closes on frame 120, an Escape seen
// by Update on frame 120 is ignored and one on frame 121 opens the quit panel. This holds in
// either order: had Update run before the panel closed, canExit would still have been false.
void MenuScreenScript::RestoreCanExit() {
  canExit = true;
  canExitRestoredFrame_ = runtime().frameCount();
}

// Keeps the button's animation in step with whether it can be pressed.
void MenuScreenScript::SetClaimButton(Button* button, bool on) {
  if (!button) return;
  button->interactable = on;
  SetAnimatorOn(button->gameObject(), on);
}

// Applies the state the toggle now shows instead of flipping a stored one, so a repeated call with
// the same state asks for the same result.
void MenuScreenScript::TogleSound() {
  SoundManager* sound = SoundManager::Instance.get();
  if (!sound || !togleSound) return;
  if (togleSound->isOn()) {
    sound->TurnOnSound();
  } else {
    sound->TurnOffSound();
  }
}

void MenuScreenScript::TogleMusic() {
  SoundManager* sound = SoundManager::Instance.get();
  if (!sound || !togleMusic) return;
  if (!togleMusic->isOn()) {
    sound->TurnOffMusic();
  } else {
    // Turning the music on clicks; turning it off is silent.
    Click();
    sound->TurnOnMusic();
  }
}

void MenuScreenScript::TogleMode() {
  DataScript* data = DataScript::Instance.get();
  if (!data || !togleMode) return;
  if (!togleMode->isOn()) {
    data->TurnOffRandomMode();
  } else {
    data->TurnOnRandomMode();
    Click();
  }
}

void MenuScreenScript::OnOffMusic() {
  if (SoundManager::Instance) SoundManager::Instance->OnOffMusic();
}

void MenuScreenScript::OnOffSound() {
  if (SoundManager::Instance) SoundManager::Instance->OnOffSound();
}

void MenuScreenScript::OnOffRandomMode() {
  if (DataScript::Instance) DataScript::Instance->OnOffRandomMode();
}

// Blocks the back key until CloseSelectCharPanel restores it; opening and closing have to stay
// paired.
void MenuScreenScript::OpenSelectCharPanel() {
  Click();
  Show(selectCharPanel, true);
  canExit = false;
  EventTrace::Emit("menu_panel", {{"panel", "select"}});
}

void MenuScreenScript::CloseSelectCharPanel() {
  Show(selectCharPanel, false);
  RestoreCanExit();
}

// Leaves canExit as it was, unlike the fighter selection, so the back key can still ask to quit
// from here.
void MenuScreenScript::OpenSettingWinDown() {
  Click();
  Show(settingWindow, true);
  Show(mainPanel, false);
  EventTrace::Emit("menu_panel", {{"panel", "settings"}});
}

void MenuScreenScript::CloseSettingWindown() {
  Click();
  Show(settingWindow, false);
  Show(mainPanel, true);
}

void MenuScreenScript::ShowCredit() {
  // PanelSlide compares the canvas animator's current state with its own openState and closeState,
  // so these state names must match the strings set on the panels.
  if (menuCanvasAnimator) menuCanvasAnimator->Play(kOpenCredit);
}

void MenuScreenScript::CloseCreditPanel() {
  Click();
  if (menuCanvasAnimator) menuCanvasAnimator->Play(kCloseCredit);
}

void MenuScreenScript::ShowTutorial() {
  Click();
  if (menuCanvasAnimator) menuCanvasAnimator->Play(kOpenTutorial);
}

void MenuScreenScript::CloseTutorial() {
  Click();
  if (menuCanvasAnimator) menuCanvasAnimator->Play(kCloseTutorial);
}

void MenuScreenScript::OpenShop() {
  Click();
  // The labels are refreshed before the slide starts, so the shop does not come in with counts
  // from an earlier visit.
  if (DataScript* data = DataScript::Instance.get()) {
    Write(currentCoin, data->GetCoin());
    Write(currentKunai, data->GetKunai());
    Write(currentItemLife, data->GetNumItemHealth());
    Write(currentItemMana, data->GetNumItemMana());
  }
  // Moves the shop into view without activating it, which relies on shopWindow being active
  // already.
  if (menuCanvasAnimator) menuCanvasAnimator->Play(kOpenShop);
  EventTrace::Emit("menu_panel", {{"panel", "shop"}});
}

void MenuScreenScript::CloseShop() {
  Click();
  if (menuCanvasAnimator) menuCanvasAnimator->Play(kCloseShop);
}

// Takes no coins itself, unlike BuyLife: it checks the price to choose between buying and a plain
// click, then rereads both counters from DataScript.
void MenuScreenScript::BuyKunai() {
  DataScript* data = DataScript::Instance.get();
  if (!data) return;
  // Having exactly the price is enough.
  bool bought = data->GetCoin() >= DataScript::kunaiPrice;
  if (bought) {
    data->BuyKunai();
    if (SoundManager::Instance) SoundManager::Instance->MakeKunaiSound();
  } else {
    Click();
  }
  Write(currentCoin, data->GetCoin());
  Write(currentKunai, data->GetKunai());
  EventTrace::Emit("shop_purchase",
                   {{"item", "kunai"}, {"bought", bought}, {"coins", data->GetCoin()}});
}

// Sells the next health level. With 500 coins and a price of 300 the level rises and 200 coins
// remain; with 200 coins, or a price of 0, nothing changes and a click sounds.
void MenuScreenScript::BuyLife() {
  DataScript* data = DataScript::Instance.get();
  if (!data) return;
  // Both values are read before the upgrade, because the price depends on the health level that
  // BuyUpgradeHealth changes.
  int coins = data->GetCoin();
  int price = data->GetLifePrice();
  // No price means the health level is already at its top.
  bool bought = price > 0 && coins >= price;
  if (bought) {
    if (SoundManager::Instance) SoundManager::Instance->MakeHealthSound();
    // The upgrade and its price in one commit: a crash between them must not give it free.
    GameStore().WriteAtomically([&] {
      data->BuyUpgradeHealth();
      data->SetCoin(coins - price);
    });
    // The next level has its own price and picture, so the display is redrawn after the commit.
    if (UpgradeHealth* display = UpgradeHealth::Instance.get()) {
      display->SetPrice();
      display->SetSprite();
    }
  } else {
    Click();
  }
  // Runs for a refused purchase too, as does the trace, whose "bought" field tells the two apart.
  Write(currentCoin, data->GetCoin());
  EventTrace::Emit("shop_purchase",
                   {{"item", "health_upgrade"}, {"bought", bought}, {"coins", data->GetCoin()}});
}

void MenuScreenScript::BuyHealth() {
  DataScript* data = DataScript::Instance.get();
  if (!data) return;
  // The decision to sell is left to DataScript; rereading the count shows whatever came of it.
  data->BuyItemHealth();
  Write(currentItemLife, data->GetNumItemHealth());
}

void MenuScreenScript::BuyMana() {
  DataScript* data = DataScript::Instance.get();
  if (!data) return;
  data->BuyItemMana();
  Write(currentItemMana, data->GetNumItemMana());
}

// Lets code that changes the coins elsewhere bring the shop's label up to date.
void MenuScreenScript::UpdateCoin() {
  if (DataScript::Instance) Write(currentCoin, DataScript::Instance->GetCoin());
}

// Starts a chain that ends in CloseCombackPanel: the main panel stays hidden and the back key
// blocked through the claim and the panel that follows it.
void MenuScreenScript::OpenDailyRewardWindown() {
  Click();
  Show(dailyWindown, true);
  Show(mainPanel, false);
  canExit = false;
  EventTrace::Emit("menu_panel", {{"panel", "daily"}});
}

// Pays the current day's coins, moves the reward on and swaps the daily window for combackPanel.
void MenuScreenScript::GetDailyReward() {
  DataScript* data = DataScript::Instance.get();
  if (!data) return;
  if (SoundManager::Instance) SoundManager::Instance->MakeCongratuationSound();
  // Read before the commit below, which moves to the next day; read afterwards, the button, the
  // amount and the trace would belong to the wrong day.
  int day = data->GetCurrentDayReward();
  if (day >= 1 && day <= static_cast<int>(dailyRewardClaimButtons.size())) {
    SetClaimButton(dailyRewardClaimButtons[static_cast<size_t>(day - 1)], false);
  }
  // Start sets this state just once per menu load, so the claim has to switch the button and its
  // animation off itself.
  if (dailyRewardButton) {
    dailyRewardButton->interactable = false;
    if (auto* script = dailyRewardButton->GetComponent<DailyRewardScript>()) {
      script->DisableAnimator();
    }
  }
  int coins = data->GetDailyRewardCoin(day);
  // The coins and the step to the next day in one commit: a crash between them must not let
  // the day be claimed again.
  GameStore().WriteAtomically([&] {
    data->AddCoin(coins);
    data->GetDailyReward();
  });
  Show(dailyWindown, false);
  // mainPanel and canExit are left alone here, because CloseCombackPanel restores both.
  Show(combackPanel, true);
  EventTrace::Emit("daily_reward_claimed", {{"day", day}, {"coins", coins}});
}

void MenuScreenScript::CloseCombackPanel() {
  Click();
  Show(combackPanel, false);
  Show(mainPanel, true);
  RestoreCanExit();
}

// canExit is one flag, not a count: with two blocking panels open, the first to close gives the
// back key back.
void MenuScreenScript::DisableCanExit() { canExit = false; }

// Goes through RestoreCanExit so that a panel closed from outside this class also uses up its
// Escape press.
void MenuScreenScript::SetCanExit() { RestoreCanExit(); }

void MenuScreenScript::Quit() {
  // The banner Start asked for is taken down before the application is told to quit.
  if (AdmobManager::Instance) AdmobManager::Instance->DestroyBanner();
  EventTrace::Emit("app_quit");
  runtime().Quit();
}

// Makes the panels ShowQuitPanel deactivated active again. For the sliding ones this does not open
// them; their place on screen is decided by PanelSlide.
void MenuScreenScript::CancelQuit() {
  Show(quitPanel, false);
  Show(mainPanel, true);
  Show(shopWindow, true);
  Show(creditPanel, true);
  Show(mainShop, true);
}

void MenuScreenScript::PlayTutorial() {
  // Stored before the scene check, so reading the how-to-play page also counts as having played
  // the tutorial.
  GameStore().SetInt(kHasPlayTutorial, 1);
  GameStore().Save();
  // Until the tutorial scene is built, its entry shows the how-to-play page instead.
  if (!runtime().scenes().Has(tutorialLevel)) {
    ShowTutorial();
    return;
  }
  runtime().LoadScene(tutorialLevel);
}

void MenuScreenScript::ShowSelectSkillPanel() { Show(selectSkillPanel, true); }

void MenuScreenScript::CloseSelectSkillPanel() {
  Click();
  Show(selectSkillPanel, false);
}

void MenuScreenScript::PlayAsTenrixCaldor() {
  Click();
  LoadOrComingSoon(kTenrixCaldorScene);
}

void MenuScreenScript::PlayAsSkarnCaldor() {
  Click();
  // This index comes from the scene's settings, while the other variant uses a constant.
  LoadOrComingSoon(skarnnSence);
}

// Asks whether the scene exists before loading it. If scene 34 is absent, the menu stays up,
// comingSoonPanel appears and the trace records 34.
void MenuScreenScript::LoadOrComingSoon(int scene) {
  if (runtime().scenes().Has(scene)) {
    runtime().LoadScene(scene);
    return;
  }
  Show(comingSoonPanel, true);
  EventTrace::Emit("scene_missing", {{"scene", scene}});
}

void MenuScreenScript::HideComingSoon() {
  Click();
  Show(comingSoonPanel, false);
}

// Leaves canExit untouched, so this window does not block the back key by itself.
void MenuScreenScript::ShowNotEnoughCoins() {
  Show(notEnoughCoinsPanel, true);
  EventTrace::Emit("menu_panel", {{"panel", "notenoughcoins"}});
}

void MenuScreenScript::CloseNotEnoughCoins() {
  Click();
  Show(notEnoughCoinsPanel, false);
}

// The window is closed first so that it does not stay over the free coins panel.
void MenuScreenScript::NotEnoughCoinsToFreeCoins() {
  Show(notEnoughCoinsPanel, false);
  FreeCoinBtnClick();
}

void MenuScreenScript::ShowStateNetworkPopup() { Show(stateNetworkPopup, true); }

void MenuScreenScript::HideStateNetworkPopup() {
  Click();
  Show(stateNetworkPopup, false);
}

// Hides the button and the shop entry that CloseFreeCoinPanel later brings back; the two methods
// have to mirror each other.
void MenuScreenScript::FreeCoinBtnClick() {
  Show(freeCoinPanel, true);
  Show(freeBtn, false);
  Show(mainShop, false);
  canExit = false;
  EventTrace::Emit("menu_panel", {{"panel", "freecoins"}});
}

void MenuScreenScript::CloseFreeCoinPanel() {
  Show(freeCoinPanel, false);
  Show(freeBtn, true);
  Show(mainShop, true);
  // Goes through RestoreCanExit, so an Escape that closed this panel does not also open the quit
  // panel.
  RestoreCanExit();
  Click();
}

void MenuScreenScript::Rate() {
  // Without an opener the press does nothing.
  if (AddressOpener* opener = GameOpener()) opener->Open(storePageUrl);
}

void MenuScreenScript::Like() {
  if (AddressOpener* opener = GameOpener()) opener->Open(fanpageUrl);
}

// Calls the same methods as the buttons, so sounds and traces match a real press. An unknown name
// changes nothing. A new name has to be added both here and to kPanelNames.
bool MenuScreenScript::OpenPanel(const std::string& name) {
  if (name == "settings") {
    OpenSettingWinDown();
  } else if (name == "select") {
    OpenSelectCharPanel();
  } else if (name == "shop") {
    OpenShop();
  } else if (name == "daily") {
    OpenDailyRewardWindown();
  } else if (name == "credits") {
    ShowCredit();
  } else if (name == "howto") {
    ShowTutorial();
  } else if (name == "quit") {
    // Skips the canExit test that Update makes for the back key.
    ShowQuitPanel();
  } else if (name == "freecoins") {
    FreeCoinBtnClick();
  } else {
    return false;
  }
  return true;
}

}  // namespace dash::game
