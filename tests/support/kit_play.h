#pragma once

// A fighter's real scene for kit tests: the catalogue's scene of a fighter, loaded through the
// game's scene table into a SimWorld with a quiet street, and the few moves a player makes in it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "game/enemies/abstract_enemy.h"
#include "game/fighter/attack_script.h"
#include "game/fighter/throw_script.h"
#include "game/flow/game_manager.h"
#include "game/scenes/enemy_templates.h"
#include "game/scenes/game_scenes.h"
#include "game/services/event_trace.h"
#include "game/skills/abstract_button_skill.h"
#include "game/skills/controller_use_skill.h"
#include "game/waves/spawner.h"
#include "tests/support/kit_scene.h"

namespace dash::game::test {

// The kit fixture with the helpers the shadow, puppet, flute, mirror and paper tests use; the
// scene, the buttons and the trace come from KitSceneTest.
class KitPlayTest : public KitSceneTest {
 protected:
  // Readies only the tapped button and taps it as a player does.
  void Cast(const char* button) {
    AbstractButtonSkill* b = Button(button);
    ASSERT_NE(b, nullptr) << button;
    b->coolTime = -1;
    world.Click(b->gameObject());
  }
  float FighterY() { return AttackScript::Instance->transform().position().y; }
  // A walker of the first enemy kind `dx` from the fighter, facing it.
  Ref<AbstractEnemy> Walker(float dx) {
    Rotation facing = dx < 0 ? Rotation::Euler(0, 180, 0) : Rotation{};
    GameObject& e =
        world.rt().Instantiate(EnemyTemplates()[0], {FighterX() + dx, -0.1f, 0}, facing);
    return Ref<AbstractEnemy>(e.GetComponent<AbstractEnemy>());
  }
  bool Active(const char* object) {
    GameObject* o = world.rt().Find(object);
    return o && o->activeInHierarchy();
  }
  // Shown technique objects of that name (the base's Count counts trace lines).
  using KitSceneTest::Count;
  int Count(const char* object) {
    int n = 0;
    for (GameObject* o : world.rt().FindGameObjectsWithTag("Skill")) {
      n += o->name() == object && o->activeInHierarchy();
    }
    return n;
  }
  std::vector<std::string> Lines(const std::string& event) const {
    std::vector<std::string> out;
    for (const auto& line : trace) {
      if (line.find("\"event\":\"" + event + "\"") != std::string::npos) out.push_back(line);
    }
    return out;
  }
  // Taps the left or right half of the street.
  void TapSide(bool right) { world.TapAt(right ? 0.75f : 0.25f, 0.6f); }
};

}  // namespace dash::game::test
