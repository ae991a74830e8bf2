/*
 * Lists the animation states of each enemy kind and writes them into an animator controller.
 * States() is the single table: AddStates() copies from it what a controller lacks, and Make()
 * does the same from an empty one. The clips carry no events, so the caller adds those before
 * sharing the controller.
 */
#include "game/art/enemy_kind_controllers.h"

namespace dash::game::art {
namespace {

using KindState = EnemyKindControllers::KindState;

// Decides both whether "Enter" is listed and whether it is the default, so the default state
// always exists in the list. kComponentBoss is the one boss without an entrance.
bool HasEntrance(EnemyKindLook kind) {
  switch (kind) {
    case EnemyKindLook::kMidNinja:
    case EnemyKindLook::kSandNinja:
    case EnemyKindLook::kVenko:
    case EnemyKindLook::kBoss:
    case EnemyKindLook::kVenkoBoss:
    case EnemyKindLook::kAstrelBoss:
    case EnemyKindLook::kFyrdBoss:
      return true;
    default:
      return false;
  }
}

// Built from component parts (their push-back plays "Damaged"), not from the walker Enemy.
bool IsComponentEnemy(EnemyKindLook kind) {
  switch (kind) {
    case EnemyKindLook::kMidNinja:
    case EnemyKindLook::kDovik:
    case EnemyKindLook::kUldro:
    case EnemyKindLook::kOndrel:
    case EnemyKindLook::kVenko:
    case EnemyKindLook::kComponentBoss:
      return true;
    default:
      return false;
  }
}

}  // namespace

// Order is entrance, common states, hit reaction, the kind's own states, then the boss exit.
// kUldro, for example, gets the five common states, "Damaged", then "Stop", "PrepareAttack" and
// "Rush".
std::vector<KindState> EnemyKindControllers::States(EnemyKindLook kind) {
  std::vector<KindState> s;
  if (HasEntrance(kind)) {
    // Bosses take 1.0 s and kMidNinja 0.9 s, which leaves 0.8 s for kSandNinja and kVenko.
    const float entrance = IsBossLook(kind) ? 1.0f : kind == EnemyKindLook::kMidNinja ? 0.9f : 0.8f;
    s.push_back({"Enter", entrance, false});
  }
  s.push_back({"Running", 0.56f, true});
  s.push_back({"Idle", 1.2f, true});
  s.push_back({"Attack", 0.7f, false});
  s.push_back({"Stun", 0.8f, true});
  s.push_back({"Dying", 0.9f, false});
  const bool boss = IsBossLook(kind);
  // The component test comes first, so kComponentBoss gets "Damaged" although it is a boss. The
  // other bosses get neither state.
  if (IsComponentEnemy(kind)) {
    s.push_back({"Damaged", 0.45f, false});
  } else if (!boss) {
    s.push_back({"Defend", 0.45f, false});
  }
  // With no default label, a compiler can warn when a new kind is not handled; that is why kinds
  // with nothing to add are still listed.
  switch (kind) {
    case EnemyKindLook::kDovik:
    case EnemyKindLook::kTeleport:
      s.push_back({"Teleport", 0.5f, false});
      s.push_back({"Appear", 0.5f, false});
      break;
    case EnemyKindLook::kUldro:
      s.push_back({"Stop", 1.0f, true});
      s.push_back({"PrepareAttack", 0.8f, false});
      s.push_back({"Rush", 0.36f, true});
      break;
    case EnemyKindLook::kFastAttack:
      s.push_back({"Stop", 1.0f, true});
      s.push_back({"PrepareAttack", 0.6f, false});
      break;
    case EnemyKindLook::kSandNinja:
      s.push_back({"SkillAttack", 0.8f, false});
      break;
    case EnemyKindLook::kVenko:
      s.push_back({"SkillAttack", 0.9f, false});
      break;
    case EnemyKindLook::kSharkCaller:
      s.push_back({"SkillAttack", 1.2f, false});
      break;
    case EnemyKindLook::kBoss:
    case EnemyKindLook::kVenkoBoss:
      s.push_back({"BossSkill", 1.2f, false});
      break;
    case EnemyKindLook::kFyrdBoss:
      s.push_back({"BossSkill", 1.4f, false});
      break;
    case EnemyKindLook::kAstrelBoss:
      s.push_back({"Jump", 0.6f, false});
      s.push_back({"RealAttack", 0.8f, false});
      break;
    case EnemyKindLook::kComponentBoss:
      s.push_back({"GetHit", 0.45f, false});
      s.push_back({"BossSkill", 1.0f, false});
      break;
    case EnemyKindLook::kMidNinja:
    case EnemyKindLook::kOndrel:
    case EnemyKindLook::kStopable:
      break;
  }
  if (boss) s.push_back({"Dissappear", 0.6f, false});
  return s;
}

std::string EnemyKindControllers::DefaultState(EnemyKindLook kind) {
  return HasEntrance(kind) ? "Enter" : "Running";
}

void EnemyKindControllers::AddStates(AnimatorController& c, EnemyKindLook kind) {
  for (const KindState& s : States(kind)) {
    // A state already present keeps its own length, looping and events, so calling this twice adds
    // nothing.
    if (c.FindState(s.name) >= 0) continue;
    auto state = c.State(s.name, s.length);
    if (s.loop) state.Loop();
  }
  // Set only when empty, so a default chosen by the caller survives.
  if (c.defaultState.empty()) c.Default(DefaultState(kind));
}

AnimatorController EnemyKindControllers::Make(EnemyKindLook kind) {
  AnimatorController c;
  AddStates(c, kind);
  return c;
}

}  // namespace dash::game::art
