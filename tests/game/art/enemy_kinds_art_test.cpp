// The named enemy kinds, the bosses and what they throw: looks, controllers, movements, where the
// pictures draw, mirroring, the bomb bird's colour and the boss interface. Shots are rendered
// offscreen with the software renderer and saved under the temp folder's dashblade-art/enemies for
// a look.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/view/particle_system.h"
#include "engine/view/sprite_renderer.h"
#include "game/art/astrel_arrow_art.h"
#include "game/art/bomb_bird_art.h"
#include "game/art/boss_wave_art.h"
#include "game/art/shark_art.h"
#include "game/art/enemy_kind_controllers.h"
#include "game/art/enemy_kind_look.h"
#include "game/art/enemy_kind_rig.h"
#include "game/art/enemy_shot_art.h"
#include "game/art/figure_skeleton.h"
#include "game/art/flying_bomb_art.h"
#include "game/art/fyrd_half_art.h"
#include "game/art/gate_art.h"
#include "game/art/gate_impact.h"
#include "game/art/street_theme.h"
#include "game/art/ui_icons.h"
#include "game/art/ui_style.h"
#include "tests/support/pixel_stage.h"

namespace dash::game::art {
namespace {

using test::Distance;
using test::IsMagenta;
using test::kMagenta;
using test::Rgb;

// Creates the folder on each call, which does nothing when it is already there. Pictures keep
// their names from run to run, so a new run overwrites the old ones.
std::filesystem::path ShotDir() {
  auto dir = std::filesystem::temp_directory_path() / "dashblade-art" / "enemies";
  std::filesystem::create_directories(dir);
  return dir;
}

// The tests that walk through every kind rely on this list. A kind added to the enum has to be
// added here as well; the comparison with kEnemyKindLookCount in the first looks test notices a
// difference.
constexpr EnemyKindLook kAllKinds[] = {
    EnemyKindLook::kMidNinja,   EnemyKindLook::kDovik,         EnemyKindLook::kUldro,
    EnemyKindLook::kOndrel,     EnemyKindLook::kVenko,         EnemyKindLook::kSandNinja,
    EnemyKindLook::kFastAttack, EnemyKindLook::kStopable,      EnemyKindLook::kTeleport,
    EnemyKindLook::kBoss,       EnemyKindLook::kComponentBoss, EnemyKindLook::kVenkoBoss,
    EnemyKindLook::kAstrelBoss, EnemyKindLook::kFyrdBoss,      EnemyKindLook::kSharkCaller};

// The shared pixel stage, framed for these pictures; shots are saved under ShotDir().
class Stage : public test::PixelStage {
 public:
  // Two ways of measuring follow from these defaults. Tests that use Drawn keep the plain magenta
  // background without a street, so the picture can be told from what lies behind it. Tests on a
  // street compare with a bare stage of the same framing through Changed.
  explicit Stage(Vec2 centre = {0, 1}, float halfHeight = 2.5f, int street = -1,
                 Color background = Color::Hex(kMagenta))
      : PixelStage(centre, halfHeight, street, background) {}

