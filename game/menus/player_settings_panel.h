#pragma once

#include "engine/core/behaviour.h"

namespace dash {
class Slider;
class Toggle;
}  // namespace dash

namespace dash::game {

// The player's own settings in the settings window: the effects and music levels beside their
// switches, reduced motion, larger text and haptics. Each control shows PlayerSettings when the
// window opens; a change takes effect at once and is kept in the settings file (a slider's when
// it is let go).
class PlayerSettingsPanel : public Behaviour {
 public:
  Slider* effectsVolume = nullptr;
  Slider* musicVolume = nullptr;
  Toggle* reducedMotion = nullptr;
  Toggle* largeText = nullptr;
  Toggle* haptics = nullptr;

  // Wires the controls given above to the settings (the scene builder calls it once).
  void Bind();
  void OnEnable() override;

 private:
  void Keep();
  bool showing_ = false;  // the controls are being set to the settings, not by the player
};

}  // namespace dash::game
