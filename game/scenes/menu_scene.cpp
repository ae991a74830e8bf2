/*
 * Builds the menu scene in code: the backdrop with its hero, one canvas, and the panels, windows
 * and buttons hung under it. BuildMenuScene first makes the canvas, its animator and the
 * MenuScreenScript, because the builders after it take references to them and write the widgets
 * they make into the script's fields. Control then runs the other way, as button listeners call
 * back into that script or into a panel's own script. Small behaviours poll the button, panel and
 * coin state in LateUpdate and adjust how widgets look, so nothing has to notify them. Presses
 * that move coins are wrapped to compare the stored coins before and after and report the
 * difference. The loading veil and the notice line are built last so that they stand over the
 * rest.
 */
#include "game/scenes/menu_scene.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/navigation_group.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/view/camera.h"
#include "engine/view/sprite_renderer.h"
#include "game/art/drop_icons.h"
#include "game/art/fighter_controllers.h"
#include "game/art/fighter_look.h"
#include "game/art/fighter_rig.h"
#include "game/art/street_theme.h"
#include "game/art/technique_icons.h"
#include "game/art/ui_icons.h"
#include "game/art/ui_style.h"
#include "game/data/data_script.h"
#include "game/flow/level_loader.h"
#include "game/menus/character_selection.h"
#include "game/menus/coin_control.h"
#include "game/menus/daily_reward_panel.h"
#include "game/menus/daily_reward_script.h"
#include "game/menus/free_coin_panel.h"
#include "game/menus/menu_notice.h"
#include "game/menus/menu_screen_script.h"
#include "game/menus/panel_slide.h"
#include "game/menus/player_settings_panel.h"
#include "game/menus/shop_panel.h"
#include "game/menus/upgrade_health.h"
#include "game/scenes/game_scenes.h"
#include "game/scenes/persistent_objects.h"
#include "game/scenes/scene_tracer.h"
#include "game/scenes/selection_panel_builder.h"
#include "game/scenes/street_layout.h"

