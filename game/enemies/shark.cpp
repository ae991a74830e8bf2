/*
 * Moves a shark along its own negative x until it is cut or dives. OnTriggerEnter2D only notes the
 * fighter and starts a countdown; Update runs it down and calls Bite. Cut and Dive both finish in
 * Leave, which sets gone_, and from then on Update, new touches, Cut and Dive do nothing, so a
 * bite still pending is lost.
 */
#include "game/enemies/shark.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "game/fighter/attack_script.h"
#include "game/fighter/box_point_left.h"
#include "game/fighter/box_point_right.h"
#include "game/fighter/health.h"
#include "game/flow/game_manager_test.h"
#include "game/flow/run_over.h"
#include "game/services/event_trace.h"
#include "game/skills/special_effects_helper.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& Shark::Messages() {
  static const MessageTable table = MessageTable::Of<Shark>(
      &Behaviour::Messages(), {{"StartMove", &Shark::StartMove},
                               {"Remove", &Shark::Remove},
                               {"DeActive", &Shark::DeActive}});
  return table;
}

// The fallen fighter is reported first when both reasons hold.
const char* Shark::Barred() {
  if (RunIsOver()) return "run_over";
  if (AttackScript::Instance && AttackScript::Instance->isFightingWithBoss) return "boss";
  return nullptr;
}

void Shark::Update() {
  if (gone_) return;
  // Tested before the countdown, so a pending bite is dropped once the run is over or a boss fight
  // is on.
  if (const char* why = Barred()) return Dive(why);
  if (biting_ && (biteIn_ -= Time::deltaTime()) <= 0) Bite();
  if (!isMoving) return;
  transform().Translate({-moveSpeed * Time::deltaTime(), 0, 0});
  // Held between the wrap-around points; the one it swims toward is where it goes under.
  if (!BoxPointLeft::instance || !BoxPointRight::instance) return;
  const float left = BoxPointLeft::instance->transform().position().x;
  const float right = BoxPointRight::instance->transform().position().x;
  const Vec3 at = transform().position();
  const float held = std::clamp(at.x, left, right);
  if (held != at.x) transform().SetPosition({held, at.y, at.z});
  // Movement is along own -x, so a right vector pointing to negative x means it swims toward
  // positive x. With the points at -8 and 8, a shark swimming right to 8.1 is put back at 8 and
  // dives, while one held at -8 behind its course swims on.
  const bool swimsRight = transform().right().x < 0;
  if (swimsRight ? held >= right : held <= left) Dive("street");
}

void Shark::OnTriggerEnter2D(Collider2D& other) {
  if (gone_ || !other.CompareTag("Player")) return;
  auto* health = other.gameObject().GetComponent<Health>();
  if (!health) return;
  // A further touch before the bite restarts the delay instead of adding a second bite.
  biting_ = Ref<Health>(health);
  biteIn_ = kBiteDelay;
}

void Shark::Bite() {
  Health* health = biting_.get();
  // Emptied before the tag test, so a bite that misses is not tried again on the next frame.
  biting_ = {};
  // Out of reach meanwhile (a technique took him away): the jaws close on water.
  if (!health->CompareTag("Player")) return;
  EventTrace::Emit("shark_bite", {{"id", static_cast<int>(gameObject().id())},
                                  {"x", transform().position().x}});
  if (SoundManager::Instance) SoundManager::Instance->MakeRandomHitSound();
  health->Dying();
  if (SpecialEffectsHelper::Instance) {
    SpecialEffectsHelper::Instance->GenRandomEffect(health->gameObject());
  }
}

void Shark::StartMove() { isMoving = true; }

void Shark::Remove() { runtime().Destroy(gameObject()); }

void Shark::DeActive() { gameObject().SetActive(false); }

void Shark::Cut(const char* how) {
  if (gone_) return;
  EventTrace::Emit("shark_cut", {{"id", static_cast<int>(gameObject().id())},
                                 {"how", how},
                                 {"x", transform().position().x}});
  if (SoundManager::Instance) SoundManager::Instance->MakeWaterExplosionSound();
  if (SpecialEffectsHelper::Instance) {
    SpecialEffectsHelper::Instance->KunaiHitEffect(transform().position(), transform().rotation());
  }
  // Scored as a shot an enemy threw would be; it was never part of the wave.
  if (GameManagerTest::instance) GameManagerTest::instance->IncreaseScore();
  Leave("Cut");
}

void Shark::Dive(const char* why) {
  if (gone_) return;
  EventTrace::Emit("shark_gone", {{"id", static_cast<int>(gameObject().id())}, {"why", why}});
  Leave("Dive");
}

void Shark::Leave(const char* state) {
  gone_ = true;
  isMoving = false;
  gameObject().set_tag("Dissapear");
  auto* animator = GetComponent<Animator>();
  // Removal is left to the end of the played state; without that state nothing would trigger it,
  // so the object is destroyed at once.
  if (animator && animator->HasState(state)) {
    animator->Play(state);
  } else {
    Remove();
  }
}

}  // namespace dash::game
