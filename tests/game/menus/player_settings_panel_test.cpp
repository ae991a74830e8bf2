// The player's own settings in the settings window: the effects and music levels beside their
// switches (a tap, a drag, the arrow keys), reduced motion, larger text and vibration.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_system.h"
#include "game/data/player_settings.h"
#include "game/sound/sound_manager.h"
#include "tests/game/menus/menu_world.h"

namespace dash::game {
namespace {

using testing_menu::MenuWorld;

class PlayerSettingsPanelTest : public ::testing::Test {
 protected:
  // The settings belong to the process: every test starts from, and leaves, the defaults.
  void SetUp() override { PlayerSettings::Current() = {}; }
  void TearDown() override { PlayerSettings::Current() = {}; }

  Slider& SliderNamed(const std::string& name) {
    Slider* s = m.Named(name).GetComponent<Slider>();
    EXPECT_NE(s, nullptr) << name;
    return *s;
  }
  // The screen point at `fraction` of a slider's track (its handle's centre there).
  Vec2 OnTrack(Slider& s, float fraction) {
    UiSystem& ui = m.world.rt().System<UiSystem>();
    const auto& rect = *s.GetComponent<RectTransform>();
    const Vec2 centre = ui.ScreenCenterOf(rect);
    const float scale = ui.ScaleFor(*s.gameObject().GetComponentInParent<Canvas>());
    const UiRect r = rect.WorldRect();
    const float x = r.x + s.inset + fraction * (r.w - 2 * s.inset);
    return {x * scale, centre.y};
  }
  void Open() {
    ASSERT_TRUE(m.menu().OpenPanel("settings"));
    m.world.Step(2);
  }
  float MusicVolume() { return SoundManager::Instance->musicSource()->volume(); }

