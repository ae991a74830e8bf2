// The real fighter scene carries the control panel singleton and the steady camera.
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/view/camera.h"
#include "game/bosses/controller_panel_holder.h"
#include "game/fighter/direction_control.h"
#include "game/flow/camera_script.h"
#include "game/flow/control_panel.h"
#include "game/flow/game_manager.h"
#include "game/scenes/game_scenes.h"
#include "tests/support/sim_world.h"

namespace dash::game {
namespace {

TEST(FighterSceneWiringTest, PanelHolderUsesTheControlPanelAndTheCameraHoldsItsPose) {
  // The manager exists outside the simulated world, so its state can be left over from another
  // test. It is reset before the scene is built.
  GameManager::Instance()->gameState = GameState::NullState;
  test::SimWorld world;
  InstallGameScenes(world.rt());
  world.Load(FighterSceneIndex(0));
  world.Step();

  ASSERT_TRUE(ControlPanel::instance);
  EXPECT_EQ(ControlPanel::instance->gameObject().name(), "ControlPanel");
  ASSERT_TRUE(ControllerPanelHolder::instance);
  // Compares addresses: the holder must point at the very object that carries the ControlPanel
  // singleton, not at another one of the same name.
  EXPECT_EQ(ControllerPanelHolder::instance->controllPanel, &ControlPanel::instance->gameObject());

  GameObject* camera = world.rt().Find("Main Camera");
  ASSERT_NE(camera, nullptr);
  ASSERT_NE(camera->GetComponent<CameraScript>(), nullptr);
  // The pose is taken before the fighter turns, as the reference for the checks at the end.
  Vec3 start = camera->transform().position();
  Vec3 angle = camera->transform().eulerAngles();

  GameObject* fighter = world.rt().FindWithTag("Player");
  ASSERT_NE(fighter, nullptr);
  auto* direction = fighter->GetComponent<DirectionControl>();
  ASSERT_NE(direction, nullptr);
  // Picks the opposite of the current side, so a real turn happens whichever way the scene places
  // the fighter.
  direction->changeDirection(direction->currentDirection == "right" ? "left" : "right");
  world.Step(3);
  Vec3 p = camera->transform().position();
  // Height and depth must match the starting pose, while x has to equal the fighter's own x. A
  // camera that simply stood still would pass here but could fail on x.
  EXPECT_FLOAT_EQ(p.y, start.y);
  EXPECT_FLOAT_EQ(p.z, start.z);
  EXPECT_FLOAT_EQ(p.x, fighter->transform().position().x) << "still following sideways";
  EXPECT_EQ(camera->transform().eulerAngles().y, angle.y);
}

}  // namespace
}  // namespace dash::game
