/*
 * Builds the walker rig of a named enemy kind and swaps in the movements that set the kind apart.
 * Both MakeKindRig overloads end in the one that takes a look: it makes the rig first, then
 * ApplyKindMotions sets motions for single state names on it. States not named for a kind keep
 * what the rig already had.
 */
#include "game/art/enemy_kind_rig.h"

#include "engine/core/game_object.h"

namespace dash::game::art {

void ApplyKindMotions(WalkerRig& rig, EnemyKindLook kind) {
  // There is no default case and all fifteen kinds are listed, so a compiler that checks enum
  // switches can point at a new kind forgotten here.
  switch (kind) {
    case EnemyKindLook::kMidNinja:
      rig.SetMotion("Enter", Motion::kDrop);
      break;
    case EnemyKindLook::kUldro:
      rig.SetMotion("PrepareAttack", Motion::kRushWindUp);
      rig.SetMotion("Rush", Motion::kRush, 0);
      break;
    case EnemyKindLook::kFastAttack:
      rig.SetMotion("PrepareAttack", Motion::kDashStrike);
      // Variant 1 is the upright-headed run in EnemyPoses::Rush; Uldro's variant 0 lowers the
      // horns.
      rig.SetMotion("Rush", Motion::kRush, 1);
      break;
    case EnemyKindLook::kOndrel:
    case EnemyKindLook::kStopable:
      rig.SetMotion("Idle", Motion::kHesitate);
      rig.SetMotion("Stop", Motion::kHesitate);
      break;
    case EnemyKindLook::kSandNinja:
      rig.SetMotion("SkillAttack", Motion::kBlowDart);
      break;
    case EnemyKindLook::kVenko:
      rig.SetMotion("SkillAttack", Motion::kRelease);
      break;
    case EnemyKindLook::kSharkCaller:
      // Hand seals, then both arms flung up: the wave rises and the shark goes at the blow.
      rig.SetMotion("SkillAttack", Motion::kBossSkill, 2);
      break;
    case EnemyKindLook::kBoss:
      rig.SetMotion("BossSkill", Motion::kBossSkill, 1);
      break;
    case EnemyKindLook::kComponentBoss:
      rig.SetMotion("BossSkill", Motion::kBossSkill, 0);
      rig.SetMotion("SkillAttack", Motion::kBossSkill, 0);
      break;
    case EnemyKindLook::kVenkoBoss:
      rig.SetMotion("BossSkill", Motion::kBossSkill, 3);
      break;
    case EnemyKindLook::kAstrelBoss:
      rig.SetMotion("BossSkill", Motion::kLeap);
      break;
    case EnemyKindLook::kFyrdBoss:
      rig.SetMotion("BossSkill", Motion::kBossSkill, 2);
      break;
    case EnemyKindLook::kDovik:
    // Listed only to keep the switch complete: these two change nothing.
    case EnemyKindLook::kTeleport:
      break;
  }
}

WalkerRig& MakeKindRig(GameObject& obj, EnemyKindLook kind) {
  return MakeKindRig(obj, NamedLook(kind), kind);
}

WalkerRig& MakeKindRig(GameObject& obj, const WalkerLook& look, EnemyKindLook kind) {
  WalkerRig& rig = MakeWalkerRig(obj, look);
  ApplyKindMotions(rig, kind);
  return rig;
}

}  // namespace dash::game::art
