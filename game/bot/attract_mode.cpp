/*
 * Runs an unattended demo as a cycle of four phases: watching, starting, playing, leaving.
 * PreUpdate reads the input and only asks for a scene change; OnSceneUnloaded then swaps the save
 * store, the counters and the bot while no scene is using them, and moves the phase on.
 * AfterRender lets the bot act once a frame during play. Its taps arrive through the same input as
 * the player's, so botTapped_ carries word of them to the next PreUpdate.
 */
#include "game/bot/attract_mode.h"

#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/store/overlay_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/art/ui_style.h"
#include "game/bot/bot_player.h"
#include "game/data/data_script.h"
#include "game/menus/menu_screen_script.h"
#include "game/scenes/fighter_catalogue.h"
#include "game/scenes/game_scenes.h"
#include "game/services/platform.h"

namespace dash::game {
namespace {
constexpr const char* kBannerName = "AttractBanner";

}  // namespace

AttractMode::AttractMode(Runtime& runtime) : runtime_(runtime) {}
// Defined here because the header only forward-declares BotPlayer, and unique_ptr needs the
// complete type to delete it.
AttractMode::~AttractMode() = default;

void AttractMode::PreUpdate() {
  if (!enabled_) return;
  const Input& input = runtime_.input();
  switch (phase_) {
    case Phase::kWatching: {
      const bool onMenu =
          runtime_.activeSceneIndex() == kMenuScene && MenuScreenScript::Instance.get();
      // A held or just released button also counts as activity, so a long press keeps the idle
      // time at zero.
      if (!onMenu || input.anyPressThisFrame() || input.GetMouseButton(0) ||
          input.GetMouseButtonUp(0)) {
        idleSeconds_ = 0;
        return;
      }
      // Unscaled time keeps the wait the same length whatever the time scale is.
      idleSeconds_ += Time::unscaledDeltaTime();
      if (idleSeconds_ >= kIdleSeconds) StartDemo();
      return;
    }
    case Phase::kPlaying: {
      // If the bot's tap count went from 12 to 13 after the last frame, this press is taken as its
      // own and the demo goes on.
      const bool playerTapped = input.GetMouseButtonDown(0) && !botTapped_;
      if (!playerTapped && !input.anyPressThisFrame()) return;
      phase_ = Phase::kLeaving;
      runtime_.LoadScene(kMenuScene);
      return;
    }
    // A scene load is already under way; ignoring input here keeps a second one from being
    // requested.
    case Phase::kStarting:
    case Phase::kLeaving:
      return;
  }
}

void AttractMode::StartDemo() {
  std::vector<int> owned;
  for (const FighterDescription& f : FighterCatalogue()) {
    if (f.variant == 0 && DataScript::Instance && DataScript::Instance->IsUnlocked(f.id)) {
      owned.push_back(f.id);
    }
  }
  // With no base variant unlocked, or no DataScript to ask, the demo uses fighter 0.
  fighterId_ =
      owned.empty()
          ? 0
          : owned[static_cast<size_t>(GameRandom().Range(0, static_cast<int>(owned.size())))];
  // Set before the load is requested, because OnSceneUnloaded chooses its branch by the phase.
  phase_ = Phase::kStarting;
  runtime_.LoadScene(FighterSceneIndex(fighterId_));
}

// Between the old scene's end and the new one's build: the demo's scene is built on the overlay
// and the menu on the player's own save again.
void AttractMode::OnSceneUnloaded() {
  // An unload while playing matches neither branch, so a replay inside the demo keeps the same
  // overlay, bot and saved counters.
  if (phase_ == Phase::kStarting) {
    // The real store must be fetched before the overlay takes its place; save_ is what gets put
    // back on leaving.
    save_ = runtime_.SharedService<KeyValueStore>();
    runtime_.SetService<KeyValueStore>(std::make_shared<OverlayStore>(save_));
    if (DataScript* data = DataScript::Instance.get()) {
      savedScore_ = data->currentScore;
      savedCoin_ = data->currentCoin;
    }
    bot_ = std::make_unique<BotPlayer>();
    botTapped_ = false;
    phase_ = Phase::kPlaying;
  } else if (phase_ == Phase::kLeaving) {
    runtime_.SetService<KeyValueStore>(save_);
    save_.reset();
    if (DataScript* data = DataScript::Instance.get()) {
      data->currentScore = savedScore_;
      data->currentCoin = savedCoin_;
    }
    // A demo left in a technique's slow motion or a pause must not leave the menu slowed.
    Time::SetTimeScale(1);
    bot_.reset();
    idleSeconds_ = 0;
    phase_ = Phase::kWatching;
  }
}

void AttractMode::AfterRender() {
  if (phase_ != Phase::kPlaying || !bot_) return;
  ShowBanner();
  const int taps = bot_->stats().taps;
  bot_->Think(runtime_);
  // Compares the counts around Think, so a frame in which the bot only waits leaves the flag false
  // and the next press counts as the player's.
  botTapped_ = bot_->stats().taps != taps;
}

// The banner belongs to the demo's scene: a replay of the run builds the scene anew, and the
// banner with it.
void AttractMode::ShowBanner() {
  // Runs after every rendered demo frame, so the lookup by name is what keeps the scene to one
  // banner.
  if (runtime_.Find(kBannerName)) return;
  GameObject& banner = runtime_.CreateObject(kBannerName);
  banner.AddComponent<Canvas>().sortingOrder = 60;
  banner.AddComponent<RectTransform>();
  GameObject& strip = runtime_.CreateObject("AttractBannerStrip", &banner.transform());
  strip.AddComponent<RectTransform>().Anchor({0.5f, 0.72f}).Size({520, 80});
  Image& back = strip.AddComponent<Image>();
  back.color = Color::Black().WithAlpha(0.55f);
  // Keeps the dark backing from catching taps meant for the game beneath it.
  back.raycastTarget = false;
  GameObject& words = runtime_.CreateObject("AttractBannerText", &strip.transform());
  words.AddComponent<RectTransform>().Stretch();
  Text& text = words.AddComponent<Text>("tap to play", 44);
  text.bold = true;
  text.color = art::UiStyle::kGold;
  text.outline = art::UiStyle::kInk;
}

// Until Enable is called PreUpdate returns at once, so the phase stays at watching and the other
// callbacks do nothing.
void InstallAttractMode(Runtime& runtime) { runtime.System<AttractMode>().Enable(); }

}  // namespace dash::game
