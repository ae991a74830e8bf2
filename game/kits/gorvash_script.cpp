/*
 * Kills on touch while the figure stands, and ends the first technique when its clip calls Hide.
 * The sprite remembered in Awake is what Hide puts back, which makes the same object ready to be
 * shown again.
 */
#include "game/kits/gorvash_script.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/view/sprite_renderer.h"
#include "game/kits/kill_line.h"
#include "game/skills/skill1.h"
#include "game/skills/skill_kill.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& GorvashScript::Messages() {
  static const MessageTable table = MessageTable::Of<GorvashScript>(
      &Behaviour::Messages(),
      {{"Hide", &GorvashScript::Hide}, {"MakeSound", &GorvashScript::MakeSound}});
  return table;
}

void GorvashScript::Awake() {
  if (auto* renderer = GetComponent<SpriteRenderer>()) sprite = renderer->sprite;
}

void GorvashScript::OnTriggerEnter2D(Collider2D& other) {
  const SkillKill kill{
      .killer = &gameObject(), .how = "GorvashScript", .sound = SkillKill::Sound::None};
  // The kill is told to make no sound of its own, so the hit sound here is the one heard, and only
  // when the kill reports success.
  if (kill.Apply(other.gameObject()) && SoundManager::Instance) {
    SoundManager::Instance->MakeHit1Sound();
  }
}

void GorvashScript::Hide() {
  gameObject().SetActive(false);
  auto* renderer = GetComponent<SpriteRenderer>();
  // The figure is made transparent before the technique is finished and gets its alpha back only
  // at the end of Hide.
  if (renderer) renderer->color = renderer->color.WithAlpha(0);
  // A fighter that fell while the guardian stood has no cast left to finish. (Its "dead to
  // enemies" mark during a cast is not a fall.)
  if (!FighterFallen() && Skill1::Instance && Skill1::Instance->IsCasting()) {
    Skill1::Instance->FinishSkillAttack1();
  }
  // Undoes what the clip and the fade left on the renderer, so the next activation begins with the
  // remembered sprite at full alpha.
  if (renderer) {
    renderer->sprite = sprite;
    renderer->color = renderer->color.WithAlpha(1);
  }
}

void GorvashScript::MakeSound() {
  if (SoundManager::Instance) SoundManager::Instance->MakeKunaiSound();
}

}  // namespace dash::game
