/*
 * Lets a summon's clip run its whole show: contacts kill, and messages play sounds, reveal an
 * effect, hide the object or finish the two-sided technique. The sprite saved in Start is restored
 * whenever the object is put away, so the next showing starts from the same picture. The sounds go
 * either straight to the SoundManager or through wood::Play.
 */
#include "game/kits/sumon_object_script.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/view/sprite_renderer.h"
#include "game/kits/wood_summons.h"
#include "game/skills/skill_kill.h"
#include "game/skills/skill_two_side.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

// The strings are the names that clips call, so changing one breaks the clips that use it.
// HideHand is listed although its body is empty, so that a clip calling it still finds a handler.
const MessageTable& SumonObjectScript::Messages() {
  static const MessageTable table = MessageTable::Of<SumonObjectScript>(
      &Behaviour::Messages(), {{"Hide", &SumonObjectScript::Hide},
                               {"HideGroundEffect", &SumonObjectScript::HideGroundEffect},
                               {"InitEffect", &SumonObjectScript::InitEffect},
                               {"HideHand", &SumonObjectScript::HideHand},
                               {"FinishSkill", &SumonObjectScript::FinishSkill},
                               {"MakeSnakeSound", &SumonObjectScript::MakeSnakeSound},
                               {"MakeMissSound", &SumonObjectScript::MakeMissSound},
                               {"MakeSkillSound", &SumonObjectScript::MakeSkillSound},
                               {"MakeSealSound", &SumonObjectScript::MakeSealSound},
                               {"MakeKunaiSound", &SumonObjectScript::MakeKunaiSound},
                               {"MakeWaterSound", &SumonObjectScript::MakeWaterSound},
                               {"MakeFireSound", &SumonObjectScript::MakeFireSound},
                               {"MakeLightningSound", &SumonObjectScript::MakeLightningSound},
                               {"MakeSound", &SumonObjectScript::MakeSound}});
  return table;
}

void SumonObjectScript::Start() {
  if (auto* r = GetComponent<SpriteRenderer>()) startSprite = r->sprite;
}

// Covers the ways of switching the object off that do not go through Hide, such as
// HideGroundEffect or a technique hiding its summon.
void SumonObjectScript::OnDisable() { ShowStartSprite(); }

void SumonObjectScript::ShowStartSprite() {
  if (auto* r = GetComponent<SpriteRenderer>(); r) r->sprite = startSprite;
}

void SumonObjectScript::OnTriggerEnter2D(Collider2D& other) {
  // The kill's own sound is turned off because the hit sound is played below; leaving it on could
  // sound twice for one hit.
  const bool killed = SkillKill{.killer = &gameObject(), .how = "contact",
                                .sound = SkillKill::Sound::None}
                          .Apply(other.gameObject());
  // A touch that kills nothing stays silent.
  if (killed && SoundManager::Instance) {
    SoundManager::Instance->MakeSound(SoundManager::Instance->hit1, 1);
  }
}

void SumonObjectScript::Hide() {
  ShowStartSprite();
  gameObject().SetActive(false);
}

// Leaves the sprite to OnDisable, where Hide restores it itself first.
void SumonObjectScript::HideGroundEffect() { gameObject().SetActive(false); }

void SumonObjectScript::InitEffect() {
  // The effect is optional, and nothing in this class switches it off again.
  if (effect) effect->SetActive(true);
}

// The summons with a hand keep it: nothing to put away.
void SumonObjectScript::HideHand() {}

// Only the cast that showed this summon is ended: one cut short has already handed everything back.
void SumonObjectScript::FinishSkill() {
  SkillTwoSide* skill = SkillTwoSide::Instance.get();
  // The clip may reach this call after its cast was cut, and finishing again would disturb a
  // technique that is no longer running.
  if (!skill || !skill->IsCasting()) return;
  // A virtual call, so the technique's own cleanup runs too: a SorvatDeftSkill also hides its
  // woodJustsu here.
  skill->FinishSkillAttack2Side();
  skill->isActive = false;
}

// Shares the miss sound; there is no separate snake clip here.
void SumonObjectScript::MakeSnakeSound() { MakeMissSound(); }

void SumonObjectScript::MakeMissSound() {
  if (SoundManager::Instance) SoundManager::Instance->MakeMissSound();
}

void SumonObjectScript::MakeSkillSound() {
  if (SoundManager::Instance) SoundManager::Instance->MakeSound(SoundManager::Instance->skill, 1);
}

// Passes a pointer to a SoundClipSet member, not a clip, so the sound itself is looked up inside
// wood::Play.
void SumonObjectScript::MakeSealSound() { wood::Play(&SoundClipSet::fennickSkill); }
void SumonObjectScript::MakeKunaiSound() { wood::Play(&SoundClipSet::kunai); }
void SumonObjectScript::MakeWaterSound() { wood::Play(&SoundClipSet::waterSound); }

void SumonObjectScript::MakeFireSound() {
  if (SoundManager::Instance) SoundManager::Instance->MakeFireSound();
}

void SumonObjectScript::MakeLightningSound() { wood::Play(&SoundClipSet::skarn); }

void SumonObjectScript::MakeSound() {
  // Lets summons share a clip that calls MakeSound while check decides which of them are heard.
  if (check) MakeFireSound();
}

}  // namespace dash::game
