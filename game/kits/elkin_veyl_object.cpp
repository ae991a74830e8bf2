/*
 * Passes the beam clip's events on: Explosion and FinishSkill go to the linked ElkinVeylScript,
 * the sounds go to SoundManager, and Hide switches the object off. Missing links are skipped, so
 * the clip can play without them.
 */
#include "game/kits/elkin_veyl_object.h"

#include "engine/core/game_object.h"
#include "engine/view/sprite_renderer.h"
#include "game/kits/elkin_veyl_script.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& ElkinVeylObject::Messages() {
  static const MessageTable table = MessageTable::Of<ElkinVeylObject>(
      &Behaviour::Messages(), {{"Explosion", &ElkinVeylObject::Explosion},
                               {"FinishSkill", &ElkinVeylObject::FinishSkill},
                               {"Hide", &ElkinVeylObject::Hide},
                               {"MakeElkinSound", &ElkinVeylObject::MakeElkinSound},
                               {"MakeSnakeSound", &ElkinVeylObject::MakeSnakeSound}});
  return table;
}

void ElkinVeylObject::Awake() {
  // Without a renderer startSprite keeps its default, and OnDisable then has nothing to restore.
  if (auto* renderer = GetComponent<SpriteRenderer>()) startSprite = renderer->sprite;
}

void ElkinVeylObject::OnDisable() {
  // Done on every deactivation, not just through Hide, so the next showing does not open on the
  // picture the clip ended with.
  if (auto* renderer = GetComponent<SpriteRenderer>()) renderer->sprite = startSprite;
}

void ElkinVeylObject::Explosion() {
  if (script) script->Explosion();
}

void ElkinVeylObject::FinishSkill() {
  if (script) script->FinishBeam();
}

void ElkinVeylObject::Hide() { gameObject().SetActive(false); }

void ElkinVeylObject::MakeElkinSound() {
  if (SoundManager::Instance) SoundManager::Instance->MakeElkinVeylEffect();
}

void ElkinVeylObject::MakeSnakeSound() {
  if (SoundManager::Instance) SoundManager::Instance->MakeMissSound();
}

}  // namespace dash::game
