#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "game/art/enemy_kind_look.h"

namespace dash::game::art {

// The animation states each named kind shows, with clip lengths and looping, and NO events: the
// game adds the events its components need (AnimatorStateBuilder(controller, index).Event(...)).
class EnemyKindControllers {
 public:
  struct KindState {
    std::string name;
    float length;
    bool loop;
  };

  // Every kind: "Running" (loop 0.56 s), "Idle" (loop 1.2 s), "Attack" 0.7 s, "Stun" (loop 0.8 s),
  // "Dying" 0.9 s (blinks out at its end). Then, by kind:
  // - the walker family (kFastAttack, kStopable, kTeleport, kSandNinja, kSharkCaller): "Defend"
  //   0.45 s;
  // - the component family (kMidNinja, kDovik, kUldro, kOndrel, kVenko, kComponentBoss):
  //   "Damaged" 0.45 s;
  // - kMidNinja "Enter" 0.9 s (the drop); kSandNinja "Enter" 0.8 s, "SkillAttack" 0.8 s; kVenko
  //   "Enter" 0.8 s, "SkillAttack" 0.9 s; kSharkCaller "SkillAttack" 1.2 s (the call of a shark);
  // - kDovik, kTeleport: "Teleport" 0.5 s, "Appear" 0.5 s;
  // - kUldro: "Stop" (loop 1 s), "PrepareAttack" 0.8 s, "Rush" (loop 0.36 s); kFastAttack: "Stop"
  //   (loop 1 s), "PrepareAttack" 0.6 s;
  // - the bosses: "Dissappear" 0.6 s, and all but kComponentBoss "Enter" 1.0 s; kBoss and
  //   kVenkoBoss "BossSkill" 1.2 s; kFyrdBoss "BossSkill" 1.4 s; kAstrelBoss "Jump" 0.6 s and
  //   "RealAttack" 0.8 s; kComponentBoss "GetHit" 0.45 s and "BossSkill" 1.0 s.
  static std::vector<KindState> States(EnemyKindLook kind);
  // The state a fresh animator starts in: "Enter" for kinds with an entrance, else "Running".
  static std::string DefaultState(EnemyKindLook kind);
  // Adds the kind's states that `controller` does not have yet; sets the default only when the
  // controller has none.
  static void AddStates(AnimatorController& controller, EnemyKindLook kind);
  // A fresh controller with the kind's states and default (share it once the events are in).
  static AnimatorController Make(EnemyKindLook kind);
};

}  // namespace dash::game::art
