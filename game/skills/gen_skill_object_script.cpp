/*
 * Turns clip messages without arguments into placed objects and sounds. The two show messages
 * share one routine and differ only in the fixed index they pass, 0 or 1. Sounds go through the
 * shared SoundManager and are skipped while there is none.
 */
#include "game/skills/gen_skill_object_script.h"

#include <string>

#include "engine/core/log.h"
#include "game/skills/show_at.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& GenSkillObjectScript::Messages() {
  static const MessageTable table = MessageTable::Of<GenSkillObjectScript>(
      &Behaviour::Messages(), {{"ShowSkillObject1", &GenSkillObjectScript::ShowSkillObject1},
                               {"ShowSkillObject2", &GenSkillObjectScript::ShowSkillObject2},
                               {"MakeSealSound", &GenSkillObjectScript::MakeSealSound},
                               {"MakeThrowSound", &GenSkillObjectScript::MakeThrowSound}});
  return table;
}

void GenSkillObjectScript::ShowSkillObject1() { ShowSkillObject(0); }

void GenSkillObjectScript::ShowSkillObject2() { ShowSkillObject(1); }

// A clip naming an entry the scene did not fill is a scene mistake: said once, then skipped.
void GenSkillObjectScript::ShowSkillObject(int i) {
  const auto n = static_cast<size_t>(i);
  // Both size tests come before the indexing, since the lists are filled separately and may differ
  // in length. A negative i would have become a huge size_t above and fail the same tests.
  if (n >= skillObjects.size() || n >= skillTransforms.size() || !skillObjects[n] ||
      !skillTransforms[n]) {
    LogLine("GenSkillObjectScript: no object or anchor " + std::to_string(i) + " on " +
            gameObject().name());
    return;
  }
  ShowAt(*skillObjects[n], *skillTransforms[n]);
}

void GenSkillObjectScript::MakeSealSound() {
  if (SoundManager::Instance) SoundManager::Instance->MakeSkillSound();
}

void GenSkillObjectScript::MakeThrowSound() {
  if (SoundManager::Instance) SoundManager::Instance->MakeMissSound();
}

}  // namespace dash::game
