/*
 * Drives Input by queueing events and calling BeginFrame, which applies them and sets the state
 * for one frame. Down, up and focus-change flags last a single frame, while held keys, focus and
 * the last device persist until something changes them. The order of queued events matters, both
 * for a press and release in one frame and for presses around a focus or cover change. The
 * recording test sends events through text: InputRecorder writes lines, and InputReplay parses
 * them and feeds them back frame by frame.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/input_recording.h"

namespace dash::test {
namespace {

TEST(Input, KeysWentDownOnlyInTheFrameOfThePressAndRepeatsAreNotNewPresses) {
  Input in;
  in.QueueKeyDown(Key::Escape);
  in.BeginFrame();
  EXPECT_TRUE(in.GetKeyDown(Key::Escape));
  EXPECT_TRUE(in.GetKey(Key::Escape));
  in.QueueKeyDown(Key::Escape);  // auto-repeat while held
  in.BeginFrame();
  EXPECT_FALSE(in.GetKeyDown(Key::Escape));
  in.QueueKeyUp(Key::Escape);
  in.BeginFrame();
  EXPECT_TRUE(in.GetKeyUp(Key::Escape));
  EXPECT_FALSE(in.GetKey(Key::Escape));
  // A frame with nothing queued still has to run for the up flag to clear.
  in.BeginFrame();
  EXPECT_FALSE(in.GetKeyUp(Key::Escape));
}

TEST(Input, APressAndReleaseArrivingInOneFrameStillGiveADownFrameThenAnUpFrame) {
  Input in;
  in.QueuePointerDown({100, 200});
  in.QueuePointerUp({100, 200});
  // Takes the press and leaves the release queued for the next BeginFrame. Applied together, the
  // two would leave no frame in which the button is down and not yet released.
  in.BeginFrame();
  EXPECT_TRUE(in.GetMouseButtonDown(0));
  EXPECT_FALSE(in.GetMouseButtonUp(0));
  EXPECT_EQ(in.pointerDownPosition(), (Vec2{100, 200}));
  in.BeginFrame();
  EXPECT_FALSE(in.GetMouseButtonDown(0));
  EXPECT_TRUE(in.GetMouseButtonUp(0));
  in.BeginFrame();
  EXPECT_FALSE(in.GetMouseButtonUp(0));
}

TEST(Input, QueuedTapSpansTwoFramesAndOnlyButtonZeroIsThePointer) {
  Input in;
  // One call queues both the press and the release, at the same point.
  in.QueueTap({5, 6});
  in.BeginFrame();
  EXPECT_TRUE(in.GetMouseButtonDown(0));
  EXPECT_FALSE(in.GetMouseButtonDown(1));
  in.BeginFrame();
  EXPECT_TRUE(in.GetMouseButtonUp(0));
  // The position outlives the release.
  EXPECT_EQ(in.mousePosition(), (Vec2{5, 6}));
}

TEST(Input, ScreenSizeIsNeverZero) {
  Input in;
  // Each side is raised to at least 1 on its own, so code dividing by a screen size never divides
  // by zero.
  in.SetScreenSize(0, -3);
  EXPECT_EQ(in.screenWidth(), 1);
  EXPECT_EQ(in.screenHeight(), 1);
}

TEST(Input, APadsDpadShouldersAAndBPressTheKeysTheyStandForAndTheLastDeviceFollows) {
  struct Case {
    PadButton pad;
    Key key;
  };
  // Two buttons may share a key, as DpadLeft and LeftShoulder share Left. Key::Unknown marks
  // buttons that press no key, yet they still count as a press and make the gamepad the last
  // device.
  const Case cases[] = {{PadButton::DpadLeft, Key::Left},   {PadButton::LeftShoulder, Key::Left},
                        {PadButton::DpadRight, Key::Right}, {PadButton::RightShoulder, Key::Right},
                        {PadButton::DpadUp, Key::Up},       {PadButton::DpadDown, Key::Down},
                        {PadButton::A, Key::Return},        {PadButton::B, Key::Escape},
                        {PadButton::X, Key::Unknown},       {PadButton::Start, Key::Unknown}};
  for (const Case& c : cases) {
    // A fresh Input for each case, so that the last device starts at None and no button is held
    // over from the row before.
    Input in;
    EXPECT_EQ(in.lastDevice(), InputDevice::None);
    in.QueuePadDown(c.pad);
    in.BeginFrame();
    EXPECT_TRUE(in.GetPadButtonDown(c.pad));
    EXPECT_TRUE(in.anyPressThisFrame());
    EXPECT_EQ(in.lastDevice(), InputDevice::Gamepad);
    if (c.key != Key::Unknown) {
      EXPECT_TRUE(in.GetKeyDown(c.key)) << static_cast<int>(c.pad);
    }
    in.QueuePadDown(c.pad);  // still held: not a new press
    in.BeginFrame();
    EXPECT_FALSE(in.GetPadButtonDown(c.pad));
    if (c.key != Key::Unknown) {
      EXPECT_FALSE(in.GetKeyDown(c.key));
    }
    // The pad button is still held here, so the last device follows the newest press and not what
    // is down.
    in.QueuePointerDown({1, 1});
    in.BeginFrame();
    EXPECT_EQ(in.lastDevice(), InputDevice::Pointer);
  }
}

TEST(Input, LosingFocusReleasesHeldKeysSoTheNextPressCountsAndReportsEachChangeOnce) {
  Input in;
  in.QueueKeyDown(Key::Right);
  in.BeginFrame();
  in.QueueFocus(false);  // the release happens in another window
  // Two losses in a row make one change. The empty frame below would show the second if it were
  // kept for later.
  in.QueueFocus(false);
  in.BeginFrame();
  EXPECT_TRUE(in.focusLost());
  EXPECT_FALSE(in.hasFocus());
  EXPECT_FALSE(in.GetKey(Key::Right));
  in.BeginFrame();
  EXPECT_FALSE(in.focusLost());
  in.QueueFocus(true);
  // Focus and key arrive in one frame and both count. Had the loss not released Right, this would
  // look like an auto-repeat and GetKeyDown would be false.
  in.QueueKeyDown(Key::Right);
  in.BeginFrame();
  EXPECT_TRUE(in.focusGained());
  EXPECT_TRUE(in.hasFocus());
  EXPECT_TRUE(in.GetKeyDown(Key::Right));
}

// A covered view takes the attention like a lost focus: the two together decide it, and while
// covered no press or release gets through, nor the release of a pointer held as it came.
TEST(Input, ACoveredViewLosesTheAttentionAndLetsNoPressThrough) {
  Input in;
  in.QueuePointerDown({5, 5});
  in.BeginFrame();
  in.QueueViewCovered(true);
  in.QueueViewCovered(true);  // reported every frame, queued once
  // Queued behind the cover in the same frame, so this key, the pad button and the pointer release
  // are all swallowed.
  in.QueueKeyDown(Key::P);
  in.QueuePadDown(PadButton::Start);
  in.QueuePointerUp({5, 5});
  in.BeginFrame();
  EXPECT_TRUE(in.focusLost());
  EXPECT_FALSE(in.hasFocus());
  // Escape was never queued, so this also checks that covering the view does not produce one.
  EXPECT_FALSE(in.GetKeyDown(Key::P) || in.GetPadButtonDown(PadButton::Start) ||
               in.GetKeyDown(Key::Escape) || in.GetMouseButtonUp(0) || in.anyPressThisFrame());
  // The pointer held from the first frame is let go without an up flag, so game code must not
  // count on a release for every press.
  EXPECT_FALSE(in.GetMouseButton(0));
  // Uncovered while the window is away: still no attention until the focus is back.
  in.QueueFocus(false);
  in.QueueViewCovered(false);
  in.BeginFrame();
  EXPECT_FALSE(in.hasFocus());
  EXPECT_FALSE(in.focusGained());
  // The view is already uncovered, so the focus alone now brings the attention back, in time for
  // the key queued behind it.
  in.QueueFocus(true);
  in.QueueKeyDown(Key::P);
  in.BeginFrame();
  EXPECT_TRUE(in.focusGained());
  EXPECT_TRUE(in.GetKeyDown(Key::P));
}

TEST(InputRecording, PadButtonsFocusAndCoverChangesPlayBackAsRecorded) {
  const Input::Event events[] = {{Input::EventKind::PadDown, Key::Unknown, {}, PadButton::Start},
                                 {Input::EventKind::PadUp, Key::Unknown, {}, PadButton::Start},
                                 {Input::EventKind::FocusLost, Key::Unknown, {}},
                                 {Input::EventKind::FocusGained, Key::Unknown, {}},
                                 {Input::EventKind::ViewCovered, Key::Unknown, {}},
                                 {Input::EventKind::ViewUncovered, Key::Unknown, {}}};
  std::string text = "# dashblade input 1\n";
  uint64_t frame = 0;
  // Event number i is written for frame i, which is why Feed is called below with 0 to 5 in the
  // order of the table.
  for (const Input::Event& e : events) text += InputRecorder::Line(frame++, e);
  InputReplay replay;
  std::string error;
  ASSERT_TRUE(replay.Parse(text, &error)) << error << "\n" << text;

  Input in;
  replay.Feed(in, 0);
  in.BeginFrame();
  EXPECT_TRUE(in.GetPadButtonDown(PadButton::Start));
  replay.Feed(in, 1);
  in.BeginFrame();
  EXPECT_FALSE(in.GetPadButton(PadButton::Start));
  replay.Feed(in, 2);
  in.BeginFrame();
  EXPECT_TRUE(in.focusLost());
  replay.Feed(in, 3);
  in.BeginFrame();
  EXPECT_TRUE(in.focusGained());
  // Covering and uncovering show through the same focusLost and focusGained flags as the window's
  // focus.
  replay.Feed(in, 4);
  in.BeginFrame();
  EXPECT_TRUE(in.focusLost());
  replay.Feed(in, 5);
  in.BeginFrame();
  EXPECT_TRUE(in.focusGained());
  // One bad pad number makes the whole parse fail, even under a good header.
  EXPECT_FALSE(replay.Parse("# dashblade input 1\n3 pad-down 99\n", &error));
}

}  // namespace
}  // namespace dash::test
