#include "game/scenes/game_interface.h"

#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/navigation_group.h"
#include "engine/ui/text.h"
#include "game/art/drop_icons.h"
#include "game/art/ui_icons.h"
#include "game/art/ui_style.h"
#include "game/bosses/arrow_script.h"
#include "game/bosses/boss_counter.h"
#include "game/bosses/move_list_controller.h"
#include "game/bosses/move_list_holder.h"
#include "game/data/data_script.h"
#include "game/feel/combo_counter.h"
#include "game/feel/combo_label.h"
#include "game/fighter/health_bar_script.h"
#include "game/fighter/icon_kunai_script.h"
#include "game/fighter/kunai_button.h"
#include "game/flow/button_script.h"
#include "game/flow/continue_panel.h"
#include "game/flow/control_panel.h"
#include "game/flow/game_manager_test.h"
#include "game/flow/game_over_panel_script.h"
#include "game/flow/press_answer.h"
#include "game/flow/run_controls.h"
#include "game/flow/run_summary.h"
#include "game/items/btn_health_item.h"
#include "game/items/btn_mana_item.h"
#include "game/items/health_item.h"
#include "game/items/mana_item.h"
#include "game/scenes/continue_offer_gate.h"
#include "game/scenes/fighter_description.h"
#include "game/scenes/kits/kit_parts.h"
#include "game/scenes/technique_faces.h"
#include "game/skills/button_skill_1_left.h"
#include "game/skills/button_skill_1_right.h"
#include "game/skills/button_skill_2_left.h"
#include "game/skills/button_skill_2_right.h"
#include "game/skills/button_skill_2_side.h"
#include "game/skills/skill_button.h"

