#pragma once

#include "game/art/enemy_kind_look.h"
#include "game/art/walker_rig.h"

namespace dash {
class GameObject;
}

namespace dash::game::art {

// Gives a walker rig the movements its kind shows for the kind's state names, where they differ
// from WalkerRig's defaults: the mid ninja's "Enter" drops from above, Uldro's "PrepareAttack" paws
// the ground, the fast attacker's "PrepareAttack" is a low dash, the hesitant kinds' "Idle" and
// "Stop" look about, the sand ninja's "SkillAttack" puffs a dart, Venko's throws a bird, the shark
// caller's raises a wave with a seal, and each boss has its own "BossSkill".
void ApplyKindMotions(WalkerRig& rig, EnemyKindLook kind);

// Adds a WalkerRig drawing NamedLook(kind) (or `look`, e.g. resized) with the kind's movements.
// Give the object an Animator with EnemyKindControllers::Make(kind) (plus the game's events).
WalkerRig& MakeKindRig(GameObject& obj, EnemyKindLook kind);
WalkerRig& MakeKindRig(GameObject& obj, const WalkerLook& look, EnemyKindLook kind);

}  // namespace dash::game::art
