// Each icon of the menu says one thing, and the newcomer's hint is a way into the tutorial.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/art/drop_icons.h"
#include "game/art/ui_icons.h"
#include "game/menus/panel_slide.h"
#include "tests/game/menus/menu_world.h"

namespace dash::game {
namespace {

using testing_menu::MenuWorld;

const Sprite* IconOf(GameObject& o) {
  for (Transform* t : o.transform().children()) {
    if (auto* image = t->gameObject().GetComponent<Image>(); image && image->sprite) {
      return &image->sprite;
    }
  }
  return nullptr;
}

TEST(MenuIcons, SettingsHealthAndFollowEachHaveTheirOwn) {
  MenuWorld w;
  const Sprite* settings = IconOf(w.Named("Settings"));
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(*settings, art::GearIcon());
  EXPECT_NE(*settings, art::SoundIcon(true));
  EXPECT_NE(art::HealthUpgradeIcon(), art::HeartIcon());
  EXPECT_NE(art::FollowIcon(), art::StarIcon());
}

TEST(MenuIcons, TheNewcomersHintStartsTheTutorial) {
  MenuWorld w;
  GameObject& hint = w.Named("TutorialHint");
  w.Press(hint.GetComponent<Button>());
  // This world has no tutorial scene: its entry shows the how-to-play page instead.
  w.world.Seconds(0.6f);
  EXPECT_TRUE(w.Named("HowToPlayPage").GetComponent<PanelSlide>()->shown());
  EXPECT_EQ(w.store->GetInt("hasPlayTutorial"), 1);
}

// The how-to-play page draws the moves it names: each rule has a picture at its left, level with
// it.
TEST(MenuIcons, TheHowToPlayPageShowsEachMoveBesideItsRule) {
  MenuWorld w;
  ASSERT_TRUE(w.menu().OpenPanel("howto"));
  w.world.Seconds(0.6f);
  GameObject& page = w.Named("HowToPlayPage");
  UiSystem& ui = w.world.rt().System<UiSystem>();
  struct Case {
    const char* picture;
    std::vector<Sprite> shows;  // among the pictures it is drawn from
  };
  const Case cases[] = {
      {"TapHalves", {art::TapHalvesPicture()}},
      {"Techniques", {}},
      {"Kunai", {art::KunaiIcon(), art::ArrowIcon(false), art::ArrowIcon(true)}},
      {"Items", {art::HeartIcon(), art::ManaPotionIcon()}},
      {"BossArrows", {art::ArrowIcon(false), art::ArrowIcon(true)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    GameObject* picture = nullptr;
    for (Transform* t : page.transform().children()) {
      if (t->gameObject().name() == c.picture) picture = &t->gameObject();
    }
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->activeInHierarchy());
    std::vector<Sprite> drawn;
    std::function<void(Transform&)> collect = [&](Transform& t) {
      if (auto* image = t.gameObject().GetComponent<Image>(); image && image->sprite) {
        drawn.push_back(image->sprite);
      }
      for (Transform* child : t.children()) collect(*child);
    };
    collect(picture->transform());
    EXPECT_GE(drawn.size(), c.shows.empty() ? 2u : c.shows.size());
    for (const Sprite& s : c.shows) {
      EXPECT_NE(std::find(drawn.begin(), drawn.end(), s), drawn.end());
    }
    // A rule's text starts right of its picture, at its height.
    const Vec2 at = ui.ScreenCenterOf(*picture->GetComponent<RectTransform>());
    bool besideText = false;
    for (Transform* t : page.transform().children()) {
      auto* text = t->gameObject().GetComponent<Text>();
      if (!text || text->text.empty()) continue;
      const Vec2 textAt = ui.ScreenCenterOf(*t->gameObject().GetComponent<RectTransform>());
      besideText |= textAt.x > at.x && std::abs(textAt.y - at.y) < 20;
    }
    EXPECT_TRUE(besideText);
  }
}

}  // namespace
}  // namespace dash::game
