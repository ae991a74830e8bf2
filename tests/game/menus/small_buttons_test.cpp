/*
 * Sends named messages to the small menu and result buttons and checks what follows: the picture,
 * the click sound, the requested page or the coins. Every test builds its own ButtonWorld, adds
 * the component under test next to an Image, and steps the world once before judging it. Results
 * are read back from the world's store, recorded plays and requested URLs, or from DataScript for
 * coins.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "engine/ui/image.h"
#include "game/art/ui_icons.h"
#include "game/data/data_script.h"
#include "game/flow/button_script.h"
#include "game/menus/add_test_coin.h"
#include "game/menus/leader_board_button.h"
#include "game/menus/music_button.h"
#include "game/menus/sound_button.h"
#include "game/scenes/persistent_objects.h"
#include "tests/support/sim_world.h"

namespace dash::game {
namespace {

// The persistent objects (store, sound manager, ads) and nothing else.
class ButtonWorld {
 public:
  ButtonWorld() {
    Runtime::BuildScope scope(world.rt());
    AddPersistentObjects(world.rt());
  }
  // Counts exact name matches, each comparison adding 0 or 1. The total runs on until the plays
  // are cleared, so Share followed by Rate reads 1 and then 2.
  int PlaysOf(const std::string& clip) const {
    int n = 0;
    for (const RecordedPlay& p : world.audio->Plays()) n += p.clipName == clip;
    return n;
  }
  template <class T>
  T& Add(const std::string& name) {
    Runtime::BuildScope scope(world.rt());
    GameObject& o = world.rt().CreateObject(name);
    o.AddComponent<Image>();
    return o.AddComponent<T>();
  }
  test::SimWorld world;
};

template <class T>
class SettingPicture : public ::testing::Test {};
using PictureButtons = ::testing::Types<MusicButton, SoundButton>;
TYPED_TEST_SUITE(SettingPicture, PictureButtons);

// The picture follows the stored setting at first, then each press; the setting itself is left
// to the sound manager.
TYPED_TEST(SettingPicture, StartsFromTheStoreAndFlipsOnEachPress) {
  for (bool stored : {true, false}) {
    ButtonWorld w;
    const bool music = std::is_same_v<TypeParam, MusicButton>;
    // Stored before the button is added, since its starting state is expected to come from this
    // value.
    w.world.store->SetInt(music ? "musicOn" : "soundOn", stored ? 1 : 0);
    auto& button = w.Add<TypeParam>("Switch");
    Sprite off = art::LockIcon(), on = art::StarIcon();
    // Off comes first and on second; with two different pictures, a swapped index fails the sprite
    // checks.
    button.states = {off, on};
    w.world.Step();
    Image& image = *button.template GetComponent<Image>();
    EXPECT_EQ(button.isOn, stored);
    EXPECT_EQ(image.sprite, stored ? on : off);
    button.gameObject().SendMessage("Switch");
    EXPECT_EQ(button.isOn, !stored);
    EXPECT_EQ(image.sprite, stored ? off : on);
    EXPECT_EQ(w.world.store->GetInt(music ? "musicOn" : "soundOn"), stored ? 1 : 0);
  }
}

TEST(ButtonScriptTest, RateOpensThisAppsStorePageAndShareOnlyClicks) {
  ButtonWorld w;
  auto& buttons = w.Add<ButtonScript>("ResultButtons");
  w.world.Step();
  w.world.audio->ClearPlays();
  buttons.gameObject().SendMessage("Share");
  EXPECT_EQ(w.PlaysOf("click"), 1);
  EXPECT_TRUE(w.world.opener->requested_urls().empty());

  // Set after the world has stepped, so the press has to read the identifier as it is then.
  buttons.packageIdentifier = "com.example.blade";
  buttons.gameObject().SendMessage("Rate");
  EXPECT_EQ(w.PlaysOf("click"), 2);
  ASSERT_EQ(w.world.opener->requested_urls().size(), 1u);
  EXPECT_EQ(w.world.opener->requested_urls()[0], buttons.storePagePrefix + "com.example.blade");
  EXPECT_EQ(buttons.storePagePrefix.rfind("https://", 0), 0u);
}

TEST(ButtonScriptTest, ScreenshotPostEndsAfterTheFrame) {
  ButtonWorld w;
  auto& buttons = w.Add<ButtonScript>("ResultButtons");
  w.world.Step();
  bool ended = false;
  // The closure needs its name: a coroutine lambda's captures live in the closure, which must
  // outlast the suspended routine.
  auto post = [&]() -> Routine {
    co_await buttons.PostFBScreenshot();
    ended = true;
  };
  buttons.StartRoutine("Post", post());
  EXPECT_FALSE(ended);
  w.world.Step();
  EXPECT_TRUE(ended);
}

TEST(DeveloperButtonsTest, TestCoinsAddAndLeaderboardOnlyClicks) {
  ButtonWorld w;
  auto& coins = w.Add<AddTestCoin>("AddCoins");
  auto& board = w.Add<LeaderBoardButton>("Leaderboard");
  w.world.Step();
  int before = DataScript::Instance->GetCoin();
  coins.gameObject().SendMessage("Click");
  EXPECT_EQ(DataScript::Instance->GetCoin(), before + AddTestCoin::kCoins);
  // Drops the coin button's plays, so the count below belongs to the leaderboard alone.
  w.world.audio->ClearPlays();
  board.gameObject().SendMessage("Click");
  EXPECT_EQ(w.PlaysOf("click"), 1);
  EXPECT_EQ(DataScript::Instance->GetCoin(), before + AddTestCoin::kCoins);
}

}  // namespace
}  // namespace dash::game
