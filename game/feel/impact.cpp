#include "game/feel/impact.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/services/haptics.h"
#include "game/art/figure_rig.h"
#include "game/data/player_settings.h"
#include "game/feel/combo_counter.h"
#include "game/feel/screen_shake.h"
#include "game/fighter/attack_script.h"

namespace dash::game {
namespace {

void Buzz(float strength, int milliseconds) {
  if (!PlayerSettings::Current().haptics) return;
  Runtime* rt = Runtime::Current();
  if (Haptics* haptics = rt ? rt->Service<Haptics>() : nullptr) {
    haptics->Pulse(strength, milliseconds);
  }
}

void Shake(float strength, float seconds) {
  if (ScreenShake* shake = ScreenShake::instance.get()) shake->Shake(strength, seconds);
}

// The figures drawn on the object itself, or else the first one under it (an assembled enemy).
void HoldFigures(GameObject& object, float seconds) {
  std::vector<art::FigureRig*> rigs = object.GetComponents<art::FigureRig>();
  if (rigs.empty()) {
    if (auto* below = object.GetComponentInChildren<art::FigureRig>()) rigs.push_back(below);
  }
  for (art::FigureRig* rig : rigs) rig->HoldPose(seconds);
}

// The struck figure and the fighter who struck it.
void HoldKill(GameObject& enemy, float seconds) {
  HoldFigures(enemy, seconds);
  if (AttackScript* fighter = AttackScript::Instance.get()) {
    HoldFigures(fighter->gameObject(), seconds);
  }
}

}  // namespace

void Impact::Struck(GameObject& enemy, Blow blow) {
  if (ComboCounter* combo = ComboCounter::instance.get()) combo->Hit();
  Buzz(0.35f, 30);
  // A blow that did not kill (a boss's health, a guard) holds nothing.
  if (enemy.CompareTag("Enemy")) return;
  HoldKill(enemy, blow == Blow::kTechnique ? kTechniqueHold : kStrikeHold);
}

void Impact::BossFinished(GameObject& boss) {
  HoldKill(boss, kBossHold);
  Shake(0.32f, 0.55f);
  Buzz(0.8f, 160);
}

void Impact::Explosion() { Shake(0.14f, 0.3f); }

void Impact::FighterHurt() {
  if (ComboCounter* combo = ComboCounter::instance.get()) combo->End("hurt");
  Shake(0.2f, 0.35f);
  Buzz(0.9f, 220);
}

void Impact::Missed() {
  if (ComboCounter* combo = ComboCounter::instance.get()) combo->End("miss");
}

}  // namespace dash::game
