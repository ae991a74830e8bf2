/*
 * Replaces the fighter's per-frame update with one that only reloads the scene on R; attacking is
 * allowed from construction.
 */
#include "game/tutorial/attack_script_in_tutorial.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace dash::game {

AttackScriptInTutorial::AttackScriptInTutorial() { canAttack = true; }

void AttackScriptInTutorial::Update() {
  if (runtime().input().GetKeyDown(Key::R)) {
    LogLine("reset");
    runtime().ReloadScene();
  }
}

}  // namespace dash::game
