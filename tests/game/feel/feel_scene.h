#pragma once

// The fixture of the feel tests: a fighter's real scene with a quiet street (the kit tests'),
// the figures' rigs, the camera, and strikes and blows as a player meets them.
#include <cmath>

#include "engine/view/camera.h"
#include "game/art/figure_rig.h"
#include "game/data/player_settings.h"
#include "game/feel/combo_counter.h"
#include "tests/support/kit_scene.h"

namespace dash::game::test {

class FeelScene : public KitSceneTest {
 protected:
  void TearDown() override {
    PlayerSettings::Current() = {};
    KitSceneTest::TearDown();
  }
  static art::FigureRig* Rig(GameObject& o) { return o.GetComponent<art::FigureRig>(); }
  art::FigureRig* FighterRig() { return Rig(AttackScript::Instance->gameObject()); }
  static float OffsetLength() {
    const Vec2 o = Camera::main()->drawOffset;
    return std::hypot(o.x, o.y);
  }
  int ComboCount() { return ComboCounter::instance ? ComboCounter::instance->count : -1; }

  // A walker stands `dx` away and the fighter strikes it down with the arrow key toward it; then
  // the fighter is ready again. False if it never fell.
  bool StrikeDown(float dx) {
    Ref<AbstractEnemy> enemy = Target(dx);
    world.Press(dx > 0 ? Key::Right : Key::Left);
    if (!StepUntil([&] { return Killed(enemy); }, 2)) return false;
    return StepUntil([&] { return AttackScript::Instance->canAttack; }, 2);
  }
  // A strike at nobody, then the wait out of its lock.
  bool Miss() {
    world.Press(Key::Right);
    world.Step(1);
    return StepUntil([&] { return AttackScript::Instance->canAttack; }, 3);
  }
  // An enemy's blow that costs the fighter a point, as it lands whenever he can be hit.
  void Hurt() {
    Health::Instance->canGetHit = true;
    Health::Instance->Dying("left");
    world.Step(1);
  }
};

}  // namespace dash::game::test
