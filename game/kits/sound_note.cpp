/*
 * Flies a short-lived note with a randomly picked look. Start plays one of the named animation
 * states, Update moves the note, and a successful hit or leaving the view destroys it.
 */
#include "game/kits/sound_note.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "game/services/platform.h"
#include "game/skills/skill_kill.h"

namespace dash::game {

const MessageTable& SoundNote::Messages() {
  static const MessageTable table =
      MessageTable::Of<SoundNote>(&Behaviour::Messages(), {{"Hide", &SoundNote::Hide}});
  return table;
}

void SoundNote::Start() {
  // Without names the note keeps the look it came with.
  if (sprites.empty()) return;
  // With 3 names the pick must be 0 to 2, so this relies on Range leaving out its upper bound.
  const int pick = GameRandom().Range(0, static_cast<int>(sprites.size()));
  if (auto* animator = GetComponent<Animator>()) animator->Play(sprites[static_cast<size_t>(pick)]);
}

void SoundNote::Update() {
  const float dt = Time::deltaTime();
  transform().Translate({moveSpeedX * dt, moveSpeedY * dt, 0});
}

void SoundNote::OnTriggerEnter2D(Collider2D& other) {
  // A touch that Apply turns down leaves the note flying.
  if (SkillKill{.killer = &gameObject(), .how = "contact", .stopWalking = true}.Apply(
          other.gameObject())) {
    Hide();
  }
}

// Every note is a copy of its own: it goes for good once spent.
void SoundNote::Hide() { runtime().Destroy(gameObject()); }

void SoundNote::OnBecameInvisible() { runtime().Destroy(gameObject()); }

}  // namespace dash::game
