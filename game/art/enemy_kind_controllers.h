#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "game/art/enemy_kind_look.h"

namespace dash::game::art {

// The animation states each named kind shows, with clip lengths and looping,
// and NO events: the game adds the events its components need (AddEvent on the
// states, or its own controller).
class EnemyKindControllers {
 public:
  struct KindState {
    std::string name;
    float length;
    bool loop;
  };

  // Every kind: "Running" (loop, 0.56 s), "Idle" (loop, 1.2 s), "Attack" (0.7
  // s), "Stun" (loop, 0.8 s), "Dying" (0.9 s, blinks out at its end). Then by
  // kind:
  //  walkers of the Enemy family (kFastAttack, kStopable, kTeleport,
  //  kSandNinja): "Defend" 0.45; component enemies (kMidNinja, kDovik, kUldro,
  //  kOndrel, kVenko, kComponentBoss): "Damaged" 0.45; kMidNinja "Enter" 0.9
  //  (the drop; default); kDovik and kTeleport "Teleport" 0.5 and "Appear" 0.5;
  //  kUldro "Stop" (loop 1), "PrepareAttack" 0.8, "Rush" (loop 0.36);
  //  kFastAttack "Stop" (loop 1), "PrepareAttack" 0.6; kSandNinja "Enter" 0.8
  //  (default) and "SkillAttack" 0.8; kVenko "Enter" 0.8 (default) and
  //  "SkillAttack" 0.9; the bosses "Dissappear" 0.6 and their technique, and
  //  all but kComponentBoss "Enter" 1.0 (default): kBoss, kVenkoBoss
  //  "BossSkill" 1.2; kFyrdBoss "BossSkill" 1.4; kAstrelBoss "Jump" 0.6 and
  //  "RealAttack" 0.8; kComponentBoss "GetHit" 0.45 and "BossSkill" 1.0.
  static std::vector<KindState> States(EnemyKindLook kind);
  // The state a fresh animator starts in: "Enter" for kinds with an entrance,
  // else "Running".
  static std::string DefaultState(EnemyKindLook kind);
  // Adds the kind's states that `controller` does not have yet; sets the
  // default only when the controller has none.
  static void AddStates(AnimatorController& controller, EnemyKindLook kind);
  // A fresh controller with the kind's states and default (share it once the
  // events are in).
  static AnimatorController Make(EnemyKindLook kind);
};

}  // namespace dash::game::art