namespace dash::game {
namespace {

using art::UiStyle;

// Canvas positions: the reference screen is 1280 x 720, origin bottom-left.
const Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kCentre{0.5f, 0.5f};

GameObject& Widget(Runtime& rt, const std::string& name, Transform& parent, Vec2 anchor, Vec2 at,
                   Vec2 size) {
  GameObject& o = rt.CreateObject(name, &parent);
  o.AddComponent<RectTransform>().Anchor(anchor).At(at).Size(size);
  return o;
}

Text& Label(Runtime& rt, const std::string& name, Transform& parent, Vec2 anchor, Vec2 at,
            Vec2 size, const std::string& text, float fontSize, TextAlign align = TextAlign::Center,
            bool bold = true) {
  GameObject& o = Widget(rt, name, parent, anchor, at, size);
  Text& t = o.AddComponent<Text>(text, fontSize);
  t.alignment = align;
  t.bold = bold;
  t.color = UiStyle::kCream;
  t.shadow = Color::Black().WithAlpha(0.55f);
  // Read on every street, the snowy pass's pale sky as well as the harbour's night.
  t.outline = UiStyle::kInk;
  return t;
}

// An icon centred on its anchor point plus `at`.
GameObject& Icon(Runtime& rt, const std::string& name, Transform& parent, Vec2 anchor, Vec2 at,
                 float size, Sprite sprite) {
  GameObject& o = Widget(rt, name, parent, anchor, at, {size, size});
  o.GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
  Image& image = o.AddComponent<Image>();
  image.sprite = std::move(sprite);
  image.raycastTarget = false;
  return o;
}

// A full-screen dark veil that also keeps presses off what lies under a panel.
GameObject& Veil(Runtime& rt, const std::string& name, Transform& parent, float alpha) {
  GameObject& o = rt.CreateObject(name, &parent);
  o.AddComponent<RectTransform>().Stretch();
  o.AddComponent<Image>().color = Color::Black().WithAlpha(alpha);
  return o;
}

Button& OnClick(GameObject& o, std::function<void()> fn) {
  auto* b = o.GetComponent<Button>();
  b->AddListener(std::move(fn));
  return *b;
}

std::shared_ptr<const AnimatorController> InterfaceController() {
  AnimatorController c;
  c.State("Shown", 1.0f).Loop();
  return std::move(c).Share();
}

void BuildHud(Runtime& rt, GameManagerTest& run, Transform& root, Transform& controls) {
  // Score, top centre.
  Label(rt, "ScoreCaption", root, kTop, {0, -18}, {300, 30}, "SCORE", 22);
  Text& score = Label(rt, "Score", root, kTop, {0, -48}, {300, 64}, "0", 56);
  run.scoreLabel = &score.gameObject();
  // The streak of hits, small under the score; its counter lives with the run.
  run.gameObject().AddComponent<ComboCounter>();
  // Hung from its top edge, so the flourish grows down, away from the score.
  Text& combo = Label(rt, "Combo", root, kTop, {0, -104}, {420, 80}, "", 28);
  combo.GetComponent<RectTransform>()->pivot = {0.5f, 1};
  combo.verticalAlignment = VerticalAlign::Top;
  auto& comboLabel = combo.gameObject().AddComponent<ComboLabel>();
  comboLabel.label = &combo;
  comboLabel.color = UiStyle::kCream;
  comboLabel.flourishColor = UiStyle::kGold;
  comboLabel.fontSize = combo.fontSize;

  // Coins and kunai, top left.
  Icon(rt, "CoinIcon", root, kTopLeft, {48, -48}, 48, art::CoinIcon());
  run.coin = &Label(rt, "Coins", root, kTopLeft, {84, -24}, {160, 48}, "0", 36, TextAlign::Left);
  GameObject& kunaiIcon = Icon(rt, "KunaiIcon", root, kTopLeft, {48, -108}, 48, art::KunaiIcon());
  kunaiIcon.AddComponent<IconKunaiScript>();
  Label(rt, "KunaiCount", kunaiIcon.transform(), {1, 0.5f}, {12, 0}, {160, 48}, "0", 36,
        TextAlign::Left)
      .GetComponent<RectTransform>()
      ->pivot = {0, 0.5f};

  // Health bar, top left under the counts.
  GameObject* fill = nullptr;
  GameObject& bar = UiStyle::HealthBar(rt, root, kTopLeft, {24, -150}, {260, 30}, &fill);
  bar.GetComponent<RectTransform>()->pivot = {0, 1};
  auto& health = bar.AddComponent<HealthBarScript>();
  health.healthBar = fill;
  health.isPlayer = true;
  Icon(rt, "HeartIcon", bar.transform(), {0, 0.5f}, {18, 0}, 44, art::HeartIcon());

  // Pause, in the bottom corner: presses are never taken from the game, and the strike ignores the
  // bottom fifth of the screen, so a tap on pause cannot also start a dash.
  GameObject& pause =
      UiStyle::IconButton(rt, controls, {1, 0}, {-24, 24}, 84, art::PauseIcon(), UiStyle::kBlue);
  pause.set_name("Pause");
  pause.GetComponent<RectTransform>()->pivot = {1, 0};
  OnClick(pause, [&run] { run.Pause(); });
}

// A round panel button centred `x` units from the panel's left edge.
// Answers the button's refused presses (a shake and a note over it saying why) and dims it while
// `empty` holds. Wired before the button's own listener, so it sees the state the press met.
void AnswerPresses(Runtime& rt, GameObject& button, std::function<std::string()> refusal,
                   std::function<bool()> empty = {}) {
  auto& answer = button.AddComponent<PressAnswer>();
  answer.refusal = std::move(refusal);
  answer.empty = std::move(empty);
  answer.face = button.GetComponent<Image>();
  answer.note = &Label(rt, "PressNote", button.transform(), {0.5f, 1}, {0, 46}, {200, 36}, "", 26);
  answer.note->color = UiStyle::kGold;
  OnClick(button, [&answer] { answer.Answer(); });
}

int KunaiLeft() { return DataScript::Instance ? DataScript::Instance->GetKunai() : 0; }

GameObject& PanelButton(Runtime& rt, Transform& panel, const std::string& name, float x,
                        float diameter, Sprite icon, Color body) {
  GameObject& o =
      UiStyle::IconButton(rt, panel, {0, 0.5f}, {x, 0}, diameter, std::move(icon), body);
  o.set_name(name);
  o.GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
  return o;
}

// A kunai button with its cooldown veil: a dark disc over the face whose top edge sinks as the
// cooldown runs out (a vertical fill keeps the disc's round outline).
void KunaiThrowButton(Runtime& rt, Transform& panel, const ComponentSlot<KunaiButton>& kind,
                      const std::string& name, float x, bool right) {
  constexpr float kDiameter = 108;
  GameObject& button = PanelButton(rt, panel, name, x, kDiameter, art::KunaiIcon(), UiStyle::kRed);
  Icon(rt, "SideArrow", button.transform(), {right ? 1.0f : 0.0f, 0.5f}, {right ? 6.0f : -6.0f, 0},
       36, art::ArrowIcon(right));
  GameObject& wipe = rt.CreateObject("Cooldown", &button.transform());
  wipe.AddComponent<RectTransform>().Stretch();
  Image& fill = wipe.AddComponent<Image>();
  fill.sprite = UiStyle::RoundButton(kDiameter, Color::White());
  fill.color = UiStyle::kInk.WithAlpha(0.62f);
  fill.type = Image::Type::Filled;
  fill.fillMethod = Image::FillMethod::Vertical;
  fill.fillAmount = 0;
  fill.raycastTarget = false;
  KunaiButton& kunai = kind(button);
  kunai.foreGround = &fill;
  AnswerPresses(
      rt, button,
      [&kunai]() -> std::string {
        if (KunaiLeft() <= 0) return "No kunai!";
        return kunai.CanUseKunai() ? "" : SecondsLeft(kunai.coolTime);
      },
      [] { return KunaiLeft() <= 0; });
  if (right) {
    OnClick(button, [&kunai] { kunai.ThrowRight(); });
  } else {
    OnClick(button, [&kunai] { kunai.ThrowLeft(); });
  }
}

// A round button with a dark overlay that sweeps round like a clock hand as its cooldown runs out.
struct CooldownFace {
  GameObject& button;
  Image& overlay;
};

CooldownFace CooldownButton(Runtime& rt, Transform& panel, const std::string& name, float x,
                            Sprite icon, Color body) {
  constexpr float kDiameter = 96;
  GameObject& button = PanelButton(rt, panel, name, x, kDiameter, std::move(icon), body);
  GameObject& wipe = rt.CreateObject("Cooldown", &button.transform());
  wipe.AddComponent<RectTransform>().Stretch();
  Image& fill = wipe.AddComponent<Image>();
  fill.sprite = UiStyle::RoundButton(kDiameter, Color::White());
  fill.color = UiStyle::kInk.WithAlpha(0.66f);
  fill.type = Image::Type::Filled;
  fill.fillMethod = Image::FillMethod::Radial360;
  fill.radialRound = true;
  fill.fillAmount = 0;
  fill.raycastTarget = false;
  return {button, fill};
}

// A technique button: its glyph, an arrow for the side it casts to (none for a two-sided one) and
// its cooldown overlay.
GameObject& TechniqueButton(Runtime& rt, Transform& panel, const std::string& name, float x,
                            const KitButton& kind, const TechniqueButtonSlot& make, ButtonSide side,
                            float coolTimeMax) {
  const Color body = TechniqueFaceColor(kind.slot);
  auto [button, overlay] =
      CooldownButton(rt, panel, name, x, kind.icon ? kind.icon() : Sprite{}, body);
  if (side != ButtonSide::kBoth) {
    // Straddling the rim, so it stays clear of the next button.
    const bool right = side == ButtonSide::kRight;
    Icon(rt, "SideArrow", button.transform(), {right ? 1.0f : 0.0f, 0.5f}, {0, 0}, 28,
         art::ArrowIcon(right));
  }
  AbstractButtonSkill& skill = make(button, side);
  skill.foreGround = &overlay;
  skill.coolTimeMax = coolTimeMax;
  AnswerPresses(rt, button, [&skill]() -> std::string {
    return skill.TakesTap() ? "" : SecondsLeft(skill.coolTime);
  });
  OnClick(button, [&skill] { skill.UseSkill(); });
  return button;
}

// The button of a script-style technique: the kit gives it its tap and its technique.
void ScriptTechniqueButton(Runtime& rt, Transform& panel, float x, const ScriptButton& kind,
                           float coolTimeMax, GameObject& fighter) {
  auto [button, overlay] =
      CooldownButton(rt, panel, "ScriptSkillButton", x, kind.icon ? kind.icon() : Sprite{},
                     ScriptTechniqueFaceColor());
  auto& skill = button.AddComponent<SkillButton>();
  skill.foreGround = &overlay;
  skill.coolTimeMax = coolTimeMax;
  if (kind.wire) kind.wire(skill, fighter);
}

// The kit's technique buttons, left to right: first technique left, second left, two-sided, second
// right, first right, then the script-style technique's; evenly spaced about the middle of the
// panel.
std::vector<GameObject*> BuildTechniqueButtons(Runtime& rt, Transform& panel, const KitParts& kit,
                                               const Cooldowns& cooldowns, GameObject& fighter) {
  struct Place {
    TechniqueSlot slot;
    TechniqueButtonSlot base;
    const char* name;
    ButtonSide side;
    float cooldown;
  };
  const Place order[] = {
      {TechniqueSlot::kSkill1, UsePair<ButtonSkill1Left, ButtonSkill1Right>(), "ButtonSkill1Left",
       ButtonSide::kLeft, cooldowns.skill1},
      {TechniqueSlot::kSkill2, UsePair<ButtonSkill2Left, ButtonSkill2Right>(), "ButtonSkill2Left",
       ButtonSide::kLeft, cooldowns.skill2},
      {TechniqueSlot::kTwoSide, UsePair<ButtonSkill2Side, ButtonSkill2Side>(), "ButtonSkill2Side",
       ButtonSide::kBoth, cooldowns.twoSide},
      {TechniqueSlot::kSkill2, UsePair<ButtonSkill2Left, ButtonSkill2Right>(), "ButtonSkill2Right",
       ButtonSide::kRight, cooldowns.skill2},
      {TechniqueSlot::kSkill1, UsePair<ButtonSkill1Left, ButtonSkill1Right>(), "ButtonSkill1Right",
       ButtonSide::kRight, cooldowns.skill1},
  };
  std::vector<std::pair<const Place*, const KitButton*>> row;
  for (const Place& place : order) {
    for (const KitButton& b : kit.buttons) {
      if (b.slot == place.slot) row.emplace_back(&place, &b);
    }
  }
  // The free middle of the panel runs from x 270 to 890 (the item buttons sit outside it).
  constexpr float kMiddle = 580, kSpacing = 124;
  const std::size_t count = row.size() + (kit.scriptButton ? 1 : 0);
  const float first = kMiddle - kSpacing * static_cast<float>(count - 1) / 2;
  std::vector<GameObject*> buttons;
  for (std::size_t i = 0; i < row.size(); ++i) {
    const auto& [place, kind] = row[i];
    const float x = first + kSpacing * static_cast<float>(i);
    const TechniqueButtonSlot& make = kind->buttons ? kind->buttons : place->base;
    buttons.push_back(
        &TechniqueButton(rt, panel, place->name, x, *kind, make, place->side, place->cooldown));
  }
  if (kit.scriptButton) {
    const float x = first + kSpacing * static_cast<float>(row.size());
    ScriptTechniqueButton(rt, panel, x, *kit.scriptButton, cooldowns.script, fighter);
  }
  return buttons;
}

// An item button with its count in a badge at the lower right; the label carries `countTag`, which
// the fighter's item counter looks for.
GameObject& ItemButton(Runtime& rt, Transform& panel, const std::string& name, float x, Sprite icon,
                       Color body, const std::string& countTag) {
  constexpr float kDiameter = 92;
  GameObject& button = PanelButton(rt, panel, name, x, kDiameter, std::move(icon), body);
  const Vec2 badgeSize{46, 38};
  GameObject& badge = Widget(rt, "CountBadge", button.transform(), {1, 0}, {6, -6}, badgeSize);
  Image& badgeFace = badge.AddComponent<Image>();
  badgeFace.sprite = UiStyle::Panel(badgeSize, UiStyle::kInk, 12);
  badgeFace.preserveAspect = false;
  badgeFace.raycastTarget = false;
  Text& count = Label(rt, "Count", badge.transform(), kCentre, {0, 1}, {46, 38}, "0", 26);
  count.gameObject().set_tag(countTag);
  return button;
}

// The control panel's own buttons: kunai to each side at the outer edges, the items inside them;
// the middle stays free for the technique buttons, the far right corner for pause.
void BuildControlButtons(Runtime& rt, Transform& panel, const ComponentSlot<KunaiButton>& kunai) {
  KunaiThrowButton(rt, panel, kunai, "KunaiLeft", 84, false);
  GameObject& health = ItemButton(rt, panel, "HealthItemButton", 214, art::HeartIcon(),
                                  UiStyle::kGreen, "HealthButton");
  auto& useHealth = health.AddComponent<Btn_HealthItem>();
  const auto noHealth = [&useHealth] {
    return useHealth.healthItem && useHealth.healthItem->currentNum <= 0;
  };
  AnswerPresses(
      rt, health, [noHealth] { return std::string(noHealth() ? "None left!" : ""); }, noHealth);
  OnClick(health, [&useHealth] { useHealth.Use(); });
  GameObject& mana = ItemButton(rt, panel, "ManaItemButton", 944, art::ManaPotionIcon(),
                                UiStyle::kViolet, "ManaButton");
  auto& useMana = mana.AddComponent<Btn_ManaItem>();
  const auto noMana = [&useMana] { return useMana.manaItem && useMana.manaItem->currentNum <= 0; };
  AnswerPresses(
      rt, mana, [noMana] { return std::string(noMana() ? "None left!" : ""); }, noMana);
  OnClick(mana, [&useMana] { useMana.Use(); });
  KunaiThrowButton(rt, panel, kunai, "KunaiRight", 1074, true);
}

}  // namespace

void BuildBossPanel(Runtime& rt, Transform& root, const std::string& finishingState, int numArrow) {
  GameObject& holderObject = rt.CreateObject("MoveListHolder", &root);
  holderObject.AddComponent<RectTransform>().Stretch();
  auto& holder = holderObject.AddComponent<MoveListHolder>();

  GameObject& panel = rt.CreateObject("MoveList", &holderObject.transform());
  panel.AddComponent<RectTransform>().Anchor(kCentre).At({0, 120}).Size({640, 230});
  panel.GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
  auto& moves = panel.AddComponent<MoveListController>();
  moves.numArrow = numArrow;
  moves.skillName = finishingState;

  GameObject* fill = nullptr;
  GameObject& bar =
      UiStyle::HealthBar(rt, panel.transform(), {0.5f, 1}, {-230, -10}, {460, 28}, &fill);
  bar.set_name("BossCounter");
  bar.GetComponent<RectTransform>()->pivot = {0, 1};
  bar.AddComponent<BossCounter>().foreGround = fill;
  bar.SetActive(false);
  moves.bossCounter = &bar;

  constexpr float kSlot = 124, kGap = 150;
  for (int i = 0; i < moves.numArrow; ++i) {
    const float x = (static_cast<float>(i) - (moves.numArrow - 1) / 2.0f) * kGap;
    GameObject& slot = Widget(rt, "Arrow" + std::to_string(i + 1), panel.transform(), kCentre,
                              {x, -30}, {kSlot, kSlot});
    slot.GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
    Image& picture = slot.AddComponent<Image>();
    picture.raycastTarget = false;
    auto& arrow = slot.AddComponent<ArrowScript>();
    // Set here: the panel's first showing draws the arrows before the slots wake up.
    arrow.currentImage = &picture;
    arrow.sprites = {art::ArrowIcon(false), art::ArrowIcon(true), art::CorrectIcon(),
                     art::WrongIcon()};
    moves.arrows.push_back(&arrow);
  }
  panel.SetActive(false);
  holder.controller = &panel;
}

namespace {

void BuildPausePanel(Runtime& rt, GameManagerTest& run, Transform& root) {
  GameObject& panel = Veil(rt, "PausePanel", root, 0.55f);
  panel.AddComponent<NavigationGroup>().focusColor = UiStyle::kGold;
  // One above the other: up and down move between them, since the left and right arrows still
  // strike while paused.
  GameObject& box = UiStyle::PanelWidget(rt, panel.transform(), kCentre, {0, 0}, {480, 400});
  Label(rt, "PausedTitle", box.transform(), kTop, {0, -36}, {440, 70}, "PAUSED", 54);
  GameObject& resume = UiStyle::CaptionButton(rt, box.transform(), kCentre, {0, -10}, {260, 86},
                                              "Resume", UiStyle::kGreen);
  resume.set_name("Resume");
  OnClick(resume, [&run] { run.Resume(); });
  GameObject& quit = UiStyle::CaptionButton(rt, box.transform(), kCentre, {0, -116}, {260, 86},
                                            "Quit", UiStyle::kRed);
  quit.set_name("Quit");
  OnClick(quit, [&run] { run.Quit(); });
  run.pausePanel = &panel;
  panel.SetActive(false);
}

void BuildGameOver(Runtime& rt, GameManagerTest& run, Transform& root) {
  GameObject& group = Veil(rt, "GameOverGroup", root, 0.6f);
  group.AddComponent<NavigationGroup>().focusColor = UiStyle::kGold;

  // The game-over panel, shown once the continue offer is declined.
  GameObject& over = UiStyle::PanelWidget(rt, group.transform(), kCentre, {0, 10}, {640, 470});
  over.set_name("GameOverPanel");
  Label(rt, "GameOverTitle", over.transform(), kTop, {0, -34}, {560, 80}, "GAME OVER", 64);
  // The run in four figures: score, best, coins and kills.
  Text* figures[4] = {};
  const char* captions[4] = {"SCORE", "BEST", "COINS", "KILLS"};
  const char* names[4] = {"FinalScore", "BestScore", "RunCoins", "RunKills"};
  for (int i = 0; i < 4; ++i) {
    const float x = -225.0f + 150.0f * static_cast<float>(i);
    Label(rt, std::string(captions[i]) + "Caption", over.transform(), kCentre, {x, 96}, {145, 34},
          captions[i], 24);
    figures[i] = &Label(rt, names[i], over.transform(), kCentre, {x, 50}, {145, 56}, "0", 44);
  }
  run.gameOver_score = figures[0];
  run.gameOver_highScore = figures[1];
  // On the interface's root, shown from the scene's first frame: it reads the score carried in.
  auto& summary = root.gameObject().AddComponent<RunSummary>();
  summary.coins = figures[2];
  summary.kills = figures[3];
  // The run's longest streak, on a line of its own under the four figures.
  summary.bestCombo = &Label(rt, "BestCombo", over.transform(), kCentre, {0, -8}, {560, 40},
                             "BEST COMBO 0", 28);
  auto& overScript = over.AddComponent<GameOverPanelScript>();
  GameObject& replay = UiStyle::CaptionButton(rt, over.transform(), kCentre, {-140, -90}, {230, 90},
                                              "Replay", UiStyle::kGreen);
  replay.set_name("Replay");
  auto& replayScript = replay.AddComponent<ButtonScript>();
  OnClick(replay, [&replayScript] { replayScript.RePlay(); });
  GameObject& quit = UiStyle::CaptionButton(rt, over.transform(), kCentre, {140, -90}, {230, 90},
                                            "Menu", UiStyle::kRed);
  quit.set_name("QuitToMenu");
  OnClick(quit, [&run] { run.Quit(); });
  GameObject& doubleCoins = UiStyle::CaptionButton(rt, over.transform(), kCentre, {0, -185},
                                                   {420, 70}, "Double your coins", UiStyle::kGold);
  doubleCoins.set_name("DoubleCoins");
  Icon(rt, "VideoIcon", doubleCoins.transform(), {0, 0.5f}, {40, 0}, 40, art::VideoIcon());
  OnClick(doubleCoins, [&overScript] { overScript.ClickRewardBtn(); });
  overScript.rewardVideoBtn = &doubleCoins;
  doubleCoins.SetActive(false);

  // The double-coins confirmation.
  GameObject& confirm = Veil(rt, "RewardPanel", over.transform(), 0.0f);
  // Below the title, which stays readable over the question.
  GameObject& ask = UiStyle::PanelWidget(rt, confirm.transform(), kCentre, {0, -40}, {560, 250},
                                         UiStyle::kPanelLight);
  Label(rt, "RewardQuestion", ask.transform(), kTop, {0, -40}, {500, 110},
        "Watch a short video\nto double this run's coins?", 32);
  GameObject& watch = UiStyle::CaptionButton(rt, ask.transform(), kCentre, {-125, -70}, {220, 80},
                                             "Watch", UiStyle::kGreen);
  OnClick(watch, [&overScript] { overScript.ClickYes(); });
  GameObject& skip = UiStyle::CaptionButton(rt, ask.transform(), kCentre, {125, -70}, {220, 80},
                                            "No thanks", UiStyle::kRed);
  OnClick(skip, [&overScript] { overScript.ClickNo(); });
  overScript.rewardPanel = &confirm;
  confirm.SetActive(false);
  over.SetActive(false);

  // The continue offer, shown first.
  GameObject& offer = UiStyle::PanelWidget(rt, group.transform(), kCentre, {0, 10}, {600, 360});
  offer.set_name("ContinuePanel");
  Label(rt, "ContinueTitle", offer.transform(), kTop, {0, -34}, {540, 70}, "CONTINUE?", 56);
  auto& cont = offer.AddComponent<ContinuePanel>();
  // One sentence in one style: the lives and what spending one does.
  cont.message1 = &Label(rt, "Lives", offer.transform(), kCentre, {0, 24}, {540, 100},
                         "You have 0 lives.", 30);
  cont.message1->bold = false;
  cont.gameOverGroup = &over;
  GameObject& yes = UiStyle::CaptionButton(rt, offer.transform(), kCentre, {-120, -100}, {200, 90},
                                           "Yes", UiStyle::kGreen);
  yes.set_name("Yes");
  // Keep the run's score through the reload: the game-over step cleared the carried score.
  OnClick(yes, [&run, &cont] {
    run.SaveScore();
    cont.Yes();
  });
  GameObject& no = UiStyle::CaptionButton(rt, offer.transform(), kCentre, {120, -100}, {200, 90},
                                          "No", UiStyle::kRed);
  no.set_name("No");
  OnClick(no, [&cont] { cont.No(); });
  offer.AddComponent<ContinueOfferGate>().yes = yes.GetComponent<Button>();

  run.gameOverGroup = &group;
  group.SetActive(false);
}

}  // namespace

GameInterface BuildGameInterface(Runtime& rt, GameManagerTest& run, const KitParts& kit,
                                 const FighterDescription& description, GameObject& fighter) {
  GameObject& root = rt.CreateObject("GameInterface");
  root.AddComponent<Canvas>().sortingOrder = 10;
  root.AddComponent<RectTransform>();
  auto& animator = root.AddComponent<Animator>(InterfaceController());
  run.uiAnimator = &animator;

  GameObject& controls = rt.CreateObject("ControlGroup", &root.transform());
  controls.AddComponent<RectTransform>().Stretch();
  run.controllGroup = &controls;
  GameObject& panel = rt.CreateObject("ControlPanel", &controls.transform());
  panel.AddComponent<RectTransform>().Anchor({0.5f, 0}).Size({1280, 144});
  panel.AddComponent<ControlPanel>();
  BuildControlButtons(rt, panel.transform(), kit.kunaiButton);
  std::vector<GameObject*> techniques =
      BuildTechniqueButtons(rt, panel.transform(), kit, description.cooldowns, fighter);
  if (auto* mana = panel.GetComponentInChildren<Btn_ManaItem>()) mana->buttons = techniques;

  BuildHud(rt, run, root.transform(), controls.transform());
  BuildBossPanel(rt, root.transform(), kFinishingState, 4);
  BuildPausePanel(rt, run, root.transform());
  BuildGameOver(rt, run, root.transform());
  BindRunControls(root.transform());
  return {&root, &panel, techniques};
}

}  // namespace dash::game
