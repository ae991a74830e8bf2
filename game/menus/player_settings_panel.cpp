/*
 * Ties the settings controls to PlayerSettings::Current() in both directions. Bind adds listeners
 * that write changes into the settings, and OnEnable copies the settings into the controls. Saving
 * goes through Keep, which showing_ holds back during that copy.
 */
#include "game/menus/player_settings_panel.h"

#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "game/data/player_settings.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

// A second call would add every listener again. The listeners hold references to the settings and
// this panel, so both must outlive them.
void PlayerSettingsPanel::Bind() {
  PlayerSettings& s = PlayerSettings::Current();
  if (effectsVolume) {
    effectsVolume->AddListener([&s](float v) { s.effectsVolume = v; });
    // A click at the new level, so the player hears what was chosen.
    effectsVolume->onChangeEnded.push_back([this](float) {
      Keep();
      if (SoundManager::Instance) SoundManager::Instance->MakeClickSound();
    });
  }
  if (musicVolume) {
    musicVolume->AddListener([&s](float v) {
      s.musicVolume = v;
      // Runs at each step of a drag, so playing music follows the slider before anything is saved.
      if (SoundManager::Instance) SoundManager::Instance->ApplyMusicVolume();
    });
    musicVolume->onChangeEnded.push_back([this](float) { Keep(); });
  }
  if (reducedMotion) {
    reducedMotion->AddListener([this, &s](bool on) {
      s.reducedMotion = on;
      Keep();
    });
  }
  if (largeText) {
    largeText->AddListener([this, &s](bool on) {
      s.largeText = on;
      PlayerSettings::ApplyTextSize(runtime());
      Keep();
    });
  }
  if (haptics) {
    haptics->AddListener([this, &s](bool on) {
      s.haptics = on;
      Keep();
    });
  }
}

void PlayerSettingsPanel::OnEnable() {
  const PlayerSettings& s = PlayerSettings::Current();
  if (effectsVolume) effectsVolume->SetValueWithoutNotify(s.effectsVolume);
  if (musicVolume) musicVolume->SetValueWithoutNotify(s.musicVolume);
  // Through the listeners, so each switch shows its face; showing them writes nothing.
  showing_ = true;
  if (reducedMotion) reducedMotion->SetIsOn(s.reducedMotion);
  if (largeText) largeText->SetIsOn(s.largeText);
  if (haptics) haptics->SetIsOn(s.haptics);
  // Must follow the last SetIsOn; left true, it would stop the player's changes from being saved.
  showing_ = false;
}

void PlayerSettingsPanel::Keep() {
  if (!showing_) PlayerSettings::Save(runtime());
}

}  // namespace dash::game
