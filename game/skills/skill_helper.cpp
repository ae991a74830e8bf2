/*
 * Gives technique clips a set of messages for placing objects, guarding the fighter and changing
 * the speed of time. The placing messages take an index, which Anchor and Object check and log,
 * returning null so that the caller stops. The other messages write to shared state, Health's
 * canGetHit and the global time scale, and each change lasts until something sets it back.
 */
#include "game/skills/skill_helper.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "game/fighter/health.h"
#include "game/skills/show_at.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& SkillHelper::Messages() {
  static const MessageTable table = MessageTable::Of<SkillHelper>(
      &Behaviour::Messages(), {{"SumonObject", &SkillHelper::SumonObject},
                               {"SumonDestroyableObject", &SkillHelper::SumonDestroyableObject},
                               {"SumonShadowKunai", &SkillHelper::SumonShadowKunai},
                               {"SetBatTu", &SkillHelper::SetBatTu},
                               {"SetBinhThuong", &SkillHelper::SetBinhThuong},
                               {"SlowTimeScale", &SkillHelper::SlowTimeScale},
                               {"NormalTimeScale", &SkillHelper::NormalTimeScale}});
  return table;
}

// A clip naming an entry the scene did not fill is a scene mistake: said once, then skipped.
Transform* SkillHelper::Anchor(int i) const {
  if (i >= 0 && i < static_cast<int>(transforms.size()) && transforms[i]) return transforms[i];
  LogLine("SkillHelper: no anchor " + std::to_string(i) + " on " + gameObject().name());
  return nullptr;
}

GameObject* SkillHelper::Object(int i) const {
  if (i >= 0 && i < static_cast<int>(objects.size()) && objects[i]) return objects[i];
  LogLine("SkillHelper: no object " + std::to_string(i) + " on " + gameObject().name());
  return nullptr;
}

void SkillHelper::SumonObject(int i) {
  // Both lookups run before the test, so a clip with neither entry filled gets both gaps logged.
  GameObject* object = Object(i);
  Transform* anchor = Anchor(i);
  if (!object || !anchor) return;
  ShowAt(*object, *anchor);
}

void SkillHelper::SumonDestroyableObject(int i) {
  Transform* anchor = Anchor(i);
  if (!anchor) return;
  // Anchor has ruled out a negative i, so only the upper end and an empty template remain to be
  // checked.
  if (i >= static_cast<int>(templates.size()) || !templates[i]) {
    LogLine("SkillHelper: no template " + std::to_string(i) + " on " + gameObject().name());
    return;
  }
  runtime().Instantiate(templates[i], anchor->position(), anchor->rotation());
}

void SkillHelper::SumonShadowKunai(int i) {
  GameObject* kunai = Object(i);
  if (!kunai) return;
  // The active state decides between the two uses, and it is tested before the anchor lookup
  // because exploding needs no anchor. The first call shows the kunai, and a second one while it
  // is still out sets it off.
  if (kunai->activeSelf()) {
    kunai->SendMessage("ManualExplosion");
    return;
  }
  Transform* anchor = Anchor(i);
  if (!anchor) return;
  if (SoundManager* sound = SoundManager::Instance.get(); sound && sound->isSoundEnable) {
    sound->MakeHandSealSound();
  }
  ShowAt(*kunai, *anchor);
}

void SkillHelper::SetBatTu() {
  // This is a plain flag, not a count: a single SetBinhThuong ends the protection however many
  // times it was switched on.
  if (Health::Instance) Health::Instance->canGetHit = false;
}

void SkillHelper::SetBinhThuong() {
  if (Health::Instance) Health::Instance->canGetHit = true;
}

void SkillHelper::SlowTimeScale() { Time::SetTimeScale(kSlowTimeScale); }

// Sets the scale to 1 outright, so it also ends a slow motion that other code began.
void SkillHelper::NormalTimeScale() { Time::SetTimeScale(1); }

}  // namespace dash::game
