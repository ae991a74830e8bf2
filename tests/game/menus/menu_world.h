#pragma once

#include <memory>
#include <string>

#include "engine/core/runtime.h"
#include "engine/store/memory_store.h"
#include "engine/ui/button.h"
#include "game/data/data_script.h"
#include "game/menus/menu_screen_script.h"
#include "game/scenes/menu_scene.h"
#include "tests/support/sim_world.h"

namespace dash::game::testing_menu {

// One launch of the app on the menu scene, against a store that may outlive it (a later launch
// passes the same store), on the given local date.
class MenuWorld {
 public:
  explicit MenuWorld(std::shared_ptr<MemoryStore> kept = nullptr, LocalDate today = {2026, 5, 14})
      : store(kept ? std::move(kept) : world.store) {
    world.rt().SetService<KeyValueStore>(store);
    world.clock->SetLocalToday(today);
    world.rt().scenes().Set(0, "menu", BuildMenuScene);
    world.Load(0);
    world.Step(2);
  }

  MenuScreenScript& menu() { return *MenuScreenScript::Instance; }
  DataScript& data() { return *DataScript::Instance; }
  GameObject& Named(const std::string& name) {
    GameObject* o = world.rt().Find(name);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }
  // Presses a button the way a tap on it would; refused when it is not clickable.
  void Press(Button* b) {
    ASSERT_NE(b, nullptr);
    world.Click(b->gameObject());
    world.Step();
  }
  int PlaysOf(const std::string& clip) const {
    int n = 0;
    for (const RecordedPlay& p : world.audio->Plays()) n += p.clipName == clip;
    return n;
  }

  test::SimWorld world;
  std::shared_ptr<MemoryStore> store;
};

}  // namespace dash::game::testing_menu
