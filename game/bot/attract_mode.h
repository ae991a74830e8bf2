#pragma once

#include <memory>

#include "engine/core/runtime_system.h"

namespace dash {
class KeyValueStore;
class Runtime;
}  // namespace dash

namespace dash::game {

class BotPlayer;

// Shows the game off when the main menu is left alone: after kIdleSeconds without a tap or a
// key there, the bot plays a run with a fighter the player owns, under a "tap to play" banner,
// until any tap, key or pad button brings the menu back at once. The demo plays on an overlay of
// the save, so nothing it earns, spends or sets ever reaches the player's own progress.
class AttractMode : public RuntimeSystem {
 public:
  static constexpr float kIdleSeconds = 30;

  explicit AttractMode(Runtime& runtime);
  ~AttractMode() override;

  // Switched on by the app for a player's own sessions (not for bot runs, recordings, replays).
  void Enable() { enabled_ = true; }
  bool playing() const { return phase_ == Phase::kPlaying; }
  // The fighter of the demo in play (or last played).
  int fighterId() const { return fighterId_; }

  void PreUpdate() override;
  void AfterRender() override;
  void OnSceneUnloaded() override;

 private:
  enum class Phase { kWatching, kStarting, kPlaying, kLeaving };
  void StartDemo();
  void ShowBanner();

  Runtime& runtime_;
  bool enabled_ = false;
  Phase phase_ = Phase::kWatching;
  float idleSeconds_ = 0;
  int fighterId_ = -1;
  std::unique_ptr<BotPlayer> bot_;
  // Whether the bot tapped after the last frame: that tap, not the player's, comes down next.
  bool botTapped_ = false;
  std::shared_ptr<KeyValueStore> save_;
  // The run's memory-only counters on the store object, put back with the save.
  int savedScore_ = 0, savedCoin_ = 0;
};

// Installs the attract mode on the main menu of a player's session.
void InstallAttractMode(Runtime& runtime);

}  // namespace dash::game
