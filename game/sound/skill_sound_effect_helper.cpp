/*
 * Lets named messages on one object play clips held by the single SoundManager. A message is
 * looked up in the table, its method fetches the manager through Manager(), and one of the
 * manager's clips goes to MakeNormalSound (from the origin at full volume) or MakeSound (from the
 * manager's position at a given volume). The effects switch is enforced inside those two calls, so
 * methods that do not test isSoundEnable stay silent too when effects are off.
 */
#include "game/sound/skill_sound_effect_helper.h"

#include "game/sound/sound_manager.h"

namespace dash::game {

// The table is built on the first call and kept for the rest of the run, with Behaviour's own
// table passed as its base. The keys are plain strings, so the compiler does not notice when a
// renamed method and its key drift apart.
const MessageTable& SkillSoundEffectHelper::Messages() {
  using H = SkillSoundEffectHelper;
  static const MessageTable table = MessageTable::Of<H>(
      &Behaviour::Messages(), {
                                  {"MakeGorvashAttackSound", &H::MakeGorvashAttackSound},
                                  {"MakeFennickSkillSound", &H::MakeFennickSkillSound},
                                  {"MakeMirethSound", &H::MakeMirethSound},
                                  {"MakeMirethSound2", &H::MakeMirethSound2},
                                  {"MakeElkinSound", &H::MakeElkinSound},
                                  {"MakeFireSound", &H::MakeFireSound},
                                  {"MakeWaterSound", &H::MakeWaterSound},
                                  {"MakeHitSound", &H::MakeHitSound},
                                  {"MakeShadowCloneSound", &H::MakeShadowCloneSound},
                                  {"MakeWindSound", &H::MakeWindSound},
                                  {"MakeExplosionSound", &H::MakeExplosionSound},
                                  {"MakeEbrimVeylSound", &H::MakeEbrimVeylSound},
                                  {"MakeStartJustuSound", &H::MakeStartJustuSound},
                                  {"MakeKunaiSound", &H::MakeKunaiSound},
                              });
  return table;
}

namespace {
// Fetched anew on each call and not cached, because Instance is empty until a manager's Awake has
// set it.
SoundManager* Manager() { return SoundManager::Instance.get(); }
}  // namespace

void SkillSoundEffectHelper::MakeGorvashAttackSound() {
  if (SoundManager* m = Manager(); m && m->isSoundEnable) m->MakeSound(m->skill, 1.0f);
}

void SkillSoundEffectHelper::MakeFennickSkillSound() {
  if (SoundManager* m = Manager()) m->MakeNormalSound(m->fennickSkill);
}

void SkillSoundEffectHelper::MakeMirethSound() {
  if (SoundManager* m = Manager()) m->MakeNormalSound(m->mirethSound);
}

void SkillSoundEffectHelper::MakeMirethSound2() {
  if (SoundManager* m = Manager()) m->MakeNormalSound(m->mirethSound2);
}

void SkillSoundEffectHelper::MakeElkinSound() {
  if (SoundManager* m = Manager()) m->MakeNormalSound(m->elkinVeylEffect);
}

void SkillSoundEffectHelper::MakeFireSound() {
  // Half volume, the same level SoundManager::MakeFireSound uses for this clip.
  if (SoundManager* m = Manager()) m->MakeSound(m->fire, 0.5f);
}

void SkillSoundEffectHelper::MakeWaterSound() {
  if (SoundManager* m = Manager()) m->MakeNormalSound(m->waterSound);
}

void SkillSoundEffectHelper::MakeHitSound() {
  if (SoundManager* m = Manager(); m && m->isSoundEnable) m->MakeSound(m->hit1, 1.0f);
}

void SkillSoundEffectHelper::MakeShadowCloneSound() {
  if (SoundManager* m = Manager()) m->MakeNormalSound(m->torvinShadowClone);
}

void SkillSoundEffectHelper::MakeWindSound() {
  // Shares the miss clip with SoundManager::MakeMissSound; there is no separate wind clip.
  if (SoundManager* m = Manager(); m && m->isSoundEnable) m->MakeNormalSound(m->miss);
}

void SkillSoundEffectHelper::MakeExplosionSound() {
  if (SoundManager* m = Manager()) m->MakeNormalSound(m->bombSound);
}

void SkillSoundEffectHelper::MakeEbrimVeylSound() {
  if (SoundManager* m = Manager()) m->MakeNormalSound(m->umbrix);
}

void SkillSoundEffectHelper::MakeStartJustuSound() {
  if (SoundManager* m = Manager()) m->MakeNormalSound(m->sealSound);
}

void SkillSoundEffectHelper::MakeKunaiSound() {
  if (SoundManager* m = Manager()) m->MakeNormalSound(m->kunai);
}

}  // namespace dash::game