  MenuWorld m;
};

TEST_F(PlayerSettingsPanelTest, ALevelFollowsATapWhereItLandsAndADragWhereverItIsLifted) {
  Open();
  Slider& music = SliderNamed("MusicVolume");
  EXPECT_FLOAT_EQ(music.value(), 1);
  struct Case {
    float at;        // where on the track the tap lands (past its end: on the handle's far side)
    float expected;  // the level it leaves
  };
  for (const Case c : {Case{0.25f, 0.25f}, Case{0, 0}, Case{0.6f, 0.6f}, Case{1.05f, 1}}) {
    SCOPED_TRACE(c.at);
    m.world.Tap(OnTrack(music, c.at));
    EXPECT_NEAR(music.value(), c.expected, 0.01f);
    EXPECT_NEAR(PlayerSettings::Current().musicVolume, c.expected, 0.01f);
    EXPECT_NEAR(MusicVolume(), c.expected, 0.01f);
  }

  // Down on the track, along it frame by frame, lifted far below it: the level goes along.
  Input& in = m.world.rt().input();
  in.QueuePointerDown(OnTrack(music, 0.2f));
  m.world.Step();
  EXPECT_NEAR(music.value(), 0.2f, 0.01f);
  in.QueuePointerMove(OnTrack(music, 0.5f));
  m.world.Step();
  EXPECT_NEAR(MusicVolume(), 0.5f, 0.01f);
  const Vec2 below = OnTrack(music, 0.8f) - Vec2{0, 200};
  in.QueuePointerMove(below);
  m.world.Step();
  in.QueuePointerUp(below);
  m.world.Step();
  EXPECT_NEAR(music.value(), 0.8f, 0.01f);
  // The effects' level beside it was never touched.
  EXPECT_FLOAT_EQ(SliderNamed("EffectsVolume").value(), 1);
  EXPECT_FLOAT_EQ(PlayerSettings::Current().effectsVolume, 1);
}

TEST_F(PlayerSettingsPanelTest, TheArrowKeysStepALevelInFocusAndUpAndDownLeaveIt) {
  Open();
  UiSystem& ui = m.world.rt().System<UiSystem>();
  Slider& effects = SliderNamed("EffectsVolume");
  ui.SetFocus(&effects);
  for (int i = 0; i < 4; ++i) m.world.Press(Key::Left);
  EXPECT_NEAR(effects.value(), 0.6f, 1e-4f);
  m.world.Press(Key::Right);
  EXPECT_NEAR(PlayerSettings::Current().effectsVolume, 0.7f, 1e-4f);
  for (int i = 0; i < 12; ++i) m.world.Press(Key::Left);
  EXPECT_FLOAT_EQ(effects.value(), 0);  // stops at silent
  EXPECT_EQ(ui.focused(), &effects);
  m.world.Press(Key::Down);
  EXPECT_NE(ui.focused(), &effects);
  EXPECT_NE(ui.focused(), nullptr);
  m.world.Press(Key::Up);
  EXPECT_EQ(ui.focused(), &effects);
}

// A switch off is silent whatever the level; on, the level scales every effect and the music.
TEST_F(PlayerSettingsPanelTest, TheSwitchSaysWhetherAndTheLevelSaysHowLoud) {
  Open();
  Slider& effects = SliderNamed("EffectsVolume");
  Slider& music = SliderNamed("MusicVolume");
  Toggle& soundSwitch = *m.menu().togleSound;
  Toggle& musicSwitch = *m.menu().togleMusic;
  struct Case {
    bool on;
    float level;
  };
  for (const Case c : {Case{true, 0.5f}, Case{false, 0.5f}, Case{true, 0.2f}, Case{false, 1}}) {
    SCOPED_TRACE(std::to_string(c.on) + " at " + std::to_string(c.level));
    for (Toggle* t : {&soundSwitch, &musicSwitch}) {
      if (t->isOn() != c.on) m.world.Click(t->gameObject());
    }
    ASSERT_EQ(soundSwitch.isOn(), c.on);
    m.world.Tap(OnTrack(effects, c.level));
    m.world.Tap(OnTrack(music, c.level));
    const size_t before = m.world.audio->Plays().size();
    SoundManager::Instance->MakeHit2Sound();  // plays at 0.6 of the clip's own level
    const auto& plays = m.world.audio->Plays();
    if (c.on) {
      ASSERT_EQ(plays.size(), before + 1);
      EXPECT_NEAR(plays.back().volume, 0.6f * c.level, 0.01f);
    } else {
      EXPECT_EQ(plays.size(), before);
    }
    AudioSource& source = *SoundManager::Instance->musicSource();
    EXPECT_EQ(source.enabled(), c.on);
    EXPECT_NEAR(source.volume(), c.level, 0.01f);
  }
}

TEST_F(PlayerSettingsPanelTest, TheSwitchesChangeTheSettingsAndTheWindowShowsThemWhenOpenedAgain) {
  Open();
  UiSystem& ui = m.world.rt().System<UiSystem>();
  struct Case {
    const char* name;
    bool PlayerSettings::*setting;
    bool before;
  };
  const Case cases[] = {{"ReducedMotionToggle", &PlayerSettings::reducedMotion, false},
                        {"LargeTextToggle", &PlayerSettings::largeText, false},
                        {"HapticsToggle", &PlayerSettings::haptics, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Toggle& t = *m.Named(c.name).GetComponent<Toggle>();
    EXPECT_EQ(t.isOn(), c.before);
    EXPECT_EQ(PlayerSettings::Current().*c.setting, c.before);
    m.world.Click(t.gameObject());
    m.world.Step();
    EXPECT_EQ(t.isOn(), !c.before);
    EXPECT_EQ(PlayerSettings::Current().*c.setting, !c.before);
  }
  EXPECT_FLOAT_EQ(ui.textScale(), PlayerSettings::kLargeTextScale);

  m.world.Click(m.Named("Close"));
  m.world.Step();
  PlayerSettings::Current().largeText = false;  // changed meanwhile: the window shows what is
  Open();
  EXPECT_FALSE(m.Named("LargeTextToggle").GetComponent<Toggle>()->isOn());
  EXPECT_TRUE(m.Named("ReducedMotionToggle").GetComponent<Toggle>()->isOn());
  EXPECT_FALSE(m.Named("HapticsToggle").GetComponent<Toggle>()->isOn());
}

}  // namespace
}  // namespace dash::game
