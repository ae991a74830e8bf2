#include "game/scenes/selection_panel_builder.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/art/drop_icons.h"
#include "game/art/fighter_look.h"
#include "game/art/fighter_rig.h"
#include "game/art/ui_icons.h"
#include "game/art/ui_style.h"
#include "game/data/data_script.h"
#include "game/menus/char_icon.h"
#include "game/menus/character_selection.h"
#include "game/menus/coin_control.h"
#include "game/menus/menu_screen_script.h"
#include "game/menus/unlock_confirm.h"
#include "game/scenes/fighter_catalogue.h"
#include "game/scenes/technique_faces.h"

namespace dash::game {
namespace {

using art::UiStyle;

constexpr int kColumns = 8;
constexpr Vec2 kCell{100, 90};
constexpr Vec2 kIconSize{92, 84};
const Vec2 kCentre{0.5f, 0.5f}, kTop{0.5f, 1}, kBottom{0.5f, 0};

GameObject& Widget(Runtime& rt, const std::string& name, Transform& parent, Vec2 anchor, Vec2 at,
                   Vec2 size) {
  GameObject& o = rt.CreateObject(name, &parent);
  o.AddComponent<RectTransform>().Anchor(anchor).At(at).Size(size);
  return o;
}

Text& Label(Runtime& rt, const std::string& name, Transform& parent, Vec2 anchor, Vec2 at,
            Vec2 size, const std::string& text, float fontSize, Color color = UiStyle::kCream) {
  Text& t = Widget(rt, name, parent, anchor, at, size).AddComponent<Text>(text, fontSize);
  t.bold = true;
  t.color = color;
  t.shadow = Color::Black().WithAlpha(0.6f);
  return t;
}

Image& Picture(Runtime& rt, const std::string& name, Transform& parent, Vec2 anchor, Vec2 at,
               Vec2 size, Sprite sprite) {
  Image& image = Widget(rt, name, parent, anchor, at, size).AddComponent<Image>();
  image.sprite = std::move(sprite);
  image.raycastTarget = false;
  return image;
}

// What a locked tile shows of its fighter's kit: each technique's glyph on a small face of its
// button's colour, in a row along the top.
void TechniqueRow(Runtime& rt, Transform& tile, const FighterDescription& fighter) {
  constexpr float kFace = 21, kStep = 22;
  const std::vector<TechniqueFace> faces = TechniqueFacesOf(fighter.kit());
  float x = -(static_cast<float>(faces.size()) - 1) * kStep / 2;
  for (const TechniqueFace& face : faces) {
    Image& badge = Picture(rt, "Technique", tile, kTop, {x, -13}, {kFace, kFace},
                           UiStyle::RoundButton(kFace, face.body));
    Picture(rt, "Glyph", badge.transform(), kCentre, {0, 0}, {kFace - 6, kFace - 6}, face.icon);
    x += kStep;
  }
}

CharIcon& BuildIcon(Runtime& rt, Transform& grid, const FighterDescription& fighter,
                    UnlockConfirm& confirm) {
  const int id = fighter.id;
  int column = id % kColumns, row = id / kColumns;
  Vec2 at{(static_cast<float>(column) - (kColumns - 1) / 2.0f) * kCell.x,
          -56 - static_cast<float>(row) * kCell.y};  // the icon's top edge
  GameObject& o = Widget(rt, "CharIcon" + std::to_string(id), grid, kTop, at, kIconSize);
  // A light frame, so the selection tints read as the colours they name.
  o.AddComponent<Image>().sprite = UiStyle::Panel(kIconSize, Color::White(), 16);
  Button& button = o.AddComponent<Button>();

  CharIcon& icon = o.AddComponent<CharIcon>();
  icon.charId = id;
  icon.highlightColor = UiStyle::kGold;
  icon.normalColor = UiStyle::kPanelLight;
  icon.charIcon = &Picture(rt, "Portrait", o.transform(), kCentre, {0, 2}, {80, 80}, nullptr);

  // Locked, the tile still shows what is bought: the figure under a dimming shade, a small lock,
  // the techniques and the price.
  GameObject& lock = Widget(rt, "Lock", o.transform(), kCentre, {0, 0}, kIconSize);
  Image& shade = lock.AddComponent<Image>();
  shade.sprite = UiStyle::Panel(kIconSize, UiStyle::kInk, 16);
  shade.color = Color::White().WithAlpha(0.2f);
  shade.raycastTarget = false;
  Picture(rt, "LockIcon", lock.transform(), kCentre, {0, 2}, {22, 22}, art::LockIcon());
  TechniqueRow(rt, lock.transform(), fighter);
  // The price starts right of its coin, so five digits never run into it.
  Picture(rt, "Coin", lock.transform(), kBottom, {-33, 14}, {20, 20}, art::CoinIcon());
  icon.priceTxt =
      &Label(rt, "Price", lock.transform(), kBottom, {12, 12}, {66, 24}, "", 18, UiStyle::kGold);
  icon.priceTxt->alignment = TextAlign::Left;
  icon.priceTxt->outline = UiStyle::kInk;
  icon.lockBtn = &lock;

  // An unlock is asked once before it is bought; one refused for want of coins offers the free
  // coins.
  button.AddListener([&icon, &confirm] {
    const int coins = DataScript::Instance ? DataScript::Instance->GetCoin() : 0;
    if (icon.hasUnlocked) {
      icon.Click();
    } else if (coins >= icon.charPrice) {
      confirm.Ask(icon);
    } else {
      icon.Click();
      if (MenuScreenScript::Instance) MenuScreenScript::Instance->ShowNotEnoughCoins();
    }
  });
  return icon;
}

// The question before an unlock: the fighter's picture, "Unlock NAME for PRICE coins?", UNLOCK and
// NOT NOW. Over the whole selection panel, hidden until a locked tile is tapped.
UnlockConfirm& BuildUnlockConfirm(Runtime& rt, Transform& panel) {
  GameObject* window = nullptr;
  GameObject& veil =
      UiStyle::ModalWidget(rt, panel, "UnlockConfirm", {720, 440}, "UNLOCK?", &window);
  UnlockConfirm& confirm = veil.AddComponent<UnlockConfirm>();
  Transform& w = window->transform();
  GameObject& stage = UiStyle::PanelWidget(rt, w, kTop, {0, -50}, {170, 160}, UiStyle::kPanelLight);
  stage.GetComponent<RectTransform>()->pivot = {0.5f, 1};
  confirm.figure = &Picture(rt, "Figure", stage.transform(), kCentre, {0, 0}, {140, 150}, nullptr);
  confirm.question = &Label(rt, "Question", w, kCentre, {0, -40}, {680, 50}, "", 30);
  GameObject& yes =
      UiStyle::CaptionButton(rt, w, kBottom, {-130, 40}, {240, 70}, "UNLOCK", UiStyle::kGreen);
  yes.set_name("Yes");
  yes.GetComponent<Button>()->AddListener([&confirm] { confirm.Yes(); });
  GameObject& no =
      UiStyle::CaptionButton(rt, w, kBottom, {130, 40}, {240, 70}, "NOT NOW", UiStyle::kRed);
  no.set_name("No");
  no.GetComponent<Button>()->AddListener([&confirm] { confirm.No(); });
  return confirm;
}

// The fighter's picture, drawn with the look its scene draws it with. Painting a figure costs far
// more than a lookup, and every visit to the menu builds the grid again.
Sprite PortraitOf(const FighterDescription& fighter) {
  static std::unordered_map<int, Sprite> cache;
  auto it = cache.find(fighter.lookIndex);
  if (it != cache.end()) return it->second;
  art::FighterRig rig(art::FighterLook::Preset(fighter.lookIndex));
  Sprite portrait = MakeSprite(rig.PoseMesh("Idle", 0));
  cache.emplace(fighter.lookIndex, portrait);
  return portrait;
}

// Paints the portraits when the panel is first shown, before the frame that shows it: painting
// every figure costs more than building the rest of the menu, and the menu's first frame should
// not wait for a panel it does not show.
class PortraitsOnFirstShow : public Behaviour {
 public:
  CharacterSelection* selection = nullptr;
  void OnEnable() override {
    if (!selection) return;
    for (const FighterDescription& fighter : FighterCatalogue()) {
      if (fighter.variant != 0) continue;  // one icon per fighter
      selection->characterSprites.at(static_cast<size_t>(fighter.id)) = PortraitOf(fighter);
    }
    selection = nullptr;
  }
};

void ClosePanel(GameObject& panel) {
  if (MenuScreenScript::Instance) {
    MenuScreenScript::Instance->CloseSelectCharPanel();
  } else {
    panel.SetActive(false);
  }
}

}  // namespace

GameObject& BuildCharacterSelectionPanel(Runtime& rt, Transform& parent) {
  GameObject& panel = rt.CreateObject("SelectCharPanel", &parent);
  panel.AddComponent<RectTransform>().Stretch();
  // A veil over the menu that also keeps presses off what lies beneath.
  panel.AddComponent<Image>().color = Color::Black().WithAlpha(0.72f);
  CharacterSelection& selection = panel.AddComponent<CharacterSelection>();
  selection.maxId = kMaxFighterId;
  Transform& root = panel.transform();

  GameObject& ribbon = UiStyle::PanelWidget(rt, root, kTop, {0, -14}, {620, 76}, UiStyle::kRed);
  ribbon.GetComponent<RectTransform>()->pivot = {0.5f, 1};
  Label(rt, "Title", ribbon.transform(), kCentre, {0, 0}, {600, 64}, "CHOOSE YOUR FIGHTER", 44);

  // Coins, top left.
  Picture(rt, "CoinIcon", root, {0, 1}, {30, -30}, {46, 46}, art::CoinIcon());
  Text& coins = Label(rt, "Coins", root, {0, 1}, {84, -30}, {200, 46}, "0", 36, UiStyle::kGold);
  coins.alignment = TextAlign::Left;
  coins.GetComponent<RectTransform>()->pivot = {0, 1};
  // The coins the player can spend, counted as unlocks spend them.
  panel.AddComponent<CoinControl>().txt = {&coins};

  // The pick: large picture, name and Play, on the left.
  // Card and grid stand between the title and the ad banner's strip.
  GameObject& card = UiStyle::PanelWidget(rt, root, {0, 0.5f}, {30, -20}, {350, 520});
  card.GetComponent<RectTransform>()->pivot = {0, 0.5f};
  Transform& cardRoot = card.transform();
  GameObject& stage =
      UiStyle::PanelWidget(rt, cardRoot, kTop, {0, -24}, {300, 300}, UiStyle::kPanelLight);
  stage.GetComponent<RectTransform>()->pivot = {0.5f, 1};
  selection.currentCharacter =
      &Picture(rt, "CurrentCharacter", stage.transform(), kCentre, {0, 0}, {250, 270}, nullptr);
  selection.currentName = &Label(rt, "CurrentName", cardRoot, kTop, {0, -334}, {320, 52}, "", 40);
  GameObject& play =
      UiStyle::CaptionButton(rt, cardRoot, kBottom, {0, 30}, {260, 96}, "PLAY", UiStyle::kGreen);
  play.set_name("Play");
  play.GetComponent<Button>()->AddListener([&selection] { selection.Play(); });
  Text& soon = Label(rt, "ComingSoon", cardRoot, kTop, {0, -280}, {330, 40}, "Coming soon!", 30,
                     UiStyle::kGold);
  selection.comingSoon = &soon.gameObject();
  soon.gameObject().SetActive(false);

  // The roster, on the right.
  GameObject& grid = UiStyle::PanelWidget(rt, root, {1, 0.5f}, {-30, -20}, {850, 520});
  grid.GetComponent<RectTransform>()->pivot = {1, 0.5f};
  Label(rt, "Hint", grid.transform(), kTop, {0, -14}, {800, 30},
        "Tap a fighter to pick it, or a locked one to unlock it", 22)
      .bold = false;
  // Built before the tiles that ask it, drawn over everything once the panel is complete.
  UnlockConfirm& confirm = BuildUnlockConfirm(rt, root);
  selection.unlockConfirm = &confirm;
  const auto ids = static_cast<size_t>(kMaxFighterId + 1);
  selection.character.resize(ids);
  selection.characterSprites.resize(ids);
  selection.characterNames.resize(ids);
  for (const FighterDescription& fighter : FighterCatalogue()) {
    if (fighter.variant != 0) continue;  // one icon per fighter
    const auto at = static_cast<size_t>(fighter.id);
    selection.character[at] = &BuildIcon(rt, grid.transform(), fighter, confirm);
    selection.characterNames[at] = fighter.name;
  }

  GameObject& close =
      UiStyle::IconButton(rt, root, {1, 1}, {-24, -20}, 80, art::WrongIcon(), UiStyle::kRed);
  close.set_name("Close");
  close.GetComponent<RectTransform>()->pivot = {1, 1};
  close.GetComponent<Button>()->AddListener([&panel] { ClosePanel(panel); });
  confirm.transform().SetAsLastSibling();

  panel.SetActive(false);
  // Added to the hidden panel, so it wakes when the panel is first shown.
  panel.AddComponent<PortraitsOnFirstShow>().selection = &selection;
  return panel;
}

}  // namespace dash::game