  // An object with `Art` and an Animator on `addStates`, in `state` for `seconds`.
  template <class Art>
  Art& Thing(Vec2 at, void (*addStates)(AnimatorController&), const char* state, float seconds,
             bool turned = false) {
    GameObject& o = rt.CreateObject("thing");
    o.transform().SetPosition({at.x, at.y, 0});
    if (turned) o.transform().SetEulerAngles({0, 180, 0});
    AnimatorController c;
    addStates(c);
    auto& anim = o.AddComponent<Animator>(std::move(c).Share());
    anim.Play(state);
    // Time is moved by hand on the playback instead of by stepping the runtime, so the picture
    // shows exactly `seconds` into the state, whatever the length of a frame.
    anim.playback().Advance(0);
    anim.playback().Advance(seconds);
    // The art comes after the Animator it draws from. The returned reference lets a test set
    // fields such as bodyColor, shuriken or left before it calls Render.
    return o.AddComponent<Art>();
  }
  // A named kind standing at `at` in `state`, `seconds` into it.
  WalkerRig& Kind(Vec2 at, EnemyKindLook kind, const std::string& state, float seconds,
                  bool turned = false) {
    // Works like Thing, with two differences: the controller comes from the kind, and MakeKindRig
    // adds the rig once the Animator is in place and playing.
    GameObject& o = rt.CreateObject("enemy");
    o.transform().SetPosition({at.x, at.y, 0});
    if (turned) o.transform().SetEulerAngles({0, 180, 0});
    auto& anim = o.AddComponent<Animator>(EnemyKindControllers::Make(kind).Share());
    anim.Play(state);
    anim.playback().Advance(0);
    anim.playback().Advance(seconds);
    return MakeKindRig(o, kind);
  }
  void Save(const std::string& name) { SaveAs(ShotDir() / name); }
};

// ---- Looks ----

TEST(NamedLooks, EveryKindLooksItsOwnAndTheBossesStandOut) {
  std::set<std::uint64_t> styles;
  std::set<std::string> names;
  for (EnemyKindLook kind : kAllKinds) {
    const WalkerLook look = NamedLook(kind);
    // insert reports false for a hash that is already in the set, so the failure names the second
    // of two kinds that share a style.
    EXPECT_TRUE(styles.insert(FigureStyle::From(look).Hash()).second) << EnemyKindLookName(kind);
    EXPECT_TRUE(names.insert(EnemyKindLookName(kind)).second);
    if (IsBossLook(kind)) {
      // Bosses lie between 1.4 and 1.6 and the others below 1.2. The gap keeps a boss recognisable
      // by size alone.
      EXPECT_GE(look.size, 1.4f) << EnemyKindLookName(kind);
      EXPECT_LE(look.size, 1.6f) << EnemyKindLookName(kind);
      EXPECT_TRUE(look.armour && look.aura) << EnemyKindLookName(kind);
    } else {
      EXPECT_LT(look.size, 1.2f) << EnemyKindLookName(kind);
      EXPECT_FALSE(look.aura) << EnemyKindLookName(kind);
    }
  }
  // The hashes were all different, so the size of the set is the number of kinds listed in
  // kAllKinds.
  EXPECT_EQ(static_cast<int>(styles.size()), kEnemyKindLookCount);
  // Differences the brief of each kind rests on.
  EXPECT_EQ(NamedLook(EnemyKindLook::kVenko).backGear, BackGearKind::kBirdCage);
  EXPECT_EQ(NamedLook(EnemyKindLook::kVenkoBoss).backGear, BackGearKind::kWings);
  EXPECT_EQ(NamedLook(EnemyKindLook::kAstrelBoss).weapon, WeaponKind::kBow);
  EXPECT_EQ(NamedLook(EnemyKindLook::kFyrdBoss).backGear, BackGearKind::kGiantSeal);
  EXPECT_EQ(NamedLook(EnemyKindLook::kSandNinja).weapon, WeaponKind::kBlowgun);
  EXPECT_EQ(NamedLook(EnemyKindLook::kUldro).headgear, HeadgearKind::kHornedHelmet);
}

TEST(NamedLooks, BossesDrawBiggerThanFootSoldiers) {
  WalkerRig soldier(NamedLook(EnemyKindLook::kStopable));
  // PoseMesh builds the figure straight from a state name and a time, so heights can be compared
  // without an Animator or a stage.
  const float soldierHeight = soldier.PoseMesh("Idle", 0).Bounds().Height();
  for (EnemyKindLook kind : kAllKinds) {
    if (!IsBossLook(kind)) continue;
    WalkerRig boss(NamedLook(kind));
    // If the soldier were 2.0 tall, each boss would have to be taller than 2.6.
    EXPECT_GT(boss.PoseMesh("Idle", 0).Bounds().Height(), soldierHeight * 1.3f)
        << EnemyKindLookName(kind);
  }
}

// ---- Controllers ----

TEST(EnemyKindControllers, EachKindHasItsStatesWithoutEventsAndStartsWhereItShould) {
  struct Expect {
    EnemyKindLook kind;
    std::set<std::string> states;
    const char* start;
  };
  const std::set<std::string> base = {"Running", "Idle", "Attack", "Stun", "Dying"};
  // Copies the base set and adds a kind's own states, so a row in the table lists only what sets
  // the kind apart.
  auto with = [&](std::initializer_list<const char*> extra) {
    std::set<std::string> s = base;
    for (const char* e : extra) s.insert(e);
    return s;
  };
  // The sets are compared whole, so a state too many fails just like a missing one. Names are
  // matched letter by letter, which is why "Dissappear" stands here in the spelling the
  // controllers use.
  const Expect table[] = {
      {EnemyKindLook::kMidNinja, with({"Enter", "Damaged"}), "Enter"},
      {EnemyKindLook::kDovik, with({"Damaged", "Teleport", "Appear"}), "Running"},
      {EnemyKindLook::kUldro, with({"Damaged", "Stop", "PrepareAttack", "Rush"}), "Running"},
      {EnemyKindLook::kOndrel, with({"Damaged"}), "Running"},
      {EnemyKindLook::kVenko, with({"Enter", "Damaged", "SkillAttack"}), "Enter"},
      {EnemyKindLook::kSandNinja, with({"Enter", "Defend", "SkillAttack"}), "Enter"},
      {EnemyKindLook::kFastAttack, with({"Defend", "Stop", "PrepareAttack"}), "Running"},
      {EnemyKindLook::kStopable, with({"Defend"}), "Running"},
      {EnemyKindLook::kTeleport, with({"Defend", "Teleport", "Appear"}), "Running"},
      {EnemyKindLook::kSharkCaller, with({"Defend", "SkillAttack"}), "Running"},
      {EnemyKindLook::kBoss, with({"Enter", "BossSkill", "Dissappear"}), "Enter"},
      {EnemyKindLook::kComponentBoss, with({"Damaged", "GetHit", "BossSkill", "Dissappear"}),
       "Running"},
      {EnemyKindLook::kVenkoBoss, with({"Enter", "BossSkill", "Dissappear"}), "Enter"},
      {EnemyKindLook::kAstrelBoss, with({"Enter", "Jump", "RealAttack", "Dissappear"}), "Enter"},
      {EnemyKindLook::kFyrdBoss, with({"Enter", "BossSkill", "Dissappear"}), "Enter"},
  };
  // Looping goes by the state's name alone, whichever kind it belongs to: Stop loops for kUldro
  // and for kFastAttack, and Enter loops for none.
  const std::set<std::string> loops = {"Running", "Idle", "Stun", "Stop", "Rush"};
  for (const Expect& e : table) {
    const AnimatorController c = EnemyKindControllers::Make(e.kind);
    const char* name = EnemyKindLookName(e.kind);
    EXPECT_TRUE(c.Validate().empty()) << name;
    std::set<std::string> got;
    for (const AnimatorState& s : c.states) {
      got.insert(s.name);
      EXPECT_TRUE(s.clip.events.empty()) << name << " " << s.name << ": the game adds events";
      EXPECT_EQ(s.clip.loop, loops.count(s.name) == 1) << name << " " << s.name;
      EXPECT_GT(s.clip.length, 0.2f) << name << " " << s.name;
      EXPECT_LT(s.clip.length, 1.6f) << name << " " << s.name;
    }
    EXPECT_EQ(got, e.states) << name;
    // The set swallows repeated names, so a state listed twice would go unnoticed in the
    // comparison above; the plain count of states reveals it.
    EXPECT_EQ(got.size(), c.states.size()) << name << " lists a state twice";
    EXPECT_EQ(c.defaultState, e.start) << name;
  }
}

TEST(EnemyKindControllers, FillingAControllerKeepsWhatItHas) {
  AnimatorController c;
  // Set up before AddStates runs, with a length and an event of its own, so that an overwritten
  // Attack would show in either of them.
  c.State("Attack", 1.5f).Event(0.7f, "AttackEffect");
  c.Default("Idle");
  EnemyKindControllers::AddStates(c, EnemyKindLook::kUldro);
  EXPECT_EQ(c.defaultState, "Idle");
  const AnimatorState& attack = c.states[static_cast<size_t>(c.FindState("Attack"))];
  EXPECT_FLOAT_EQ(attack.clip.length, 1.5f);
  ASSERT_EQ(attack.clip.events.size(), 1u);
  EXPECT_GE(c.FindState("Rush"), 0);
  // FindState gives back one index, so a second Attack would stay hidden behind the first.
  // Counting by name brings it out.
  int attacks = 0;
  for (const AnimatorState& s : c.states) attacks += s.name == "Attack";
  EXPECT_EQ(attacks, 1);
}

// ---- Movements ----

TEST(KindRigs, ShowTheKindsStatesWithTheirOwnMovements) {
  struct Case {
    EnemyKindLook kind;
    const char* state;
    Motion motion;
    int variant;
  };
  // Some rows ask for a state that the kind's own controller does not list, such as PrepareAttack
  // for kStopable or SkillAttack for kTeleport. The rig must still have an answer for the name.
  // The variant tells apart kinds that share a motion, as the boss skills 0 to 3 do.
  const Case table[] = {
      {EnemyKindLook::kMidNinja, "Enter", Motion::kDrop, 0},
      {EnemyKindLook::kSandNinja, "Enter", Motion::kEnter, 0},
      {EnemyKindLook::kBoss, "Enter", Motion::kEnter, 0},
      {EnemyKindLook::kUldro, "PrepareAttack", Motion::kRushWindUp, 0},
      {EnemyKindLook::kUldro, "Rush", Motion::kRush, 0},
      {EnemyKindLook::kFastAttack, "PrepareAttack", Motion::kDashStrike, 0},
      {EnemyKindLook::kStopable, "PrepareAttack", Motion::kStrike, 1},
      {EnemyKindLook::kOndrel, "Idle", Motion::kHesitate, 0},
      {EnemyKindLook::kStopable, "Idle", Motion::kHesitate, 0},
      {EnemyKindLook::kDovik, "Idle", Motion::kGuard, 0},
      {EnemyKindLook::kSandNinja, "SkillAttack", Motion::kBlowDart, 0},
      {EnemyKindLook::kVenko, "SkillAttack", Motion::kRelease, 0},
      {EnemyKindLook::kSharkCaller, "SkillAttack", Motion::kBossSkill, 2},
      {EnemyKindLook::kTeleport, "SkillAttack", Motion::kCast, 0},
      {EnemyKindLook::kBoss, "BossSkill", Motion::kBossSkill, 1},
      {EnemyKindLook::kComponentBoss, "BossSkill", Motion::kBossSkill, 0},
      {EnemyKindLook::kVenkoBoss, "BossSkill", Motion::kBossSkill, 3},
      {EnemyKindLook::kFyrdBoss, "BossSkill", Motion::kBossSkill, 2},
      {EnemyKindLook::kAstrelBoss, "Jump", Motion::kLeap, 0},
      {EnemyKindLook::kAstrelBoss, "RealAttack", Motion::kAimDown, 0},
      {EnemyKindLook::kDovik, "Teleport", Motion::kVanish, 0},
      {EnemyKindLook::kBoss, "Dissappear", Motion::kVanish, 0},
  };
  for (const Case& c : table) {
    WalkerRig rig(NamedLook(c.kind));
    // The rig is built from the look here and not through MakeKindRig, so the kind's motions are
    // applied by hand before MotionFor is asked.
    ApplyKindMotions(rig, c.kind);
    const auto got = rig.MotionFor(c.state);
    EXPECT_EQ(got.motion, c.motion) << EnemyKindLookName(c.kind) << " " << c.state;
    EXPECT_EQ(got.variant, c.variant) << EnemyKindLookName(c.kind) << " " << c.state;
  }
}

TEST(KindRigs, TheArcherAimsDownAndForwardAndLoosesAtTheBlow) {
  WalkerRig rig(NamedLook(EnemyKindLook::kAstrelBoss));
  // Drawn but not loosed, the string is pulled and an arrow sits on it; after the blow, not.
  const FigurePose drawn = PoseLibrary::Pose(Motion::kAimDown, 0.45f);
  // Times are fractions of the clip. With no blow given, the loose has to fall after 0.45 and no
  // later than 0.8.
  const FigurePose loosed = PoseLibrary::Pose(Motion::kAimDown, 0.8f);
  EXPECT_TRUE(drawn.arrowNocked);
  EXPECT_GT(drawn.bowDraw, 0.8f);
  EXPECT_FALSE(loosed.arrowNocked);
  // The bow arm points 45 degrees below level, forwards.
  const FigureSkeleton k = FigureSkeleton::Solve(FigureProportions::For(BuildKind::kSlim), drawn);
  // From shoulder to hand. In the skeleton's own space forwards is +x, so an arm of (1, -1) gives
  // -45 degrees, although an unturned figure on the stage faces -x.
  const Vec2 arm = k.frontArm.end - k.frontArm.root;
  EXPECT_NEAR(std::atan2(arm.y, arm.x) * 180 / 3.14159265f, -45, 4);
  // An event moves the loose: at 0.3 of the clip the arrow is gone.
  EXPECT_FALSE(PoseLibrary::Pose(Motion::kAimDown, 0.35f, 0, 0.3f).arrowNocked);
  // The same moment as above with a later blow: 0.35 lies after 0.3 but before 0.7, so here the
  // arrow must still be on the string.
  EXPECT_TRUE(PoseLibrary::Pose(Motion::kAimDown, 0.35f, 0, 0.7f).arrowNocked);
}

TEST(KindRigs, EntrancesComeOutOfSmokeOrFromAbove) {
  const FigurePose early = PoseLibrary::Pose(Motion::kEnter, 0.05f);
  const FigurePose late = PoseLibrary::Pose(Motion::kEnter, 1);
  // Smoke and dust count as present from 0 upwards, hence the "at least" checks, while the fall
  // lines have to be above 0 to show.
  EXPECT_GE(early.smoke, 0);
  EXPECT_LT(early.root.x, late.root.x) << "it steps forward out of the cloud";
  EXPECT_LT(early.smokeAt.x, 0) << "the cloud stays where it came from, behind";
  EXPECT_GT(PoseLibrary::Pose(Motion::kDrop, 0.2f).fallLines, 0);
  EXPECT_LE(PoseLibrary::Pose(Motion::kDrop, 0.9f).fallLines, 0);
  EXPECT_GE(PoseLibrary::Pose(Motion::kDrop, 0.7f).dust, 0) << "dust where it lands";
}

// Every state of every kind draws a figure inside the rig's one box, seen through the runtime.
TEST(KindRigs, EveryStateOfEveryKindDrawsInsideItsBox) {
  for (EnemyKindLook kind : kAllKinds) {
    for (const auto& state : EnemyKindControllers::States(kind)) {
      Stage stage({0, 2.2f}, 3.2f);
      WalkerRig& rig = stage.Kind({0, 0}, kind, state.name, state.length * 0.5f);
      stage.Render();
      const Stage::Coverage c = stage.Drawn();
      const std::string what = std::string(EnemyKindLookName(kind)) + " " + state.name;
      EXPECT_GT(c.count, 3000) << what;
      WorldBounds box;
      // Bounds gives the box the rig reports for itself. A figure that drew outside it could be
      // taken for off screen while part of it was still in view.
      ASSERT_TRUE(rig.Bounds(box));
      // Two pixels turned into world units, for edges that land between pixels. At 100 pixels per
      // unit this would be 0.02.
      const float slack = 2 / stage.PixelsPerUnit();
      EXPECT_GE(c.minX, box.min.x - slack) << what;
      EXPECT_LE(c.maxX, box.max.x + slack) << what;
      EXPECT_GE(c.minY, box.min.y - slack) << what;
      EXPECT_LE(c.maxY, box.max.y + slack) << what;
    }
  }
}

// Each kind on a street through its states, four to a picture (saved for a look), facing the
// fighter on the left: every state draws in its own cell.
TEST(KindRigs, SheetsOnTheStreet) {
  constexpr int kPerSheet = 4;
  for (EnemyKindLook kind : kAllKinds) {
    const auto states = EnemyKindControllers::States(kind);
    const float scale = NamedLook(kind).size;
    const float cell = 3.0f * scale;
    // Chosen so that the cells just fill a 16:9 picture, which is 2 * halfHeight * 16 / 9 wide.
    // With a cell of 3, halfHeight is 3.375 and the width 12, four cells exactly.
    const float halfHeight = kPerSheet * cell * 9 / 32;
    // Puts the lower edge of the picture at -0.7 * scale, leaving a strip of ground below the feet
    // at y = 0.
    const Vec2 centre{0, halfHeight - 0.7f * scale};
    // Centres the row on x = 0: with a cell of 3 the figures stand at -4.5, -1.5, 1.5 and 4.5.
    auto cellX = [&](int i) { return cell * (static_cast<float>(i) - (kPerSheet - 1) / 2.0f); };
    for (size_t first = 0; first < states.size(); first += kPerSheet) {
      const Color dusk = Color::Hex(0x4B3E72);
      const int street = static_cast<int>(kind) % 7;
      // Both stages get the same framing, street and sky, so what differs between them comes from
      // the figures that `shot` alone receives.
      Stage bare(centre, halfHeight, street, dusk), shot(centre, halfHeight, street, dusk);
      // The last sheet may be shorter: six states give one sheet of four and one of two.
      const int n = static_cast<int>(std::min<size_t>(kPerSheet, states.size() - first));
      for (int i = 0; i < n; ++i) {
        const auto& s = states[first + static_cast<size_t>(i)];
        shot.Kind({cellX(i), 0}, kind, s.name, s.length * (s.name == "Dying" ? 0.4f : 0.55f));
      }
      bare.Render();
      shot.Render();
      shot.Save(std::string("kind_") + EnemyKindLookName(kind) + "_" +
                std::to_string(first / kPerSheet) + ".png");
      for (int i = 0; i < n; ++i) {
        // Looks at one cell from just below the feet to the top of the picture, so a state that
        // draws nothing cannot hide behind its neighbours.
        const int changed = shot.Changed(bare, {cellX(i) - cell / 2, -0.2f},
                                         {cellX(i) + cell / 2, centre.y + halfHeight});
        EXPECT_GT(changed, 2000) << EnemyKindLookName(kind) << " "
                                 << states[first + static_cast<size_t>(i)].name;
      }
    }
  }
}

// The kinds' own movements, six moments of a clip side by side (saved for a look): each moment
// draws a figure in its own cell.
TEST(KindRigs, OwnMovementsPlayThroughTheirClips) {
  struct Row {
    EnemyKindLook kind;
    const char* state;
  };
  const Row rows[] = {
      {EnemyKindLook::kMidNinja, "Enter"},           {EnemyKindLook::kBoss, "Enter"},
      {EnemyKindLook::kAstrelBoss, "Jump"},          {EnemyKindLook::kAstrelBoss, "RealAttack"},
      {EnemyKindLook::kUldro, "PrepareAttack"},      {EnemyKindLook::kUldro, "Rush"},
      {EnemyKindLook::kFastAttack, "PrepareAttack"}, {EnemyKindLook::kStopable, "Idle"},
      {EnemyKindLook::kSandNinja, "SkillAttack"},    {EnemyKindLook::kVenko, "SkillAttack"},
      {EnemyKindLook::kBoss, "BossSkill"},           {EnemyKindLook::kComponentBoss, "BossSkill"},
      {EnemyKindLook::kVenkoBoss, "BossSkill"},      {EnemyKindLook::kFyrdBoss, "BossSkill"},
      {EnemyKindLook::kSharkCaller, "SkillAttack"},
  };
  for (const Row& row : rows) {
    // Stays 0 if the kind has no such state, which the assertion after the loop turns into a clear
    // failure.
    float length = 0;
    for (const auto& s : EnemyKindControllers::States(row.kind)) {
      if (s.name == row.state) length = s.length;
    }
    ASSERT_GT(length, 0) << EnemyKindLookName(row.kind) << " " << row.state;
    const float cell = 2.6f * NamedLook(row.kind).size;
    const float halfHeight = 6 * cell * 9 / 32;
    const Vec2 centre{0, halfHeight - 0.6f};
    const Color dusk = Color::Hex(0x4B3E72);
    Stage bare(centre, halfHeight, 1, dusk), shot(centre, halfHeight, 1, dusk);
    auto cellX = [&](int i) { return cell * (static_cast<float>(i) - 2.5f); };
    for (int i = 0; i < 6; ++i) {
      // Dividing by 5.5 keeps the sixth moment short of the end, at 10/11 of the clip. A clip of
      // 1.1 s is sampled at 0, 0.2, 0.4, 0.6, 0.8 and 1.0 s.
      shot.Kind({cellX(i), 0}, row.kind, row.state, length * static_cast<float>(i) / 5.5f);
    }
    bare.Render();
    shot.Render();
    shot.Save(std::string("move_") + EnemyKindLookName(row.kind) + "_" + row.state + ".png");
    for (int i = 0; i < 6; ++i) {
      const int changed = shot.Changed(bare, {cellX(i) - cell / 2, -0.2f},
                                       {cellX(i) + cell / 2, centre.y + halfHeight});
      EXPECT_GT(changed, 1500) << EnemyKindLookName(row.kind) << " " << row.state << " " << i;
    }
  }
}

TEST(KindRigs, AHalfTurnMirrorsABoss) {
  for (EnemyKindLook kind : {EnemyKindLook::kVenkoBoss, EnemyKindLook::kAstrelBoss}) {
    Stage plain({0, 1.8f}, 2.6f), turned({0, 1.8f}, 2.6f);
    WalkerRig* rigs[] = {&plain.Kind({0, 0}, kind, "Idle", 0.3f),
                         &turned.Kind({0, 0}, kind, "Idle", 0.3f, true)};
    plain.Render();
    turned.Render();
    auto [mirrored, total] = plain.MirrorMismatch(turned, 0);
    ASSERT_GT(total, 2000);
    // Some pixels along the edges may differ after a turn, so up to a twelfth is allowed: of 2400
    // pixels, fewer than 200.
    EXPECT_LT(mirrored, total / 12) << EnemyKindLookName(kind);
    // Compares the boss with its own mirror image, which has to differ by more than an eighth, 300
    // of 2400. A symmetric figure would pass the check above even if the turn did nothing.
    EXPECT_GT(plain.MirrorMismatch(plain, 0).first, total / 8)
        << EnemyKindLookName(kind) << " is too symmetric to tell";
    // Unturned it faces -x: the weapon hand is on the left.
    EXPECT_LT(rigs[0]->HandPosition().x, 0) << EnemyKindLookName(kind);
  }
}

// ---- The bomb birds ----

struct StateCase {
  void (*add)(AnimatorController&);
  const char* state;
  float length;
  bool loop;
};

// Rows with a constant prove that the controller uses the art's own length. Rows with a plain
// number, such as 0.6 for the bird's explosion, fix the value itself and fail when the art changes
// it.
const StateCase kThingStates[] = {
    {AddBombBirdStates, "Fly", BombBirdArt::kFlyLength, true},
    {AddBombBirdStates, "Idle", BombBirdArt::kIdleLength, true},
    {AddBombBirdStates, "Damaged", BombBirdArt::kDamagedLength, false},
    {AddBombBirdStates, "Explosion", 0.6f, false},
    {AddFlyingBombStates, "Fly", FlyingBombArt::kFlyLength, true},
    {AddFlyingBombStates, "Explosion", FlyingBombArt::kExplosionLength, false},
    {AddEnemyShotStates, "Fly", EnemyShotArt::kFlyLength, true},
    {AddAstrelArrowStates, "Fly", AstrelArrowArt::kFlyLength, true},
    {AddFyrdHalfStates, "Show", 0.5f, false},
    {AddGateStates, "Fall", GateArt::kFallLength, true},
    {AddGateStates, "GateDissappear", 0.5f, false},
    {AddBossWaveStates, "Fly", BossWaveArt::kFlyLength, true},
    {AddSharkStates, "Rise", SharkArt::kRiseLength, false},
    {AddSharkStates, "Swim", SharkArt::kSwimLength, true},
    {AddSharkStates, "Cut", SharkArt::kCutLength, false},
    {AddSharkStates, "Dive", SharkArt::kDiveLength, false},
};

TEST(ThrownThings, HaveTheirStatesLengthsAndLoopsAndNoEvents) {
  for (const StateCase& c : kThingStates) {
    AnimatorController controller;
    c.add(controller);
    const int i = controller.FindState(c.state);
    ASSERT_GE(i, 0) << c.state;
    const AnimationClip& clip = controller.states[static_cast<size_t>(i)].clip;
    EXPECT_FLOAT_EQ(clip.length, c.length) << c.state;
    EXPECT_EQ(clip.loop, c.loop) << c.state;
    EXPECT_TRUE(clip.events.empty()) << c.state;
    // The state added first has to be the default, so a thing starts in it without a call to Play.
    EXPECT_EQ(controller.states.front().name, controller.defaultState) << c.state;
    EXPECT_TRUE(controller.Validate().empty()) << c.state;
  }
}

TEST(ThrownThings, EachKindKnowsItsStatesOnly) {
  BombBirdArt bird;
  EXPECT_EQ(bird.LookFor("Fly"), 0);
  EXPECT_EQ(bird.LookFor("Idle"), 1);
  EXPECT_EQ(bird.LookFor("Damaged"), 2);
  EXPECT_EQ(bird.LookFor("Explosion"), 3);
  EXPECT_EQ(bird.LookFor("Dying"), -1);
  EXPECT_EQ(FlyingBombArt().LookFor("Explosion"), 1);
  EXPECT_EQ(FlyingBombArt().LookFor("Idle"), -1);
  EXPECT_EQ(GateArt().LookFor("GateDissappear"), 1);
  // Spelt with a single s the name is unknown and gives -1. LookFor goes by exact spelling, so the
  // name in the controller and the one in the art must change together.
  EXPECT_EQ(GateArt().LookFor("GateDisappear"), -1);
  EXPECT_EQ(FyrdHalfArt().LookFor("Show"), 0);
  EXPECT_EQ(EnemyShotArt().LookFor("Fly"), 0);
  EXPECT_EQ(AstrelArrowArt().LookFor("Fly"), 0);
  EXPECT_EQ(BossWaveArt().LookFor("Explosion"), -1);
  // The shark's look numbers do not follow the order in which kThingStates lists its states: Rise
  // comes first there but is look 3.
  EXPECT_EQ(SharkArt().LookFor("Cut"), 1);
  EXPECT_EQ(SharkArt().LookFor("Dive"), 2);
  EXPECT_EQ(SharkArt().LookFor("Rise"), 3);
  EXPECT_EQ(SharkArt().LookFor("Fly"), -1);
}

// One thing alone at the origin in a state at a time: the size it covers and the box it must stay
// inside (its own Bounds, so leaving the screen is judged on what is drawn).
struct DrawCase {
  const char* name;
  std::function<Renderer&(Stage&, Vec2 at)> make;
  // World units, not pixels, so the limits hold whatever the size of the stage.
  float minWidth, maxWidth, minHeight, maxHeight;
};

// Packs the art type, its states and the moment into one function, so that different art classes
// can share a table.
template <class Art>
std::function<Renderer&(Stage&, Vec2)> Make(void (*add)(AnimatorController&), const char* state,
                                            float seconds) {
  // The return type is spelt out because a lambda would otherwise return a copy instead of a
  // reference to the component. `state` is captured as a pointer, which is fine for the string
  // literals in the table but would dangle for a temporary string.
  return [=](Stage& s, Vec2 at) -> Renderer& { return s.Thing<Art>(at, add, state, seconds); };
}

// The limits also describe shape: the dart must be long and low, 0.6 to 1.0 by 0.1 to 0.4, while
// the arrow, flying on a slant, has the same limits for width and height.
const DrawCase kDraws[] = {
    {"bird_fly", Make<BombBirdArt>(AddBombBirdStates, "Fly", 0.1f), 0.95f, 1.6f, 0.8f, 1.6f},
    {"bird_idle", Make<BombBirdArt>(AddBombBirdStates, "Idle", 0.3f), 0.95f, 1.6f, 0.8f, 1.6f},
    {"bird_damaged", Make<BombBirdArt>(AddBombBirdStates, "Damaged", 0.08f), 0.95f, 1.9f, 0.8f,
     1.6f},
    {"bird_explosion", Make<BombBirdArt>(AddBombBirdStates, "Explosion", 0.2f), 2.6f, 4.0f, 2.4f,
     4.0f},
    {"bomb_fly", Make<FlyingBombArt>(AddFlyingBombStates, "Fly", 0.05f), 0.6f, 1.3f, 0.55f, 1.1f},
    {"bomb_explosion", Make<FlyingBombArt>(AddFlyingBombStates, "Explosion", 0.15f), 1.8f, 2.8f,
     1.6f, 2.8f},
    {"shot_dart", Make<EnemyShotArt>(AddEnemyShotStates, "Fly", 0.05f), 0.6f, 1.0f, 0.1f, 0.4f},
    {"arrow", Make<AstrelArrowArt>(AddAstrelArrowStates, "Fly", 0.1f), 0.9f, 1.7f, 0.9f, 1.7f},
    {"half_show", Make<FyrdHalfArt>(AddFyrdHalfStates, "Show", 0.5f), 1.1f, 2.4f, 2.4f, 3.1f},
    {"gate_fall", Make<GateArt>(AddGateStates, "Fall", 0.1f), 2.6f, 3.9f, 3.2f, 5.0f},
    {"gate_crumble", Make<GateArt>(AddGateStates, "GateDissappear", 0.3f), 2.0f, 5.0f, 1.0f, 5.0f},
    {"wave", Make<BossWaveArt>(AddBossWaveStates, "Fly", 0.1f), 2.6f, 3.5f, 1.4f, 2.2f},
    {"shark_rise", Make<SharkArt>(AddSharkStates, "Rise", 0.15f), 2.6f, 3.2f, 1.3f, 2.4f},
    {"shark_swim", Make<SharkArt>(AddSharkStates, "Swim", 0.1f), 2.6f, 3.2f, 1.3f, 1.8f},
    {"shark_cut", Make<SharkArt>(AddSharkStates, "Cut", 0.15f), 2.6f, 4.4f, 1.3f, 3.0f},
    {"shark_dive", Make<SharkArt>(AddSharkStates, "Dive", 0.2f), 2.6f, 3.6f, 0.8f, 1.8f},
};

// Makes each row of kDraws a test of its own, so one picture that fails does not stop the others
// from being measured.
class ThingDraws : public ::testing::TestWithParam<DrawCase> {};

TEST_P(ThingDraws, ItsSizeAndInsideItsBounds) {
  const DrawCase& c = GetParam();
  Stage stage({0, 1}, 3.2f);
  Renderer& r = c.make(stage, {0, 0.5f});
  stage.Render();
  const Stage::Coverage got = stage.Drawn();
  // This second stage serves the saved picture alone. All measuring is done on the plain one,
  // where no street gets in the way.
  Stage street({0, 1.4f}, 2.6f, 5);
  c.make(street, {0, 0.5f});
  street.Render();
  street.Save(std::string(c.name) + ".png");
  WorldBounds box;
  ASSERT_TRUE(r.Bounds(box));
  // One and a half pixels in world units, for the soft edge of the drawing.
  const float slack = 1.5f / stage.PixelsPerUnit();
  EXPECT_GE(got.minX, box.min.x - slack) << c.name;
  EXPECT_LE(got.maxX, box.max.x + slack) << c.name;
  EXPECT_GE(got.minY, box.min.y - slack) << c.name;
  EXPECT_LE(got.maxY, box.max.y + slack) << c.name;
  EXPECT_GE(got.width(), c.minWidth) << c.name;
  EXPECT_LE(got.width(), c.maxWidth) << c.name;
  EXPECT_GE(got.height(), c.minHeight) << c.name;
  EXPECT_LE(got.height(), c.maxHeight) << c.name;
}

// The row's name becomes part of the test's name, so it has to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryKind, ThingDraws, ::testing::ValuesIn(kDraws),
                         [](const auto& p) { return std::string(p.param.name); });

// Each thing through its clip, six moments side by side on a street (saved for a look): every
// moment draws, except the empty last frame of a one-shot that ends in nothing.
TEST(ThrownThings, PlayThroughTheirClips) {
  using Place = std::function<void(Stage&, Vec2, float)>;
  struct Row {
    const char* name;
    Place make;
    float length, cell, y;
    // Set for one-shots that have vanished by their end: both explosions and the crumbling gate.
    bool lastEmpty;
  };
  const Row rows[] = {
      {"bird_fly",
       [](Stage& s, Vec2 at, float t) { s.Thing<BombBirdArt>(at, AddBombBirdStates, "Fly", t); },
       BombBirdArt::kFlyLength, 1.8f, 1.2f, false},
      {"bird_damaged",
       [](Stage& s, Vec2 at, float t) {
         s.Thing<BombBirdArt>(at, AddBombBirdStates, "Damaged", t);
       },
       BombBirdArt::kDamagedLength, 1.8f, 1.2f, false},
      {"bird_explosion",
       [](Stage& s, Vec2 at, float t) {
         s.Thing<BombBirdArt>(at, AddBombBirdStates, "Explosion", t);
       },
       BombBirdArt::kExplosionLength, 3.8f, 1.8f, true},
      {"bomb_fly",
       [](Stage& s, Vec2 at, float t) {
         s.Thing<FlyingBombArt>(at, AddFlyingBombStates, "Fly", t);
       },
       FlyingBombArt::kFlyLength, 1.4f, 1.0f, false},
      {"bomb_explosion",
       [](Stage& s, Vec2 at, float t) {
         s.Thing<FlyingBombArt>(at, AddFlyingBombStates, "Explosion", t);
       },
       FlyingBombArt::kExplosionLength, 2.8f, 1.4f, true},
      {"half_show",
       [](Stage& s, Vec2 at, float t) {
         // The left half draws to the left of its origin, so the origin is moved 0.6 to the right
         // to bring the picture nearer the middle of its cell.
         s.Thing<FyrdHalfArt>(at + Vec2{0.6f, 0}, AddFyrdHalfStates, "Show", t);
       },
       FyrdHalfArt::kShowLength, 2.6f, 0, false},
      {"gate_crumble",
       [](Stage& s, Vec2 at, float t) { s.Thing<GateArt>(at, AddGateStates, "GateDissappear", t); },
       GateArt::kCrumbleLength, 4.4f, 0, true},
      {"wave",
       [](Stage& s, Vec2 at, float t) { s.Thing<BossWaveArt>(at, AddBossWaveStates, "Fly", t); },
       BossWaveArt::kFlyLength, 3.6f, 1.0f, false},
      {"shark_rise",
       [](Stage& s, Vec2 at, float t) { s.Thing<SharkArt>(at, AddSharkStates, "Rise", t); },
       SharkArt::kRiseLength, 3.4f, 0, false},
      {"shark_swim",
       [](Stage& s, Vec2 at, float t) { s.Thing<SharkArt>(at, AddSharkStates, "Swim", t); },
       SharkArt::kSwimLength, 3.4f, 0, false},
      {"shark_cut",
       [](Stage& s, Vec2 at, float t) { s.Thing<SharkArt>(at, AddSharkStates, "Cut", t); },
       SharkArt::kCutLength, 4.2f, 0, false},
      {"shark_dive",
       [](Stage& s, Vec2 at, float t) { s.Thing<SharkArt>(at, AddSharkStates, "Dive", t); },
       SharkArt::kDiveLength, 3.6f, 0, false},
  };
  for (const Row& row : rows) {
    const float halfHeight = 6 * row.cell * 9 / 32;
    // Places the lower edge at -1.2, but never lets the view's centre drop below the thing itself.
    // For bomb_fly halfHeight is 2.3625, which gives a centre of 1.1625, just above its y of 1.0.
    const Vec2 centre{0, std::max(halfHeight - 1.2f, row.y)};
    const Color dusk = Color::Hex(0x4B3E72);
    Stage bare(centre, halfHeight, 3, dusk), shot(centre, halfHeight, 3, dusk);
    auto cellX = [&](int i) { return row.cell * (static_cast<float>(i) - 2.5f); };
    for (int i = 0; i < 6; ++i) {
      // Dividing by 5 puts the sixth moment exactly at the clip's full length, as the check for an
      // empty last frame needs. The kinds' sheets stop short of the end instead.
      row.make(shot, {cellX(i), row.y}, row.length * static_cast<float>(i) / 5);
    }
    bare.Render();
    shot.Render();
    shot.Save(std::string("sheet_") + row.name + ".png");
    for (int i = 0; i < 6; ++i) {
      const int changed = shot.Changed(bare, {cellX(i) - row.cell / 2, centre.y - halfHeight},
                                       {cellX(i) + row.cell / 2, centre.y + halfHeight});
      if (row.lastEmpty && i == 5) {
        // Not one pixel may differ. This also fails if the fifth moment reaches over into the last
        // cell, so `cell` has to be wide enough for the thing at its largest.
        EXPECT_EQ(changed, 0) << row.name << " is over";
      } else {
        EXPECT_GT(changed, 150) << row.name << " moment " << i;
      }
    }
  }
}

TEST(BombBird, ItsBodyColourChangesTheFeathersButNotTheBeak) {
  Stage black({0, 0}, 1.2f), red({0, 0}, 1.2f);
  black.Thing<BombBirdArt>({0, 0}, AddBombBirdStates, "Fly", 0.08f);
  // The colour is set once the component exists and before Render, so it has to be read when the
  // bird is drawn. The other bird keeps its default.
  red.Thing<BombBirdArt>({0, 0}, AddBombBirdStates, "Fly", 0.08f).bodyColor = Color::Hex(0xC0392B);
  black.Render();
  red.Render();
  black.Save("bird_black.png");
  red.Save("bird_red.png");
  const Rgb belly = red.At(red.Px(0.1f), red.Py(-0.2f));
  // The colour set has red 192 and green 57, a difference of 135. Asking for 60 leaves room for
  // shading on the belly.
  EXPECT_GT(belly.r, belly.g + 60) << "the red body";
  const Rgb dark = black.At(black.Px(0.1f), black.Py(-0.2f));
  EXPECT_LT(dark.r, 80);
  EXPECT_GT(red.Changed(black, {-0.5f, -0.5f}, {0.5f, 0.5f}), 3000);
  // The beak, out front along -x, keeps its orange.
  const float beakX = -BombBirdArt::kBodyRadius * 1.12f;
  // The distance must be exactly 0: both birds are drawn at the same moment and place, so even a
  // slight tint of the body colour on the beak would show.
  EXPECT_EQ(Distance(red.At(red.Px(beakX), red.Py(0)), black.At(black.Px(beakX), black.Py(0))), 0);
}

TEST(BombBird, FacesMinusXAndAHalfTurnMirrorsIt) {
  Stage plain({0, 0}, 1.2f), turned({0, 0}, 1.2f);
  plain.Thing<BombBirdArt>({0, 0}, AddBombBirdStates, "Fly", 0.05f);
  turned.Thing<BombBirdArt>({0, 0}, AddBombBirdStates, "Fly", 0.05f, true);
  plain.Render();
  turned.Render();
  auto [mirrored, total] = plain.MirrorMismatch(turned, 0);
  ASSERT_GT(total, 3000);
  EXPECT_LT(mirrored, total / 12);
  // The eye sits towards the front: -x unturned, +x turned.
  const Vec2 white{-BombBirdArt::kBodyRadius * 0.42f + 0.045f,
                   BombBirdArt::kBodyRadius * 0.3f + 0.04f};
  // The darkest channel decides, so white passes, while the magenta background, which has no
  // green, and the orange beak do not.
  auto bright = [](Rgb c) { return std::min({c.r, c.g, c.b}) > 200; };
  EXPECT_TRUE(bright(plain.At(plain.Px(white.x), plain.Py(white.y))));
  // The same spot on the other side must not be bright, or the check could not tell which way the
  // bird looks.
  EXPECT_FALSE(bright(plain.At(plain.Px(-white.x), plain.Py(white.y))));
  EXPECT_TRUE(bright(turned.At(turned.Px(-white.x), turned.Py(white.y))));
}

// ---- Projectiles point where they fly ----

TEST(Projectiles, TheDartPointsAlongMinusXAndTheArrowDownAndForward) {
  Stage dart({0, 0}, 1.0f);
  dart.Thing<EnemyShotArt>({0, 0}, AddEnemyShotStates, "Fly", 0.05f);
  dart.Render();
  EXPECT_TRUE(dart.Drawn(-0.37f, 0)) << "the needle in front";
  // Together with the line above this pins the tip of the needle between 0.37 and 0.5 in front of
  // the origin.
  EXPECT_FALSE(dart.Drawn(-0.5f, 0));
  Stage arrow({0, 0}, 1.2f);
  arrow.Thing<AstrelArrowArt>({0, 0}, AddAstrelArrowStates, "Fly", 0.05f);
  arrow.Render();
  arrow.Save("arrow_alone.png");
  EXPECT_TRUE(arrow.Drawn(-0.5f, -0.5f)) << "the head, down and forward";
  EXPECT_TRUE(arrow.Drawn(0.45f, 0.45f)) << "the fletching, up and behind";
  // The two corners off the diagonal must be empty; a picture that merely filled its whole square
  // would pass the checks for head and fletching.
  EXPECT_FALSE(arrow.Drawn(-0.5f, 0.5f));
  EXPECT_FALSE(arrow.Drawn(0.5f, -0.5f));
}

TEST(Projectiles, TheShurikenSpinsAndDiffersFromTheDart) {
  Stage dart({0, 0}, 1.0f), star0({0, 0}, 1.0f), star1({0, 0}, 1.0f);
  dart.Thing<EnemyShotArt>({0, 0}, AddEnemyShotStates, "Fly", 0.02f);
  star0.Thing<EnemyShotArt>({0, 0}, AddEnemyShotStates, "Fly", 0.02f).shuriken = true;
  star1.Thing<EnemyShotArt>({0, 0}, AddEnemyShotStates, "Fly", 0.05f).shuriken = true;
  for (Stage* s : {&dart, &star0, &star1}) s->Render();
  star0.Save("shuriken.png");
  // Either spot will do, as the blades turn with time. Both lie about 0.18 from the centre, one
  // straight up and the other at 45 degrees.
  EXPECT_TRUE(star0.Drawn(0, 0.18f) || star0.Drawn(0.13f, 0.13f));
  EXPECT_FALSE(dart.Drawn(0, 0.18f));
  // The two stars differ in nothing but their time, 0.02 s against 0.05 s, so any change between
  // them comes from the spin.
  EXPECT_GT(star1.Changed(star0, {-0.3f, -0.3f}, {0.3f, 0.3f}), 200) << "it turns";
}

TEST(FyrdHalves, StandOnEitherSideWithTheSplitEdgeTowardsTheMiddle) {
  Stage left({0, 1.4f}, 2), right({0, 1.4f}, 2);
  // `left` is true unless set otherwise, and 0.5 s is the end of the Show clip, when the half has
  // finished sliding in.
  left.Thing<FyrdHalfArt>({0, 0}, AddFyrdHalfStates, "Show", 0.5f);
  right.Thing<FyrdHalfArt>({0, 0}, AddFyrdHalfStates, "Show", 0.5f).left = false;
  left.Render();
  right.Render();
  const float cy = FyrdHalfArt::kCentreHeight, r = FyrdHalfArt::kRadius;
  EXPECT_TRUE(left.Drawn(-r * 0.8f, cy));
  EXPECT_FALSE(left.Drawn(r * 0.8f, cy));
  EXPECT_TRUE(right.Drawn(r * 0.8f, cy));
  EXPECT_FALSE(right.Drawn(-r * 0.8f, cy));
  // The right half has to be the left one mirrored, so that the two form a whole seal when they
  // stand side by side.
  auto [mismatch, total] = left.MirrorMismatch(right, 0);
  ASSERT_GT(total, 2000);
  EXPECT_LT(mismatch, total / 12);
  // Sliding in: at the start it stands further out and faint.
  Stage early({0, 1.4f}, 2);
  early.Thing<FyrdHalfArt>({0, 0}, AddFyrdHalfStates, "Show", 0);
  early.Render();
  // At the start the left half must reach further out by more than 0.6 of the slide; with a slide
  // of 0.5 that would be over 0.3.
  EXPECT_LT(early.Drawn().minX, left.Drawn().minX - FyrdHalfArt::kSlide * 0.6f);
}

TEST(Gate, StandsOnItsOriginWhileFallingAndIsGoneAfterCrumbling) {
  Stage fall({0, 1.6f}, 2.6f), gone({0, 1.6f}, 2.6f);
  fall.Thing<GateArt>({0, 0}, AddGateStates, "Fall", 0.05f);
  // A full second is twice the 0.5 s of the clip, so this looks at the held end of the crumbling
  // and not at its last visible moment.
  gone.Thing<GateArt>({0, 0}, AddGateStates, "GateDissappear", 1.0f);
  fall.Render();
  gone.Render();
  EXPECT_TRUE(fall.Drawn(0, 0.05f)) << "its bottom edge on the origin";
  // With the check above this places the lower edge within 0.15 below the origin, so a falling
  // gate can be put on the ground by its position alone.
  EXPECT_FALSE(fall.Drawn(0, -0.15f));
  EXPECT_TRUE(fall.Drawn(0, GateArt::kHeight - 0.1f));
  EXPECT_TRUE(fall.Drawn(-GateArt::kWidth / 2 + 0.05f, 1));
  EXPECT_FALSE(fall.Drawn(-GateArt::kWidth / 2 - 0.25f, 1));
  EXPECT_EQ(gone.Drawn().count, 0);
}

TEST(GateImpact, PlaysOnTheEffectLayerWithItsLongestPartFirstAndSpreadsBothWays) {
  Runtime rt;
  GameObject& impact = rt.Instantiate(GateImpact(), {0, 0, 0});
  auto parts = impact.GetComponents<ParticleSystem>();
  ASSERT_GE(parts.size(), 3u);
  for (ParticleSystem* p : parts) {
    EXPECT_EQ(p->sortingLayerName, "Effect");
    // The first part has to last longest, because its lifetime is taken as that of the whole
    // impact.
    EXPECT_LE(p->startLifetime, parts.front()->startLifetime);
  }
  EXPECT_FLOAT_EQ(parts.front()->startLifetime, kGateImpactLifetime);
  rt.Step(1);
  int leftward = 0, rightward = 0;
  for (ParticleSystem* part : parts) {
    for (const ParticleSystem::Particle& p : part->ParticlesAt(0.1f)) {
      // Counts the parts with a circle shape and leaves the others out, as it is these that have
      // to fly to both sides.
      if (!p.alive || part->shape != ParticleSystem::Shape::kCircle) continue;
      // Slow particles count for neither side: a velocity of -0.5 adds nothing, while -3 counts as
      // leftward.
      leftward += p.velocity.x < -1;
      rightward += p.velocity.x > 1;
    }
  }
  EXPECT_GE(leftward, 5);
  EXPECT_GE(rightward, 5);
  for (ParticleSystem* part : parts) {
    // At the end of the longest part nothing may be alive, in the shorter parts either, so the
    // object can be removed then without cutting anything off.
    for (const ParticleSystem::Particle& p : part->ParticlesAt(kGateImpactLifetime)) {
      EXPECT_FALSE(p.alive);
    }
  }
}

TEST(GateImpact, ShowsOnTheGround) {
  Stage stage({0, 1}, 2.5f);
  stage.rt.Instantiate(GateImpact(), {0, 0, 0});
  // Lets the impact run for twelve frames before it is drawn, so it has spread wide enough to
  // measure.
  stage.rt.Step(12);
  stage.Render();
  stage.Save("gate_impact.png");
  const Stage::Coverage c = stage.Drawn();
  EXPECT_GT(c.count, 3000);
  EXPECT_GT(c.width(), 2.0f);
  EXPECT_LT(c.minY, 0.3f);
}

// ---- Boss interface ----

TEST(BossInterface, TheTimerBarHasAFillAnchoredAtItsLeftEdge) {
  Runtime rt;
  GameObject& root = rt.CreateObject("canvas");
  root.AddComponent<Canvas>();
  root.AddComponent<RectTransform>();
  GameObject* fill = nullptr;
  GameObject& bar =
      UiStyle::BossTimerBar(rt, root.transform(), {0.5f, 1}, {0, -60}, {520, 40}, &fill);
  ASSERT_NE(fill, nullptr);
  EXPECT_EQ(&fill->transform().parent()->gameObject(), &bar);
  EXPECT_EQ(fill->name(), "Fill");
  // With its pivot on the left edge, a fill scaled in x keeps that edge in place and shrinks from
  // the right.
  EXPECT_FLOAT_EQ(fill->GetComponent<RectTransform>()->pivot.x, 0);
  ASSERT_NE(fill->GetComponent<Image>(), nullptr);
  EXPECT_TRUE(fill->GetComponent<Image>()->sprite);
  EXPECT_TRUE(bar.GetComponent<Image>()->sprite);
}

TEST(BossInterface, TimerDrainsToTheLeftAndSlotsFrameTheirArrows) {
  Stage stage({0, 0}, 5, -1, Color::Hex(0x2B2540));
  GameObject& root = stage.rt.CreateObject("canvas");
  root.AddComponent<Canvas>();
  root.AddComponent<RectTransform>();
  GameObject* full = nullptr;
  GameObject* half = nullptr;
  UiStyle::BossTimerBar(stage.rt, root.transform(), {0.5f, 1}, {0, -80}, {600, 44}, &full);
  UiStyle::BossTimerBar(stage.rt, root.transform(), {0.5f, 1}, {0, -160}, {600, 44}, &half);
  // Drains the bar by scale: the fill drops from 600 to about 300 wide and, with its pivot on the
  // left, keeps the left half.
  half->transform().SetLocalScale({0.5f, 1, 1});
  const Sprite icons[] = {ArrowIcon(false), ArrowIcon(true), CorrectIcon(), WrongIcon()};
  for (int i = 0; i < 4; ++i) {
    Image* icon = nullptr;
    GameObject& slot = UiStyle::ArrowSlotWidget(stage.rt, root.transform(), {0.5f, 0.5f},
                                                {-270 + 180.0f * i, -40}, 140, &icon);
    // The first slot gets the other version of the frame, so both versions have to pass the checks
    // on rim and symbol below.
    if (i == 0) slot.GetComponent<Image>()->sprite = UiStyle::ArrowSlot(140, true);
    ASSERT_NE(icon, nullptr);
    icon->sprite = icons[i];
  }
  stage.Render();
  stage.Save("boss_interface.png");
  // Both bars show gold near their left ends; the halved one shows only trough on its right.
  auto goldOrRed = [&](int x, int y) {
    // Gold and red both have a strong red and little blue, whereas the dark background (red 43)
    // fails the first condition.
    const Rgb c = stage.At(x, y);
    return c.r > 180 && c.b < 120;
  };
  // The 600 wide bar is centred on x = 640 and runs from 340 to 940. This looks at x = 910, near
  // its right end, and half way down its height of 44.
  EXPECT_TRUE(goldOrRed(640 + 300 - 30, 80 + 22));
  // The halved fill ends near x = 640, so it must still show at 520, and the next line expects
  // none at 910.
  EXPECT_TRUE(goldOrRed(640 - 120, 160 + 22));
  EXPECT_FALSE(goldOrRed(640 + 300 - 30, 160 + 22));
  // Each slot shows its frame and a light symbol in its middle.
  for (int i = 0; i < 4; ++i) {
    // The canvas counts y upwards and pixels count it downwards, so an offset of -40 from the
    // middle becomes 360 + 40. The slots are centred at x = 370, 550, 730 and 910.
    const int cx = 640 - 270 + 180 * i, cy = 360 + 40;
    int light = 0;
    for (int y = cy - 30; y <= cy + 30; ++y) {
      for (int x = cx - 30; x <= cx + 30; ++x)
        light += std::min(stage.At(x, y).r, stage.At(x, y).g) > 170;
    }
    EXPECT_GT(light, 150) << "slot " << i;
    // A slot is 140 wide, so 67 left of its middle is 3 pixels inside its edge, where the rim is.
    EXPECT_LT(stage.At(cx - 67, cy).r + stage.At(cx - 67, cy).g, 120) << "the dark rim";
  }
}

}  // namespace
}  // namespace dash::game::art
