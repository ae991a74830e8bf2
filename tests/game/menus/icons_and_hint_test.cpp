// Each icon of the menu says one thing, and the newcomer's hint is a way into the tutorial.
#include <gtest/gtest.h>

#include "engine/ui/image.h"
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

}  // namespace
}  // namespace dash::game