namespace dash::game {
namespace {

using art::UiStyle;

// Anchors are fractions of the parent with y growing upwards, so {0, 1} is the top left corner and
// {1, 0} the bottom right. An offset from a top anchor therefore needs a negative y to move into
// the parent.
const Vec2 kCentre{0.5f, 0.5f}, kTopLeft{0, 1}, kTopRight{1, 1}, kBottomRight{1, 0}, kTop{0.5f, 1},
    kBottom{0.5f, 0};

// Settings of this build.
constexpr const char* kStorePage = "https://store.dashblade.example/app/com.dashblade.game";
constexpr const char* kFanPage = "https://social.dashblade.example/dashblade";
constexpr const char* kOtherGamePage = "https://store.dashblade.example/app/com.dashblade.zenthar";
// These two amounts are both handed to FreeCoinPanel and printed on its cards, so changing them
// here keeps the text and the panel's values equal.
constexpr int kLikeReward = 200;
constexpr int kRateReward = 300;
// One length shared by the six slide states of the canvas animator, so opening and closing take
// the same time for the three sliding panels.
constexpr float kSlideSeconds = 0.35f;

// Base for the plain widgets here: the RectTransform is added and placed first, and the caller
// then adds what is drawn or pressed. The position is an offset from the anchor point of the
// parent, not of the screen.
GameObject& Widget(Runtime& rt, const std::string& name, Transform& parent, Vec2 anchor, Vec2 at,
                   Vec2 size) {
  GameObject& o = rt.CreateObject(name, &parent);
  o.AddComponent<RectTransform>().Anchor(anchor).At(at).Size(size);
  return o;
}

// Returns the Text rather than its object so that callers can go on to set the alignment, shadow
// or raycast flag. The object is named "Label" each time, so one that must be told apart by name
// has to be renamed, as the tutorial hint and the notice line are.
Text& Label(Runtime& rt, Transform& parent, Vec2 anchor, Vec2 at, Vec2 size,
            const std::string& text, float fontSize, Color color = UiStyle::kCream,
            bool bold = true) {
  GameObject& o = Widget(rt, "Label", parent, anchor, at, size);
  Text& t = o.AddComponent<Text>(text, fontSize);
  t.bold = bold;
  t.color = color;
  t.shadow = Color::Black().WithAlpha(0.55f);
  return t;
}

// Icons are laid over buttons, so they are taken out of raycasts; otherwise the picture could
// catch the tap meant for the button under it.
GameObject& Icon(Runtime& rt, Transform& parent, Vec2 anchor, Vec2 at, float size, Sprite sprite) {
  GameObject& o = Widget(rt, "Icon", parent, anchor, at, {size, size});
  Image& image = o.AddComponent<Image>();
  image.sprite = std::move(sprite);
  image.raycastTarget = false;
  return o;
}

// The button comes from UiStyle and is dereferenced without a check, so CaptionButton must put a
// Button on the object it returns. The object is renamed here, which lets two buttons with the
// same caption carry different names.
Button& Caption(Runtime& rt, Transform& parent, const std::string& name, Vec2 anchor, Vec2 at,
                Vec2 size, const std::string& caption, Color color, std::function<void()> fn) {
  GameObject& o = UiStyle::CaptionButton(rt, parent, anchor, at, size, caption, color);
  o.set_name(name);
  Button& b = *o.GetComponent<Button>();
  b.AddListener(std::move(fn));
  return b;
}

// The picture counterpart of Caption, with the same demand that IconButton returns an object
// carrying a Button.
Button& RoundIcon(Runtime& rt, Transform& parent, const std::string& name, Vec2 anchor, Vec2 at,
                  float diameter, Sprite icon, Color color, std::function<void()> fn) {
  GameObject& o = UiStyle::IconButton(rt, parent, anchor, at, diameter, std::move(icon), color);
  o.set_name(name);
  Button& b = *o.GetComponent<Button>();
  b.AddListener(std::move(fn));
  return b;
}

// The canvas animator: one state per slide, holding its last frame until the next slide.
std::shared_ptr<const AnimatorController> MenuCanvasController() {
  AnimatorController c;
  c.State("Idle", 1.0f).Loop();
  // The state names are the constants that SlidingPanel also receives for its open and close
  // states. A new sliding panel needs its pair added to this list, or the canvas animator has no
  // state to play for it.
  for (const char* s : {MenuScreenScript::kOpenCredit, MenuScreenScript::kCloseCredit,
                        MenuScreenScript::kOpenShop, MenuScreenScript::kCloseShop,
                        MenuScreenScript::kOpenTutorial, MenuScreenScript::kCloseTutorial}) {
    c.State(s, kSlideSeconds);
  }
  c.Default("Idle");
  return std::move(c).Share();
}

// The single looping state has no events; it serves as a 0.9 second clock that AttentionPulse
// reads, and the animator's enabled flag serves as the pulse's switch.
std::shared_ptr<const AnimatorController> AttentionController() {
  AnimatorController c;
  c.State("Attention", 0.9f).Loop();
  return std::move(c).Share();
}

// Breathes a button's size while its attention animator runs; still when it is switched off.
class AttentionPulse : public Behaviour {
 public:
  // The size at rest, read once in Start. Scaling from this stored value each frame, and not from
  // the current size, keeps the breathing from adding up. A size set on the RectTransform after
  // Start is overwritten by the next LateUpdate.
  Vec2 baseSize{};
  void Start() override {
    if (auto* rect = GetComponent<RectTransform>()) baseSize = rect->sizeDelta;
  }
  void LateUpdate() override {
    auto* rect = GetComponent<RectTransform>();
    auto* animator = GetComponent<Animator>();
    if (!rect || !animator) return;
    float k = 1;
    if (animator->enabled()) {
      // Phase runs from 0 to 1 over one clip, and the lower bound of 0.01 keeps a clip of no
      // length from dividing by zero. With the 0.9 second clip, 0.225 seconds gives phase 0.25, a
      // sine of 1 and a factor of 1.06, so a button 300 wide grows to 318. Time running on past
      // one clip does no harm, since the sine repeats.
      float phase = animator->StateTime() / std::max(animator->CurrentClipLength(), 0.01f);
      k = 1 + 0.06f * std::sin(phase * 6.2831853f);
    }
    // Written even when the animator is off: k is then 1, which brings the button back to its
    // resting size if it was switched off in the middle of a breath.
    rect->sizeDelta = baseSize * k;
  }
};

// Shows `target` only while this object's button can be pressed.
class ShowWhileClickable : public Behaviour {
 public:
  GameObject* target = nullptr;
  // Polls the button and calls SetActive only when the two states differ. The target used here is
  // a child of the button's tile, so hiding it leaves this behaviour's own object active and able
  // to show it again.
  void LateUpdate() override {
    auto* button = GetComponent<Button>();
    if (target && button && target->activeSelf() != button->interactable) {
      target->SetActive(button->interactable);
    }
  }
};

// Hides `target` while `cover` is shown (the selection panel brings its own coin counter).
class HideWhileShown : public Behaviour {
 public:
  GameObject* cover = nullptr;
  GameObject* target = nullptr;
  // Looks at the cover's own active flag each frame, so it does not matter who opens or closes the
  // cover. If either pointer is null the target is left as it is.
  void LateUpdate() override {
    if (!cover || !target) return;
    bool show = !cover->activeSelf();
    if (target->activeSelf() != show) target->SetActive(show);
  }
};

// A day tile's amount, from the store's reward ladder (the store wakes with the scene).
class DayCoinsLabel : public Behaviour {
 public:
  int day = 1;
  Text* text = nullptr;
  // Filled in Start and not while building, because the amount comes from the DataScript instance.
  // The text is written once; without a store the label keeps the empty string it was built with.
  void Start() override {
    if (text && DataScript::Instance) {
      text->text = std::to_string(DataScript::Instance->GetDailyRewardCoin(day));
    }
  }
};

// Without a store the count reads 0 both before and after a press, so the wrappers below see no
// change and announce no gain.
int StoredCoins() { return DataScript::Instance ? DataScript::Instance->GetCoin() : 0; }

// Says how many coins a press brought in, when it brought any.
std::function<void()> SaysCoinsGained(std::function<void()> press) {
  // The gain is measured and not passed in, so the line shows what really reached the store: 500
  // coins before and 700 after gives "+200 COINS!". Only coins added before press() returns are
  // seen; coins that arrive later are not announced here.
  return [press = std::move(press)] {
    const int before = StoredCoins();
    press();
    if (StoredCoins() > before) {
      MenuNotice::Say("+" + std::to_string(StoredCoins() - before) + " COINS!");
    }
  };
}

// Answers a shop press: a line when coins were spent, the not-enough-coins window when the
// price was beyond the coins, a line when there is nothing more to sell.
std::function<void()> AnsweredPurchase(MenuScreenScript& menu, std::function<void()> buy,
                                       std::function<int()> price, std::string bought,
                                       std::string full) {
  // The price is read before buying, because the purchase itself can change it, for example when
  // the last item that fits is bought. Coins spent decide first. Otherwise 100 coins against a
  // price of 300 opens the not-enough-coins window, while a price of 0, or enough coins with
  // nothing spent, gives the "full" line. The menu is held by reference and must live as long as
  // the button.
  return [&menu, buy = std::move(buy), price = std::move(price), bought = std::move(bought),
          full = std::move(full)] {
    const int before = StoredCoins();
    const int cost = price();
    buy();
    if (StoredCoins() < before) {
      MenuNotice::Say(bought);
    } else if (cost > 0 && before < cost) {
      menu.ShowNotEnoughCoins();
    } else {
      MenuNotice::Say(full);
    }
  };
}

// Dims a buy button while its price is beyond the coins or nothing more is sold.
class PriceLook : public Behaviour {
 public:
  std::function<int()> price;
  // Only the tint changes; the button stays pressable, so a press on a dimmed one still reaches
  // AnsweredPurchase and gets its explanation. Checking each frame means that a purchase on one
  // card also dims the others once the coins no longer reach.
  void LateUpdate() override {
    auto* face = GetComponent<Image>();
    if (!face || !price) return;
    const int cost = price();
    const bool affordable = cost > 0 && StoredCoins() >= cost;
    face->color = affordable ? Color::White() : Color{0.5f, 0.5f, 0.5f, 0.85f};
  }
};

// A technique, kunai or item button's face as the how-to-play page draws it beside its rule.
GameObject& HowToFace(Runtime& rt, Transform& parent, float x, Color body, Sprite icon) {
  // The face is made with Icon, so it looks like a button but takes no taps. It is returned so
  // that the caller can pin more onto it, as the kunai row does with its arrows.
  GameObject& face = Icon(rt, parent, kCentre, {x, 0}, 54, UiStyle::RoundButton(54, body));
  Icon(rt, face.transform(), kCentre, {0, 1}, 30, std::move(icon));
  return face;
}

// A panel that slides in from `hidden` to the centre as the canvas plays its two states.
GameObject& SlidingPanel(Runtime& rt, Transform& root, Animator& canvasAnimator,
                         const std::string& name, Vec2 size, Vec2 hidden, const char* open,
                         const char* close, const std::string& title) {
  // The veil is made before the panel so that the panel, a later child of the same root, stands in
  // front of it. It is a sibling and not a child, so it keeps covering the whole canvas while the
  // panel moves.
  GameObject& veil = rt.CreateObject(name + "Veil", &root);
  veil.AddComponent<RectTransform>().Stretch();
  veil.AddComponent<Image>().color = Color::Black().WithAlpha(0.55f);
  GameObject& panel = UiStyle::PanelWidget(rt, root, kCentre, hidden, size);
  panel.set_name(name);
  GameObject& ribbon = UiStyle::PanelWidget(rt, panel.transform(), kTop, {0, 34},
                                            {size.x * 0.5f, 76}, UiStyle::kRed);
  Label(rt, ribbon.transform(), kCentre, {0, 0}, {size.x * 0.5f, 60}, title, 40);
  auto& slide = panel.AddComponent<PanelSlide>();
  // PanelSlide gets everything it needs for both directions: the animator to follow, the two state
  // names and the two end positions. The hidden position is the same one the panel was created at,
  // so the panel starts out where a closing slide leaves it.
  slide.canvasAnimator = &canvasAnimator;
  slide.openState = open;
  slide.closeState = close;
  slide.hiddenPosition = hidden;
  slide.shownPosition = {0, -20};
  slide.veil = &veil;
  return panel;
}

// The settings window's rows: a caption on the left of its column and its control beside it.
// Captions have room for the larger text; switches and sliders are big enough for a thumb.
constexpr float kSettingCaptionSize = 32;
// Used both for the widget and for the pill sprites drawn on it, so the face is not stretched.
constexpr Vec2 kSwitchSize{150, 70};

// Here x is the caption's left edge, while the widget is placed by its centre, hence the added
// half width. The first column, at -530 and 350 wide, is centred at -355 and ends at -180; its
// switch, centred at -95 and 150 wide, begins at -170, which leaves 10 between them. A wider
// caption would run under the switch.
void SettingCaption(Runtime& rt, Transform& parent, float x, float y, float width,
                    const std::string& caption) {
  Label(rt, parent, kCentre, {x + width / 2, y}, {width, 56}, caption, kSettingCaptionSize)
      .alignment = TextAlign::Left;
}

// A switch whose face is green with `icon(true)` while on and red with `icon(false)` while off.
Toggle& SettingToggle(Runtime& rt, Transform& parent, const std::string& name, Vec2 at,
                      std::function<Sprite(bool)> icon) {
  // The toggle is drawn as on from the start and repainted only by its listener, so the picture
  // follows the changes that the toggle reports. The listener keeps references to the two images,
  // which sit on the toggle's own object and on its child. Callers add their own listeners after
  // this one.
  GameObject& o = Widget(rt, name, parent, kCentre, at, kSwitchSize);
  Image& face = o.AddComponent<Image>();
  face.sprite = UiStyle::PillButton(kSwitchSize, UiStyle::kGreen);
  Toggle& toggle = o.AddComponent<Toggle>();
  Image& mark = *Icon(rt, o.transform(), kCentre, {0, 0}, 50, icon(true)).GetComponent<Image>();
  toggle.AddListener([&face, &mark, icon](bool on) {
    face.sprite = UiStyle::PillButton(kSwitchSize, on ? UiStyle::kGreen : UiStyle::kRed);
    mark.sprite = icon(on);
  });
  return toggle;
}

// The player's own switches read by shape too: a tick while on, a cross while off.
Sprite TickOrCross(bool on) { return on ? art::CorrectIcon() : art::WrongIcon(); }

// A level from silent to full: a trough, a gold fill up to a round handle.
Slider& SettingSlider(Runtime& rt, Transform& parent, const std::string& name, Vec2 at,
                      float width) {
  // The inset of half a handle keeps the handle inside the row at both ends. For a width of 500
  // the inset is 29 and the track 442; the trough is 472 long, so it reaches 15 past each end
  // point of the handle's centre.
  constexpr float kHeight = 70, kTrough = 30, kFill = 20, kHandle = 58;
  GameObject& o = Widget(rt, name, parent, kCentre, at, {width, kHeight});
  // The whole row's height catches a press; the trough shows in its middle.
  o.AddComponent<Image>().color = Color::Transparent();
  Slider& slider = o.AddComponent<Slider>();
  slider.inset = kHandle / 2;
  const float track = width - 2 * slider.inset;
  // Makes one centred part of the slider. The parts ignore raycasts so that the press goes to the
  // row behind them, and they give up their aspect so that the fill can be drawn at any length.
  // The lambda captures by reference and is used only within this function.
  auto picture = [&](const char* part, Vec2 size, Sprite sprite) -> RectTransform& {
    GameObject& p = Widget(rt, part, o.transform(), kCentre, {0, 0}, size);
    Image& image = p.AddComponent<Image>();
    image.sprite = std::move(sprite);
    image.preserveAspect = false;
    image.raycastTarget = false;
    return *p.GetComponent<RectTransform>();
  };
  // The trough's round ends stand just past the handle's two end points.
  picture("Trough", {track + kTrough, kTrough}, UiStyle::BarTrough({track + kTrough, kTrough}));
  // The fill starts with no width while its sprite is drawn for the full track; the slider sets
  // the length from its value.
  slider.fill = &picture("Fill", {0, kFill}, UiStyle::BarFill({track, kFill}, UiStyle::kGold));
  slider.handle =
      &picture("Handle", {kHandle, kHandle}, UiStyle::RoundButton(kHandle, UiStyle::kCream));
  // The fill and handle were attached after the slider was created, so its present value is set
  // once more to lay them out. Doing so without notifying keeps this from counting as a change
  // made by the player.
  slider.SetValueWithoutNotify(slider.value());
  return slider;
}

// The camera, the street and the hero are ordinary scene objects placed in world units, apart from
// the canvas. The hero stands left of the middle, while the title and the main buttons are placed
// to the right of it.
void BuildBackdrop(Runtime& rt) {
  using L = StreetLayout;
  GameObject& cam = rt.CreateObject("Main Camera");
  cam.transform().SetPosition({0, L::kCameraY, -10});
  cam.AddComponent<Camera>().orthographicSize = L::kCameraHalfHeight;

  GameObject& tile = rt.CreateObject("Street");
  // The street picture has its ground line at kStreetGroundY above its own origin. Taking that
  // away from the wanted height puts the drawn ground exactly at kGroundY, where the hero's feet
  // are placed too.
  tile.transform().SetPosition({0, L::kGroundY - art::kStreetGroundY, 0});
  tile.AddComponent<SpriteRenderer>(art::StreetTheme(2)).sortingLayerName = "Background";

  GameObject& hero = rt.CreateObject("Hero");
  hero.transform().SetPosition({-3.4f, L::kGroundY, 0});
  // The animator goes on before the rig is built on the same object. Keep this order, as the rig
  // is made for an object that already has its controller.
  hero.AddComponent<Animator>(art::FighterControllers::Make(4));
  art::MakeFighterRig(hero, art::FighterLook::Preset(0));
}

// Fills the first screen and leaves the script a pointer to the whole panel, the daily button and
// the hint, so that each can be changed on its own. The listeners capture the menu script by
// reference and look nothing up by name.
void BuildMainPanel(Runtime& rt, Transform& root, MenuScreenScript& menu) {
  GameObject& main = Widget(rt, "MainPanel", root, kCentre, {0, 0}, {1280, 720});
  // Replaces the fixed size given just before, so the panel covers the canvas and its corner
  // anchors, such as the one for the settings button, follow the real corners.
  main.GetComponent<RectTransform>()->Stretch();
  menu.mainPanel = &main;
  Transform& t = main.transform();

  GameObject& ribbon = UiStyle::PanelWidget(rt, t, kTop, {170, -40}, {620, 130}, UiStyle::kRed);
  // With the pivot on its top edge the ribbon hangs down from 40 below the top of the screen, and
  // a change of its height moves only the lower edge.
  ribbon.GetComponent<RectTransform>()->pivot = {0.5f, 1};
  Label(rt, ribbon.transform(), kCentre, {0, 0}, {600, 100}, "DASHBLADE", 84);

  Caption(rt, t, "Play", kCentre, {170, 70}, {360, 120}, "PLAY", UiStyle::kGreen,
          [&menu] { menu.OpenSelectCharPanel(); });

  // The daily reward breathes while a claim waits.
  Button& daily = Caption(rt, t, "DailyReward", kCentre, {170, -55}, {300, 84}, "DAILY GIFT",
                          UiStyle::kGold, [&menu] { menu.OpenDailyRewardWindown(); });
  daily.gameObject().AddComponent<Animator>(AttentionController());
  daily.gameObject().AddComponent<DailyRewardScript>();
  // The pulse reads the Animator and the RectTransform of its own object, so it has to sit on the
  // button together with the animator added above.
  daily.gameObject().AddComponent<AttentionPulse>();
  menu.dailyRewardButton = &daily;

  // Opens the how-to-play page, which offers the guided tutorial run.
  Caption(rt, t, "HowToPlay", kCentre, {45, -160}, {260, 70}, "HOW TO PLAY", UiStyle::kBlue,
          [&menu] { menu.ShowTutorial(); });
  Caption(rt, t, "Credits", kCentre, {300, -160}, {210, 70}, "CREDITS", UiStyle::kViolet,
          [&menu] { menu.ShowCredit(); });

  // The hint is a way in too: a tap on it starts the tutorial.
  Text& hint = Label(rt, t, kCentre, {45, -215}, {400, 32}, "New here? Learn the moves!", 22,
                     UiStyle::kGold);
  hint.gameObject().set_name("TutorialHint");
  // The hint has no image behind it, so the text itself must catch the tap for the Button added
  // next.
  hint.raycastTarget = true;
  hint.gameObject().AddComponent<Button>().AddListener([&menu] { menu.PlayTutorial(); });
  menu.tutorialTxt = &hint.gameObject();

  RoundIcon(rt, t, "Settings", kTopRight, {-60, -60}, 88, art::GearIcon(), UiStyle::kBlue,
            [&menu] { menu.OpenSettingWinDown(); });
}

// The free coins button hangs on the root and not on the shop entry, so hiding mainShop does not
// take it along; the script holds a separate pointer to it. The shop button is raised by the
// height of the banner strip to stay clear of the ad.
void BuildShopEntry(Runtime& rt, Transform& root, MenuScreenScript& menu) {
  GameObject& entry =
      Widget(rt, "MainShop", root, kBottomRight, {-20, UiStyle::kBannerStrip + 18}, {200, 190});
  menu.mainShop = &entry;
  RoundIcon(rt, entry.transform(), "OpenShop", kCentre, {0, 20}, 130, art::ShopIcon(),
            UiStyle::kGold, [&menu] { menu.OpenShop(); });
  Label(rt, entry.transform(), kBottom, {0, 0}, {200, 40}, "SHOP", 30);

  // Under the coin counter, clear of the title.
  Button& free = Caption(rt, root, "FreeCoins", kTopLeft, {20, -104}, {260, 66}, "FREE COINS",
                         UiStyle::kGreen, [&menu] { menu.FreeCoinBtnClick(); });
  menu.freeBtn = &free.gameObject();
}

// The bar is returned because BuildMenuScene hides it while the selection panel is open. The "0"
// is only a starting text that CoinControl replaces through its txt list.
GameObject& BuildCoinBar(Runtime& rt, Transform& root) {
  GameObject& bar = UiStyle::PanelWidget(rt, root, kTopLeft, {20, -20}, {260, 70});
  Icon(rt, bar.transform(), {0, 0.5f}, {10, 0}, 50, art::CoinIcon());
  Text& coins = Label(rt, bar.transform(), {0, 0.5f}, {70, 0}, {180, 56}, "0", 36, UiStyle::kGold);
  coins.alignment = TextAlign::Left;
  bar.AddComponent<CoinControl>().txt = {&coins};
  return bar;
}

void BuildSettings(Runtime& rt, Transform& root, MenuScreenScript& menu) {
  GameObject* window = nullptr;
  // ModalWidget returns the whole modal and writes its inner window through the last argument. The
  // script stores the modal, which is what gets shown and hidden, while the contents are parented
  // to the window. The other modals here follow the same pattern, and the window pointer must be
  // set by the call, as it is dereferenced right after it.
  GameObject& panel =
      UiStyle::ModalWidget(rt, root, "SettingWindow", {1100, 560}, "SETTINGS", &window);
  menu.settingWindow = &panel;
  Transform& w = window->transform();
  // Two columns: captions start at these x and are this wide, their switches stand at these x.
  constexpr float kLeft = -530, kLeftWidth = 350, kLeftSwitch = -95;
  constexpr float kRight = 30, kRightWidth = 320, kRightSwitch = 445;
  auto& player = panel.AddComponent<PlayerSettingsPanel>();

  // Each sound's level beside its switch: the switch off is silent, the level sets it when on.
  SettingCaption(rt, w, kLeft, 170, kLeftWidth, "Sound effects");
  menu.togleSound = &SettingToggle(rt, w, "SoundToggle", {kLeftSwitch, 170}, art::SoundIcon);
  menu.togleSound->AddListener([&menu](bool) { menu.TogleSound(); });
  player.effectsVolume = &SettingSlider(rt, w, "EffectsVolume", {270, 170}, 500);
  SettingCaption(rt, w, kLeft, 82, kLeftWidth, "Music");
  menu.togleMusic = &SettingToggle(rt, w, "MusicToggle", {kLeftSwitch, 82}, art::MusicIcon);
  menu.togleMusic->AddListener([&menu](bool) { menu.TogleMusic(); });
  player.musicVolume = &SettingSlider(rt, w, "MusicVolume", {270, 82}, 500);

  SettingCaption(rt, w, kLeft, -6, kLeftWidth, "Random mode");
  menu.togleMode = &SettingToggle(rt, w, "ModeToggle", {kLeftSwitch, -6},
                                  [](bool on) { return on ? art::StarIcon() : art::LockIcon(); });
  menu.togleMode->AddListener([&menu](bool) { menu.TogleMode(); });
  SettingCaption(rt, w, kLeft, -94, kLeftWidth, "Reduced motion");
  player.reducedMotion =
      &SettingToggle(rt, w, "ReducedMotionToggle", {kLeftSwitch, -94}, TickOrCross);
  SettingCaption(rt, w, kRight, -6, kRightWidth, "Larger text");
  player.largeText = &SettingToggle(rt, w, "LargeTextToggle", {kRightSwitch, -6}, TickOrCross);
  SettingCaption(rt, w, kRight, -94, kRightWidth, "Vibration");
  player.haptics = &SettingToggle(rt, w, "HapticsToggle", {kRightSwitch, -94}, TickOrCross);
  // Bind comes after the five control pointers are set, two sliders and three toggles. A control
  // assigned later than this call would not be there when the panel connects them.
  player.Bind();

  Caption(rt, w, "Rate", kCentre, {-130, -185}, {220, 70}, "RATE US", UiStyle::kGold,
          [&menu] { menu.Rate(); });
  Caption(rt, w, "Like", kCentre, {130, -185}, {220, 70}, "FOLLOW", UiStyle::kBlue,
          [&menu] { menu.Like(); });
  Caption(rt, w, "Close", kBottom, {0, -20}, {220, 70}, "CLOSE", UiStyle::kRed,
          [&menu] { menu.CloseSettingWindown(); });
}

// The four cards come from one table, so what a card shows, what it buys, when it dims and how it
// answers a press stand together in one row. The script gets its count labels through pointers
// kept in the table.
void BuildShop(Runtime& rt, Transform& root, Animator& canvasAnimator, MenuScreenScript& menu) {
  GameObject& shop =
      SlidingPanel(rt, root, canvasAnimator, "ShopWindow", {1000, 560}, {0, -900},
                   MenuScreenScript::kOpenShop, MenuScreenScript::kCloseShop, "SHOP");
  menu.shopWindow = &shop;
  Transform& s = shop.transform();
  auto& panel = shop.AddComponent<ShopPanel>();

  GameObject& coinBox =
      UiStyle::PanelWidget(rt, s, kTopLeft, {30, -30}, {230, 64}, UiStyle::kPanelLight);
  Icon(rt, coinBox.transform(), {0, 0.5f}, {8, 0}, 46, art::CoinIcon());
  // Counted to its new value after a purchase, like the menu's own counter.
  Text& coins =
      Label(rt, coinBox.transform(), {0, 0.5f}, {62, 0}, {160, 50}, "0", 32, UiStyle::kGold);
  coins.alignment = TextAlign::Left;
  coinBox.AddComponent<CoinControl>().txt = {&coins};

  struct Row {
    const char* title;
    Sprite icon;
    std::string price;
    // Address of the script field that receives this card's count label. Null marks the health
    // upgrade, whose card gets an UpgradeHealth component instead of a counter.
    Text** count;
    std::function<void()> buy;
    std::function<int()> cost;  // 0 or less: nothing more is sold
    const char* bought;
    const char* full;
  };
  // Turns a DataScript getter into a price function: the item price while fewer than maxNumItem
  // are owned, and 0 once the limit is reached or when there is no store. The instance is looked
  // up at each call, so the function is always about the present store and count.
  const auto itemCost = [](int (DataScript::*owned)() const) {
    return [owned] {
      DataScript* data = DataScript::Instance.get();
      return data && (data->*owned)() < data->maxNumItem ? DataScript::itemPrice : 0;
    };
  };
  const std::string itemPrice = std::to_string(DataScript::itemPrice);
  // The kunai price function gives the same price at any count, so a full stock shows itself only
  // by the coins staying the same after a press, which ends in the "full" line. The health row
  // leaves its price text empty because UpgradeHealth writes it.
  Row rows[] = {
      {"10 KUNAI", art::KunaiIcon(), std::to_string(DataScript::kunaiPrice), &menu.currentKunai,
       [&menu] { menu.BuyKunai(); }, [] { return DataScript::kunaiPrice; }, "+10 KUNAI!",
       "You carry all the kunai you can."},
      {"MAX HEALTH", art::HealthUpgradeIcon(), "", nullptr, [&menu] { menu.BuyLife(); },
       [] { return DataScript::Instance ? DataScript::Instance->GetLifePrice() : 0; },
       "MAX HEALTH UP!", "Your health is at its top."},
      {"HEALTH ITEM", art::HeartIcon(), itemPrice, &menu.currentItemLife,
       [&menu] { menu.BuyHealth(); }, itemCost(&DataScript::GetNumItemHealth), "+1 HEALTH ITEM!",
       "You carry all the health items you can."},
      {"MANA ITEM", art::ManaPotionIcon(), itemPrice, &menu.currentItemMana,
       [&menu] { menu.BuyMana(); }, itemCost(&DataScript::GetNumItemMana), "+1 MANA ITEM!",
       "You carry all the mana items you can."},
  };
  // Four cards 220 wide at steps of 230 stand at -345, -115, 115 and 345, centred in the window
  // with gaps of 10. A fifth card would need a new start and step, since the outer edges already
  // lie at 455 of the window's half width of 500.
  float x = -345;
  for (Row& row : rows) {
    GameObject& card =
        UiStyle::PanelWidget(rt, s, kCentre, {x, -10}, {220, 330}, UiStyle::kPanelLight);
    Transform& c = card.transform();
    Label(rt, c, kTop, {0, -30}, {210, 40}, row.title, 26);
    GameObject& icon = Icon(rt, c, kCentre, {0, 40}, 100, row.icon);
    Text& owned = Label(rt, c, kCentre, {0, -40}, {210, 40}, "0", 30, UiStyle::kCream, false);
    if (row.count) *row.count = &owned;
    GameObject& buy =
        UiStyle::CaptionButton(rt, c, kBottom, {0, 22}, {180, 70}, "", UiStyle::kGreen);
    buy.set_name(std::string("Buy ") + row.title);
    Button& button = *buy.GetComponent<Button>();
    button.AddListener(AnsweredPurchase(menu, row.buy, row.cost, row.bought, row.full));
    // The same price function drives the dimming and the answer to a press, so the two cannot
    // disagree about what the next purchase costs.
    buy.AddComponent<PriceLook>().price = row.cost;
    Icon(rt, buy.transform(), {0, 0.5f}, {18, 0}, 36, art::CoinIcon());
    Text& price = Label(rt, buy.transform(), kCentre, {16, 0}, {120, 50}, row.price, 30);
    if (!row.count) {
      // The health upgrade shows the level and the next price itself.
      auto& upgrade = card.AddComponent<UpgradeHealth>();
      // One entry for each level from 2 to 6, all with the same icon, so switching between them
      // does not change the picture; the level is told by the text below it.
      for (int level = 2; level <= 6; ++level) upgrade.sprites.push_back(art::HealthUpgradeIcon());
      upgrade.image = icon.GetComponent<Image>();
      upgrade.healthText = &owned;
      upgrade.priceText = &price;
      upgrade.upgradeButton = &button;
    }
    x += 230;
  }

  Caption(rt, s, "CloseShop", kTopRight, {-30, -30}, {160, 64}, "BACK", UiStyle::kRed,
          [&menu] { menu.CloseShop(); });

  Button& video = Caption(rt, s, "CoinVideo", kTop, {170, -30}, {280, 64}, "FREE COINS?",
                          UiStyle::kViolet, [&panel] { panel.RewardVideoBtnClick(); });
  Icon(rt, video.transform(), {0, 0.5f}, {14, 0}, 40, art::VideoIcon());
  // Starts hidden. The pointer is handed to ShopPanel, so showing the button is left to whoever
  // holds rewardVideoBtn.
  video.gameObject().SetActive(false);
  panel.rewardVideoBtn = &video.gameObject();

  GameObject* window = nullptr;
  // This modal is a child of the shop and not of the root, so it belongs to the shop window and
  // goes away with it. Its text is empty until the panel fills rewardText.
  GameObject& confirm =
      UiStyle::ModalWidget(rt, s, "WatchVideoPanel", {620, 320}, "FREE COINS", &window);
  panel.watchRewardVideoPanel = &confirm;
  panel.rewardText = &Label(rt, window->transform(), kCentre, {0, 30}, {560, 90}, "", 32);
  Caption(rt, window->transform(), "Yes", kBottom, {-125, 40}, {230, 70}, "WATCH", UiStyle::kGreen,
          [&panel] { panel.ClickYes(); });
  Caption(rt, window->transform(), "No", kBottom, {125, 40}, {230, 70}, "NO THANKS", UiStyle::kRed,
          [&panel] { panel.ClickNo(); });
}

// Builds seven tiles that start locked and still, plus the thank-you window shown apart from them.
// A tile's look follows from two switches: its button's interactable flag shows the "COLLECT!"
// line, and its animator's enabled flag makes it breathe.
void BuildDailyReward(Runtime& rt, Transform& root, MenuScreenScript& menu) {
  GameObject* window = nullptr;
  GameObject& daily =
      UiStyle::ModalWidget(rt, root, "DailyWindow", {1100, 420}, "DAILY GIFT", &window);
  daily.AddComponent<DailyRewardPanel>();
  menu.dailyWindown = &daily;
  Transform& w = window->transform();
  Label(rt, w, kTop, {0, -80}, {1000, 40}, "Collect a gift every day: they grow up to day 7!", 28,
        UiStyle::kCream, false);
  // Seven tiles 138 wide at steps of 150 run from -450 to 450, with day 4 in the middle at 0 and
  // gaps of 12.
  float x = -450;
  for (int day = 1; day <= 7; ++day) {
    GameObject& tile = UiStyle::PanelWidget(rt, w, kCentre, {x, -40}, {138, 220},
                                            day == 7 ? UiStyle::kViolet : UiStyle::kBlue);
    tile.set_name("Day" + std::to_string(day));
    Button& claim = tile.AddComponent<Button>();
    claim.interactable = false;
    // Each tile makes the same call without naming its day, so the interactable flags alone decide
    // which tile can be collected. They start out false, and more than one set to true would give
    // several tiles that do the same thing.
    claim.AddListener(SaysCoinsGained([&menu] { menu.GetDailyReward(); }));
    auto& attention = tile.AddComponent<Animator>(AttentionController());
    // Switched off after it is added, because a new animator would make the tile breathe at once;
    // AttentionPulse then holds the tile at its resting size.
    attention.set_enabled(false);
    tile.AddComponent<AttentionPulse>();
    Transform& t = tile.transform();
    Label(rt, t, kTop, {0, -24}, {130, 36}, "DAY " + std::to_string(day), 28);
    Icon(rt, t, kCentre, {0, 6}, day == 7 ? 84 : 64, art::CoinIcon());
    auto& amount = tile.AddComponent<DayCoinsLabel>();
    amount.day = day;
    amount.text = &Label(rt, t, kBottom, {0, 48}, {130, 36}, "", 30, UiStyle::kGold);
    // Today's tile says so.
    Text& tap = Label(rt, t, kBottom, {0, 12}, {130, 30}, "COLLECT!", 22, UiStyle::kCream);
    tile.AddComponent<ShowWhileClickable>().target = &tap.gameObject();
    // Pushed in day order, so index 0 is day 1 and index 6 is day 7. Code that picks a tile by its
    // day depends on this order.
    menu.dailyRewardClaimButtons.push_back(&claim);
    x += 150;
  }

  GameObject* note = nullptr;
  GameObject& comeback =
      UiStyle::ModalWidget(rt, root, "ComebackPanel", {640, 340}, "THANKS!", &note);
  menu.combackPanel = &comeback;
  Label(rt, note->transform(), kCentre, {0, 30}, {580, 100},
        "Gift collected!\nCome back tomorrow for more.", 30);
  Caption(rt, note->transform(), "Ok", kBottom, {0, 40}, {220, 70}, "OK", UiStyle::kGreen,
          [&menu] { menu.CloseCombackPanel(); });
}

void BuildInfoPages(Runtime& rt, Transform& root, Animator& canvasAnimator,
                    MenuScreenScript& menu) {
  // The credits wait to the right and the how-to page to the left, each moved by 1400. The
  // credits, 760 wide, then have their near edge at 1020, well outside a layout 1280 wide, whose
  // edge lies at 640.
  GameObject& credits =
      SlidingPanel(rt, root, canvasAnimator, "CreditPanel", {760, 520}, {1400, 0},
                   MenuScreenScript::kOpenCredit, MenuScreenScript::kCloseCredit, "CREDITS");
  menu.creditPanel = &credits;
  float y = 120;
  for (const char* line : {"DASHBLADE", "Game design, code, art and sound", "The Dashblade team",
                           "Thanks for playing!"}) {
    // The lines stand at 120, 50, -20 and -90, so the test against 100 picks out just the first
    // one as the heading. Moving the start to 100 or lower would print that line small too.
    Label(rt, credits.transform(), kCentre, {0, y}, {700, 50}, line, y > 100 ? 40 : 30);
    y -= 70;
  }
  Caption(rt, credits.transform(), "CloseCredits", kBottom, {0, 30}, {220, 70}, "BACK",
          UiStyle::kRed, [&menu] { menu.CloseCreditPanel(); });

  // The rules a line each, every line beside a small picture of what it is about, and the guided
  // tutorial run for those who would rather try.
  GameObject& howto = SlidingPanel(rt, root, canvasAnimator, "HowToPlayPage", {1000, 540},
                                   {-1400, 0}, MenuScreenScript::kOpenTutorial,
                                   MenuScreenScript::kCloseTutorial, "HOW TO PLAY");
  // A rule carries its picture as a function, because the widget it draws into is created only
  // when the rows are laid out below. The functions capture the runtime by reference and are run
  // before this builder returns.
  struct Rule {
    const char* name;
    std::vector<const char*> lines;
    std::function<void(Transform&)> picture;
  };
  const Rule rules[] = {
      {"TapHalves",
       {"Tap the left or right half of the screen to dash and strike.",
        "A strike that reaches no enemy is a miss: you freeze for a moment."},
       [&rt](Transform& at) {
         Image& screen = Widget(rt, "Screen", at, kCentre, {0, 0}, {104, 66}).AddComponent<Image>();
         screen.sprite = art::TapHalvesPicture();
         screen.raycastTarget = false;
       }},
      {"Techniques",
       {"Techniques sit on cooldown buttons: tap one once it is lit."},
       [&rt](Transform& at) {
         HowToFace(rt, at, -32, UiStyle::kBlue,
                   art::TechniqueIcon(art::TechniqueGlyph::kFlyingBlade));
         HowToFace(rt, at, 32, UiStyle::kViolet, art::TechniqueIcon(art::TechniqueGlyph::kBeam));
       }},
      {"Kunai",
       {"Kunai fly to either side, one button for each."},
       [&rt](Transform& at) {
         // False is the left button and true the right one. The same flag picks the place of the
         // face, the edge its arrow is pinned to and the way the arrow points, so the three always
         // agree.
         for (bool right : {false, true}) {
           GameObject& face = HowToFace(rt, at, right ? 32 : -32, UiStyle::kRed, art::KunaiIcon());
           Icon(rt, face.transform(), {right ? 1.0f : 0.0f, 0.5f}, {0, 0}, 20,
                art::ArrowIcon(right));
         }
       }},
      {"Items",
       {"Health items mend a wound; mana items ready every technique."},
       [&rt](Transform& at) {
         HowToFace(rt, at, -32, UiStyle::kGreen, art::HeartIcon());
         HowToFace(rt, at, 32, UiStyle::kViolet, art::ManaPotionIcon());
       }},
      {"BossArrows",
       {"At a boss, tap the arrows in order before the bar runs out."},
       [&rt](Transform& at) {
         float x = -46;
         // A sample sequence of left, right, left, drawn with the boss fight's slot widget. The
         // arrow comes back through a pointer that is checked before it is used.
         for (bool right : {false, true, false}) {
           Image* arrow = nullptr;
           UiStyle::ArrowSlotWidget(rt, at, kCentre, {x, 0}, 42, &arrow);
           if (arrow) arrow->sprite = art::ArrowIcon(right);
           x += 46;
         }
       }},
      {"Shop",
       {"Spend coins on kunai, health and items in the shop."},
       [&rt](Transform& at) {
         Icon(rt, at, kCentre, {0, 0}, 50, art::CoinIcon());
       }},
  };
  y = 168;
  for (const Rule& rule : rules) {
    GameObject& picture = Widget(rt, rule.name, howto.transform(), kCentre, {-380, y}, {150, 56});
    rule.picture(picture.transform());
    const float lineHeight = 28;
    // Centres the lines on the row's picture. Two lines in the first row, at y 168, start at 182
    // and go on at 154; a single line stays at y itself.
    float lineY = y + (static_cast<float>(rule.lines.size()) - 1) * lineHeight / 2;
    for (const char* line : rule.lines) {
      Text& text = Label(rt, howto.transform(), kCentre, {85, lineY}, {750, 30}, line, 22,
                         UiStyle::kCream, false);
      text.alignment = TextAlign::Left;
      lineY -= lineHeight;
    }
    y -= rule.lines.size() > 1 ? 68 : 60;
  }
  Caption(rt, howto.transform(), "CloseHowTo", kBottom, {-150, 30}, {220, 70}, "GOT IT",
          UiStyle::kGreen, [&menu] { menu.CloseTutorial(); });
  Caption(rt, howto.transform(), "PlayTutorial", kBottom, {150, 30}, {300, 70}, "PLAY TUTORIAL",
          UiStyle::kGold, [&menu] { menu.PlayTutorial(); });
}

// The offer cards, the close button and the video error window share one FreeCoinPanel, which sits
// on the modal object. The settings on the panel are given before its buttons are made, and their
// listeners keep a reference to it.
void BuildFreeCoins(Runtime& rt, Transform& root, MenuScreenScript& menu) {
  GameObject* window = nullptr;
  GameObject& panelObject =
      UiStyle::ModalWidget(rt, root, "FreeCoinPanel", {900, 480}, "FREE COINS", &window);
  menu.freeCoinPanel = &panelObject;
  Transform& w = window->transform();
  auto& panel = panelObject.AddComponent<FreeCoinPanel>();
  panel.fanpageUrl = kFanPage;
  panel.storePageUrl = kStorePage;
  panel.zentharGameLink = kOtherGamePage;
  panel.likeReward = kLikeReward;
  panel.rateReward = kRateReward;

  struct Offer {
    const char* name;
    const char* caption;
    Sprite icon;
    Color color;
    std::string reward;
    std::function<void()> fn;
  };
  Offer offers[] = {
      {"Watch", "WATCH VIDEO", art::VideoIcon(), UiStyle::kViolet, "+ coins",
       [&panel] { panel.RewardBtnClick(); }},
      {"LikePage", "FOLLOW US", art::FollowIcon(), UiStyle::kBlue, "+" + std::to_string(kLikeReward),
       [&panel] { panel.LikeBtnClick(); }},
      {"RatePage", "RATE US", art::StarIcon(), UiStyle::kGold, "+" + std::to_string(kRateReward),
       [&panel] { panel.RateBtnClick(); }},
  };
  float x = -280;
  for (Offer& offer : offers) {
    GameObject& card = UiStyle::PanelWidget(rt, w, kCentre, {x, 20}, {250, 200}, offer.color);
    card.set_name(offer.name);
    Button& b = card.AddComponent<Button>();
    // The wrapper announces coins that are in the store by the time the press returns, so an offer
    // that pays out later needs its own message.
    b.AddListener(SaysCoinsGained(offer.fn));
    Icon(rt, b.transform(), kTop, {0, -22}, 64, offer.icon);
    Label(rt, b.transform(), kCentre, {0, -16}, {240, 40}, offer.caption, 28);
    Text& reward = Label(rt, b.transform(), kBottom, {0, 18}, {240, 36}, offer.reward, 30);
    // The names double as keys for handing widgets to the panel, so renaming an offer in the table
    // means changing it here too, or the panel's pointer stays unset. Building a std::string makes
    // this compare the letters; two plain char pointers would compare addresses.
    if (std::string(offer.name) == "Watch") panel.watchBtn = &b;
    if (std::string(offer.name) == "LikePage") panel.likeCoinTxt = &reward;
    if (std::string(offer.name) == "RatePage") panel.rateCoinTxt = &reward;
    x += 280;
  }
  Caption(rt, w, "OtherGame", kBottom, {-140, 40}, {260, 70}, "MORE GAMES", UiStyle::kBlue,
          [&panel] { panel.DownloadZentharGame(); });
  Caption(rt, w, "CloseFreeCoins", kBottom, {160, 40}, {220, 70}, "CLOSE", UiStyle::kRed,
          [&menu] { menu.CloseFreeCoinPanel(); });

  GameObject* note = nullptr;
  GameObject& err = UiStyle::ModalWidget(rt, root, "VideoNotReady", {620, 320}, "SORRY", &note);
  // Hung on the root and not inside the free coins window, so it can be shown whether or not that
  // window is open. It is closed by the panel that holds the pointer, not by the menu script.
  panel.errLoadVideoPanel = &err;
  Label(rt, note->transform(), kCentre, {0, 30}, {560, 100},
        "No video is ready right now.\nPlease try again later.", 30);
  Caption(rt, note->transform(), "Ok", kBottom, {0, 40}, {220, 70}, "OK", UiStyle::kGreen,
          [&panel] { panel.HideVideoErrPanel(); });
}

// Five small windows made in one pattern, each with its pointer stored in the script. The one
// window variable is overwritten by each ModalWidget call, so the contents of a modal must be
// added before the next modal is made.
void BuildSmallModals(Runtime& rt, Transform& root, MenuScreenScript& menu) {
  GameObject* window = nullptr;
  GameObject& variant =
      UiStyle::ModalWidget(rt, root, "SelectSkillPanel", {760, 380}, "CHOOSE A STYLE", &window);
  menu.selectSkillPanel = &variant;
  Caption(rt, window->transform(), "Tenrix", kCentre, {-170, 10}, {300, 120}, "TENRIX",
          UiStyle::kBlue, [&menu] { menu.PlayAsTenrixCaldor(); });
  Caption(rt, window->transform(), "Skarn", kCentre, {170, 10}, {300, 120}, "SKARN",
          UiStyle::kViolet, [&menu] { menu.PlayAsSkarnCaldor(); });
  Caption(rt, window->transform(), "Close", kBottom, {0, 30}, {200, 64}, "BACK", UiStyle::kRed,
          [&menu] { menu.CloseSelectSkillPanel(); });

  GameObject& network =
      UiStyle::ModalWidget(rt, root, "NetworkPopup", {620, 320}, "OFFLINE", &window);
  menu.stateNetworkPopup = &network;
  Label(rt, window->transform(), kCentre, {0, 30}, {560, 100},
        "No connection. Videos and\nrewards need the internet.", 30);
  Caption(rt, window->transform(), "Ok", kBottom, {0, 40}, {220, 70}, "OK", UiStyle::kGreen,
          [&menu] { menu.HideStateNetworkPopup(); });

  GameObject& soon =
      UiStyle::ModalWidget(rt, root, "ComingSoon", {620, 320}, "COMING SOON", &window);
  menu.comingSoonPanel = &soon;
  Label(rt, window->transform(), kCentre, {0, 30}, {560, 100},
        "This fighter's street is still being built. Try another one!", 30);
  Caption(rt, window->transform(), "Ok", kBottom, {0, 40}, {220, 70}, "OK", UiStyle::kGreen,
          [&menu] { menu.HideComingSoon(); });

  GameObject& broke =
      UiStyle::ModalWidget(rt, root, "NotEnoughCoins", {620, 320}, "OOPS!", &window);
  // This is the window AnsweredPurchase opens through the script when a price is beyond the coins,
  // and its first button leads on to the free coins.
  menu.notEnoughCoinsPanel = &broke;
  Label(rt, window->transform(), kCentre, {0, 30}, {560, 100},
        "You have not enough coins.\nGet some free coins?", 30);
  Caption(rt, window->transform(), "FreeCoins", kBottom, {-125, 40}, {230, 70}, "FREE COINS",
          UiStyle::kGreen, [&menu] { menu.NotEnoughCoinsToFreeCoins(); });
  Caption(rt, window->transform(), "Ok", kBottom, {125, 40}, {230, 70}, "OK", UiStyle::kBlue,
          [&menu] { menu.CloseNotEnoughCoins(); });

  GameObject& quit = UiStyle::ModalWidget(rt, root, "QuitPanel", {620, 320}, "LEAVING?", &window);
  menu.quitPanel = &quit;
  Label(rt, window->transform(), kCentre, {0, 30}, {560, 80}, "Do you really want to quit?", 32);
  Caption(rt, window->transform(), "Yes", kBottom, {-120, 40}, {200, 70}, "QUIT", UiStyle::kRed,
          [&menu] { menu.Quit(); });
  Caption(rt, window->transform(), "No", kBottom, {120, 40}, {200, 70}, "STAY", UiStyle::kGreen,
          [&menu] { menu.CancelQuit(); });
}

// Covers the menu while a fighter's scene loads: a veil, "LOADING" and a bar filled by the loader.
LevelLoader& BuildLoadingScreen(Runtime& rt, Transform& root) {
  // The veil starts active while its title and bar are built and is switched off at the end. Title
  // and bar are its children, so one SetActive on the veil shows or hides the whole screen.
  GameObject& veil = rt.CreateObject("LoadingScene", &root);
  veil.AddComponent<RectTransform>().Stretch();
  veil.AddComponent<Image>().color = UiStyle::kInk.WithAlpha(0.92f);
  GameObject& title = rt.CreateObject("LoadingTitle", &veil.transform());
  title.AddComponent<RectTransform>().Anchor({0.5f, 0.5f}).At({0, 60}).Size({600, 80});
  Text& text = title.AddComponent<Text>("LOADING", 56);
  text.bold = true;
  text.color = UiStyle::kCream;
  GameObject* fill = nullptr;
  UiStyle::HealthBar(rt, veil.transform(), {0.5f, 0.5f}, {0, -20}, {560, 34}, &fill);
  // The loader sits beside the veil: a hidden object runs no routines.
  auto& loader = rt.CreateObject("LevelLoader", &root).AddComponent<LevelLoader>();
  loader.LoadingScene = &veil;
  // The bar is borrowed from the health bar widget, which gives back its fill through a pointer.
  // If there is no fill the loader gets null, and the next line skips emptying it.
  loader.LoadingBar = fill ? fill->GetComponent<Image>() : nullptr;
  if (loader.LoadingBar) loader.LoadingBar->fillAmount = 0;
  veil.SetActive(false);
  return loader;
}

}  // namespace

// The order of the calls is part of the layout. The canvas animator and the menu script come
// before the panels that refer to them, and widgets made later under the root lie over earlier
// ones, so the modals come after the pages and the loading veil after the modals.
void BuildMenuScene(Runtime& rt) {
  AddPersistentObjects(rt);
  rt.CreateObject("SceneTracer").AddComponent<SceneTracer>();
  BuildBackdrop(rt);

  GameObject& canvas = rt.CreateObject("MenuCanvas");
  canvas.AddComponent<Canvas>();
  canvas.AddComponent<RectTransform>();
  // Keys and a pad's d-pad move through the menu's buttons; each panel over the others keeps them.
  canvas.AddComponent<NavigationGroup>().focusColor = art::UiStyle::kGold;
  Animator& canvasAnimator = canvas.AddComponent<Animator>(MenuCanvasController());
  Transform& root = canvas.transform();

  // The button listeners hold a reference to this component. It sits on the canvas that is also
  // the root of those buttons, so it must stay there for as long as they can be pressed.
  auto& menu = canvas.AddComponent<MenuScreenScript>();
  menu.menuCanvasAnimator = &canvasAnimator;
  menu.tutorialLevel = kTutorialScene;
  menu.skarnnSence = kSkarnCaldorScene;
  menu.storePageUrl = kStorePage;
  menu.fanpageUrl = kFanPage;
  BuildMainPanel(rt, root, menu);
  BuildShopEntry(rt, root, menu);
  GameObject& coinBar = BuildCoinBar(rt, root);
  BuildShop(rt, root, canvasAnimator, menu);
  BuildInfoPages(rt, root, canvasAnimator, menu);
  BuildSettings(rt, root, menu);
  menu.selectCharPanel = &BuildCharacterSelectionPanel(rt, root);
  // Placed on the canvas and not on the coin bar, because it has to go on running while the bar is
  // hidden in order to bring it back.
  auto& coinBarHider = canvas.AddComponent<HideWhileShown>();
  coinBarHider.cover = menu.selectCharPanel;
  coinBarHider.target = &coinBar;
  BuildDailyReward(rt, root, menu);
  BuildFreeCoins(rt, root, menu);
  BuildSmallModals(rt, root, menu);
  // The loading screen is made only if the selection panel contains a CharacterSelection, which is
  // the one that receives the loader. Since this comes after the modals, the veil covers them as
  // well.
  if (auto* selection = menu.selectCharPanel->GetComponentInChildren<CharacterSelection>(true)) {
    selection->loader = &BuildLoadingScreen(rt, root);
  }
  // Confirmations over everything, clear of the ad banner, on a dark plate that keeps them
  // readable over the grid or the shop beneath.
  GameObject& plate = UiStyle::PanelWidget(rt, root, kBottom, {0, UiStyle::kBannerStrip + 24},
                                           {920, 64}, UiStyle::kInk);
  plate.set_name("MenuNoticePlate");
  Image& plateImage = *plate.GetComponent<Image>();
  // White leaves the plate's ink colour as it is and only the alpha takes effect, so a little of
  // the menu shows through. With raycasts off on the next line, the plate does not block the
  // buttons beneath it.
  plateImage.color = Color::White().WithAlpha(0.88f);
  plateImage.raycastTarget = false;
  // A sibling of the plate with the same anchor and offset, made after it so that the text lies on
  // top. Moving one means moving the other; at 900 wide the line stays within the plate's 920.
  Text& line = Label(rt, root, kBottom, {0, UiStyle::kBannerStrip + 24}, {900, 50}, "", 34,
                     UiStyle::kGold);
  line.gameObject().set_name("MenuNotice");
  line.shadow = Color::Black().WithAlpha(0.9f);
  // Receives the lines that the purchase and gift wrappers send through the static
  // MenuNotice::Say. Being on the canvas, it does not depend on which panel is open.
  auto& notice = canvas.AddComponent<MenuNotice>();
  notice.text = &line;
  notice.plate = &plateImage;
}

}  // namespace dash::game
