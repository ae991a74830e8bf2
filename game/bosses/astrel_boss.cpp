#include "game/bosses/astrel_boss.h"

#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/physics/rigidbody2d.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& AstrelBoss::Messages() {
  static const MessageTable table = MessageTable::Of<AstrelBoss>(
      &Behaviour::Messages(), {{"Jump", &AstrelBoss::Jump}, {"StopInAir", &AstrelBoss::StopInAir}});
  return table;
}

void AstrelBoss::Awake() {
  body_ = GetComponent<Rigidbody2D>();
  animator_ = GetComponent<Animator>();
}

// Desktop test key for the jump.
void AstrelBoss::Update() {
  if (runtime().input().GetKeyDown(Key::Space)) Jump();
}

void AstrelBoss::Jump() {
  if (SoundManager::Instance) SoundManager::Instance->MakeMissSound();
  if (body_) body_->AddForce({0, upForce});
}

void AstrelBoss::StopInAir() {
  // Turning kinematic also stops the body: it hangs where the jump has taken it.
  if (body_) body_->set_isKinematic(true);
  if (animator_) animator_->Play("RealAttack");
}

}  // namespace dash::game
