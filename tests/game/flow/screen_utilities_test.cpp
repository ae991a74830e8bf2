/*
 * Tests small scene helpers: holding a camera and a label steady while the fighter turns, bringing
 * an element to the front of its canvas, hiding an object, keeping one across scene loads, and
 * tying the control panel to the move list and to its holder. Each test builds just the objects it
 * needs in a fresh SimWorld and steps it so that the components start and update. It then reads
 * transforms, sibling order, active flags or the rectangles a recording backend received.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/render/mesh.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/view/render_system.h"
#include "engine/view/sprite_renderer.h"
#include "game/bosses/controller_panel_holder.h"
#include "game/fighter/direction_control.h"
#include "game/flow/camera_script.h"
#include "game/flow/control_panel.h"
#include "game/flow/fix_rotation.h"
#include "game/flow/hideble_object.h"
#include "game/flow/move_to_first_script.h"
#include "game/flow/prevent_destroy_object.h"
#include "tests/game/flow/recording_backend.h"
#include "tests/support/sim_world.h"

namespace dash::game {
namespace {

using test::SimWorld;
using testing_flow::RectRecorder;

// Compares the Euler numbers one by one within 1e-3, not the rotations they describe, so 0 and 360
// degrees would count as different.
void ExpectSameAngle(Vec3 a, Vec3 b, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, 1e-3) << what;
  EXPECT_NEAR(a.y, b.y, 1e-3) << what;
  EXPECT_NEAR(a.z, b.z, 1e-3) << what;
}

// A fighter facing right with a camera and a label as children (the worst case: anything the
// fighter carries mirrors with it unless held).
class TurningFighter : public ::testing::Test {
 protected:
  void SetUp() override {
    Runtime::BuildScope scope(rt());
    fighter = &rt().CreateObject("Fighter");
    fighter->set_tag("Player");
    fighter->transform().SetPosition({3, -1, 0});
    direction = &fighter->AddComponent<DirectionControl>();
    camera = &rt().CreateObject("Camera", &fighter->transform());
    // With the unturned fighter at (3, -1, 0), this offset puts the camera at (3, 1.5, -10) in the
    // world.
    camera->transform().SetLocalPosition({0, 2.5f, -10});
    camera->transform().SetLocalRotation(Rotation::Euler(5, 0, 0));
    camera->AddComponent<CameraScript>();
    label = &rt().CreateObject("Label", &fighter->transform());
    label->transform().SetLocalPosition({0, 1.5f, 0});
    // The tilt makes the check stricter: a script that simply reset the rotation to zero would
    // fail it. The camera's 5 degrees serve the same end.
    label->transform().SetLocalRotation(Rotation::Euler(0, 0, 10));
    label->AddComponent<FixRotation>();
  }
  Runtime& rt() { return world.rt(); }

  SimWorld world;
  GameObject* fighter = nullptr;
  DirectionControl* direction = nullptr;
  GameObject* camera = nullptr;
  GameObject* label = nullptr;
};

TEST_F(TurningFighter, CameraAndFixedObjectsDoNotTurnWhenTheFighterFacesLeftAndBack) {
  world.Step();
  // The reference values are taken after the first frame, once the scripts have had a chance to
  // run.
  Vec3 cameraStart = camera->transform().position();
  Vec3 cameraAngle = camera->transform().eulerAngles();
  Vec3 labelAngle = label->transform().eulerAngles();

  // The fighter starts out facing right, so each of the three entries is a real turn, and the last
  // one repeats a turn to the left after coming back.
  for (const char* side : {"left", "right", "left"}) {
    direction->changeDirection(side);
    ASSERT_EQ(direction->currentDirection, side);
    world.Step();
    ExpectSameAngle(camera->transform().eulerAngles(), cameraAngle, std::string("camera ") + side);
    ExpectSameAngle(label->transform().eulerAngles(), labelAngle, std::string("label ") + side);
    // Only y and z are compared, because the camera is free to move sideways.
    Vec3 p = camera->transform().position();
    EXPECT_FLOAT_EQ(p.y, cameraStart.y) << side;
    EXPECT_FLOAT_EQ(p.z, cameraStart.z) << "the camera stays in front of the street, " << side;
  }
}

TEST_F(TurningFighter, CameraFollowsSidewaysButKeepsItsHeight) {
  world.Step();
  Vec3 start = camera->transform().position();
  // The fighter moves by 6 in x and 5 in y. The camera's local x is 0, so it ends at x = 9, while
  // its height must not take on the 5.
  fighter->transform().SetPosition({9, 4, 0});  // a knock-back that also lifts the fighter
  world.Step();
  Vec3 p = camera->transform().position();
  EXPECT_FLOAT_EQ(p.x, 9) << "sideways motion is left to whatever moves the camera";
  EXPECT_FLOAT_EQ(p.y, start.y);
  EXPECT_FLOAT_EQ(p.z, start.z);
}

// Three same-sized coloured panels on one canvas; the middle one comes to the front when shown.
TEST(MoveToFirstScriptTest, ShownElementIsDrawnOverItsSiblings) {
  SimWorld world;
  Runtime& rt = world.rt();
  RectRecorder recorder;
  rt.System<RenderSystem>().SetBackend(&recorder);

  GameObject& canvas = rt.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  canvas.AddComponent<RectTransform>();
  std::vector<GameObject*> panels;
  const std::vector<Color> colors = {Color{1, 0, 0, 1}, Color{0, 1, 0, 1}, Color{0, 0, 1, 1}};
  for (size_t i = 0; i < colors.size(); ++i) {
    GameObject& panel = rt.CreateObject("Panel" + std::to_string(i), &canvas.transform());
    // Equal sizes and no offsets make the panels cover each other, so the rectangle drawn last is
    // the one on top.
    panel.AddComponent<RectTransform>().Size({200, 200});
    panel.AddComponent<Image>().color = colors[i];
    panels.push_back(&panel);
  }
  panels[1]->AddComponent<MoveToFirstScript>();

  // Steps one frame and returns the colour on top. A failed EXPECT does not stop the test, so the
  // empty case is handled again before back() is called.
  auto lastDrawnColor = [&] {
    world.Step();
    EXPECT_FALSE(recorder.rects.empty());
    return recorder.rects.empty() ? Color{} : recorder.rects.back().color;
  };
  EXPECT_EQ(lastDrawnColor().g, 1) << "shown when created: on top";
  EXPECT_EQ(panels[1]->transform().GetSiblingIndex(), 2);

  // Another panel may still be moved in front: the script acts when its element is shown, not on
  // every frame.
  panels[0]->transform().SetAsLastSibling();
  EXPECT_EQ(lastDrawnColor().r, 1);

  panels[1]->SetActive(false);
  panels[1]->SetActive(true);
  EXPECT_EQ(panels[1]->transform().GetSiblingIndex(), 2);
  EXPECT_EQ(lastDrawnColor().g, 1) << "shown again: back on top";
  // The recorder is declared after the world and so destroyed before it; the render system has to
  // drop the pointer first.
  rt.System<RenderSystem>().SetBackend(nullptr);
}

TEST(HidebleObjectTest, HidePutsTheFirstPictureBackAndHidesTheObject) {
  SimWorld world;
  Sprite first = MakeSprite(Mesh{});
  Sprite swapped = MakeSprite(Mesh{});
  GameObject& object = world.rt().CreateObject("Flash");
  auto& renderer = object.AddComponent<SpriteRenderer>(first);
  object.AddComponent<HidebleObject>();
  // Lets the script start while the renderer still holds the first sprite; the swap has to come
  // after this step.
  world.Step();
  renderer.sprite = swapped;  // an animation swaps frames

  EXPECT_EQ(object.SendMessage("Hide"), 1) << "an animation event can call it";
  EXPECT_EQ(renderer.sprite, first);
  EXPECT_FALSE(object.activeSelf());
}

TEST(PreventDestroyObjectTest, MarkedObjectSurvivesSceneLoads) {
  SimWorld world;
  // These handles turn false when their objects are destroyed, so both can be tested after the
  // scene change.
  Ref<GameObject> kept;
  Ref<GameObject> plain;
  world.rt().scenes().Set(0, "first", [&](Runtime& rt) {
    kept = &rt.CreateObject("Kept");
    kept->AddComponent<PreventDestroyObject>();
    plain = &rt.CreateObject("Plain");
  });
  // The second scene builds nothing, so whatever exists after the load was carried over.
  world.rt().scenes().Set(1, "second", [](Runtime&) {});
  world.Load(0);
  world.Step();
  world.rt().LoadScene(1);
  world.Step(2);
  EXPECT_EQ(world.rt().activeSceneIndex(), 1);
  EXPECT_TRUE(kept);
  EXPECT_FALSE(plain);
}

// Stands in for the boss's move-list holder: counts the hide requests it gets.
class MoveListProbe : public Behaviour {
 public:
  DASH_MESSAGES()
  int hides = 0;
  void HideMoveList() { ++hides; }
};

// Makes HideMoveList callable by name, which is how the panel's request reaches the probe. The
// table is built once, on first use, and links to Behaviour's own so that inherited messages stay
// reachable.
const MessageTable& MoveListProbe::Messages() {
  static const MessageTable table = MessageTable::Of<MoveListProbe>(
      &Behaviour::Messages(), {{"HideMoveList", &MoveListProbe::HideMoveList}});
  return table;
}

TEST(ControlPanelTest, BecomesInstanceAndHidesTheMoveListEachTimeItIsShown) {
  SimWorld world;
  Runtime& rt = world.rt();
  auto& probe = rt.CreateObject("MoveListHolder").AddComponent<MoveListProbe>();
  GameObject& panelObject = rt.CreateObject("ControlPanel");
  auto& panel = panelObject.AddComponent<ControlPanel>();
  EXPECT_FALSE(ControlPanel::instance) << "set on the first frame, not before";
  world.Step();
  EXPECT_EQ(ControlPanel::instance.get(), &panel);
  // How many requests creation causes is left open; only the difference from this count is
  // checked.
  int afterCreate = probe.hides;

  panelObject.SetActive(false);
  EXPECT_EQ(probe.hides, afterCreate) << "hiding the panel leaves the arrows alone";
  panelObject.SetActive(true);
  EXPECT_EQ(probe.hides, afterCreate + 1);
}

// No object here handles HideMoveList, so the request made on showing the panel must be able to go
// unanswered.
TEST(ControlPanelTest, ShownWithoutMoveListHolderIsFine) {
  SimWorld world;
  GameObject& panelObject = world.rt().CreateObject("ControlPanel");
  panelObject.AddComponent<ControlPanel>();
  world.Step();
  panelObject.SetActive(false);
  panelObject.SetActive(true);
  EXPECT_TRUE(ControlPanel::instance);
}

TEST(ControlPanelTest, PanelHolderTakesTheControlPanelSingletonOverItsSceneField) {
  SimWorld world;
  Runtime& rt = world.rt();
  GameObject& panelObject = rt.CreateObject("ControlPanel");
  panelObject.AddComponent<ControlPanel>();
  GameObject& stale = rt.CreateObject("OldPanelField");
  // ControlPanel::instance is filled on the panel's first frame, so this step must come before the
  // holder starts and looks for it.
  world.Step();
  auto& holder = rt.CreateObject("Holder").AddComponent<ControllerPanelHolder>();
  // Set before the holder's first frame, which then replaces it with the singleton's object;
  // hiding must therefore leave this one active.
  holder.controllPanel = &stale;
  world.Step();
  EXPECT_EQ(holder.controllPanel, &panelObject);

  holder.HideControlPanel();
  EXPECT_FALSE(panelObject.activeSelf());
  EXPECT_TRUE(stale.activeSelf());
  holder.ShowControlPanel();
  EXPECT_TRUE(panelObject.activeSelf());
}

// The panel here is a plain object without a ControlPanel component, so there is no singleton to
// take over and the holder goes on using the assigned field.
TEST(ControlPanelTest, PanelHolderKeepsItsSceneFieldWithoutAControlPanel) {
  SimWorld world;
  GameObject& panelObject = world.rt().CreateObject("Panel");
  auto& holder = world.rt().CreateObject("Holder").AddComponent<ControllerPanelHolder>();
  holder.controllPanel = &panelObject;
  world.Step();
  EXPECT_EQ(holder.controllPanel, &panelObject);
  holder.HideControlPanel();
  EXPECT_FALSE(panelObject.activeSelf());
}

}  // namespace
}  // namespace dash::game
