/*
 * Moves a summoned object along its own x axis, killing on contact, until a timer hides it. Each
 * enabling starts AutoHide anew, so the object can be shown again for another run.
 */
#include "game/kits/mouse_sumon.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "game/skills/skill_kill.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& MouseSumon::Messages() {
  static const MessageTable table = MessageTable::Of<MouseSumon>(
      &Behaviour::Messages(), {{"MakeWindSound", &MouseSumon::MakeWindSound}});
  return table;
}

void MouseSumon::OnEnable() { StartRoutine("AutoHide", AutoHide()); }

Routine MouseSumon::AutoHide() {
  co_await WaitForSeconds(time_);
  if (smoke) {
    // The smoke is placed before it is shown, so it does not appear at its old spot.
    if (smokePoint) smoke->transform().SetPosition(smokePoint->position());
    smoke->SetActive(true);
  }
  gameObject().SetActive(false);
}

// The step follows the object's own axis, so the half turn at a marker is enough to reverse the
// run.
void MouseSumon::Update() { transform().Translate({moveSpeed * Time::deltaTime(), 0, 0}); }

void MouseSumon::OnTriggerEnter2D(Collider2D& other) {
  const int facing = static_cast<int>(transform().rotation().euler().y);
  // A marker turns only a runner heading for it; one already facing away passes without being
  // flipped back.
  if (facing == 0 && other.CompareTag("BoxPointRight")) {
    transform().SetRotation(Rotation::Euler(0, 180, 0));
  } else if (facing == 180 && other.CompareTag("BoxPointLeft")) {
    transform().SetRotation(Rotation::Euler(0, 0, 0));
  }
  SkillKill{.killer = &gameObject(), .how = "contact", .sound = SkillKill::Sound::None}.Apply(
      other.gameObject());
}

void MouseSumon::MakeWindSound() {
  if (SoundManager::Instance) SoundManager::Instance->MakeTeleportSound();
}

}  // namespace dash::game
