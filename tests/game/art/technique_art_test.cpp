// The technique pictures: their controllers, where they draw, mirroring, the technique
// movements and the button glyphs. Shots are rendered offscreen with the software renderer
// (and saved under the temp folder's dashblade-art/techniques for a look).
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
#include "game/art/dash_swirl_art.h"
#include "game/art/energy_beam_art.h"
#include "game/art/fighter_controllers.h"
#include "game/art/fighter_rig.h"
#include "game/art/figure_skeleton.h"
#include "game/art/fire_bomb_art.h"
#include "game/art/ground_blast_art.h"
#include "game/art/guardian_art.h"
#include "game/art/shell_guard_art.h"
#include "game/art/slow_time_aura_art.h"
#include "game/art/street_theme.h"
#include "game/art/technique_icons.h"
#include "game/art/teleport_flash.h"
#include "game/art/ui_icons.h"
#include "game/art/ui_style.h"
#include "game/art/wind_blade_art.h"
#include "tests/support/pixel_stage.h"

namespace dash::game::art {
namespace {

using test::IsMagenta;
using test::kMagenta;
using test::Rgb;

// Saving a picture goes through here each time, so the folder appears on first use. An existing
// folder is not an error for create_directories, but one that cannot be made throws and fails the
// test that was saving.
std::filesystem::path ShotDir() {
  auto dir = std::filesystem::temp_directory_path() / "dashblade-art" / "techniques";
  std::filesystem::create_directories(dir);
  return dir;
}

// The shared pixel stage, framed for these pictures; shots are saved under ShotDir().
class Stage : public test::PixelStage {
 public:
  // The defaults, no street and a plain magenta background, are what the tests that call Drawn()
  // rely on. Tests on a street either only save the picture or compare it with a second stage.
  explicit Stage(Vec2 centre = {0, 2}, float halfHeight = 5, int street = -1,
                 Color background = Color::Hex(kMagenta))
      : PixelStage(centre, halfHeight, street, background) {}

  // An object with `Art` and an Animator on `addStates`, in `state` for `seconds`.
  template <class Art>
  Art& Technique(Vec2 at, void (*addStates)(AnimatorController&), const char* state, float seconds,
                 bool turned = false) {
    GameObject& o = rt.CreateObject("technique");
    o.transform().SetPosition({at.x, at.y, 0});
    // Half a turn about y makes the object's own +x point to world -x, which is how a technique
    // faces left.
    if (turned) o.transform().SetEulerAngles({0, 180, 0});
    AnimatorController c;
    addStates(c);
    // The controller is moved into shared form here, so `c` must not be used after this line. All
    // states have to be added before it.
    auto& anim = o.AddComponent<Animator>(std::move(c).Share());
    anim.Play(state);
    anim.playback().Advance(0);
    anim.playback().Advance(seconds);
    // The picture goes on last, when the object already has an Animator playing the wanted state.
    // Callers get the component itself, so they can still set fields such as the beam's length
    // before Render().
    return o.AddComponent<Art>();
  }
  // A fighter of roster look `look` showing `motion` at progress u of a one-second clip.
  FighterRig& Fighter(Vec2 at, int look, Motion motion, float u, bool turned = false) {
    GameObject& o = rt.CreateObject("fighter");
    o.transform().SetPosition({at.x, at.y, 0});
    if (turned) o.transform().SetEulerAngles({0, 180, 0});
    AnimatorController c;
    // With a clip of exactly one second, seconds and progress are the same number: advancing by
    // 0.25 shows the motion a quarter of the way through. A different length here would shift
    // every pose the callers ask for.
    c.State("Technique", 1);
    auto& anim = o.AddComponent<Animator>(std::move(c).Share());
    anim.playback().Advance(0);
    anim.playback().Advance(u);
    FighterRig& rig = MakeFighterRig(o, FighterLook::Preset(look));
    // Ties the made-up state name "Technique" to the motion under test. The name has to match the
    // state added above.
    rig.SetMotion("Technique", motion);
    return rig;
  }
  void Save(const std::string& name) { SaveAs(ShotDir() / name); }
};

// ---- Controllers ----

struct StateCase {
  // A plain function pointer, so the controllers' own Add...States functions fit directly, and so
  // does a lambda without captures.
  void (*add)(AnimatorController&);
  const char* state;
  float length;
  bool loop;
};

// Looping clips are compared with the length constant of their picture class, one-shots with a
// number written out here. Changing a one-shot's length therefore needs a change in this table
// too.
const StateCase kStates[] = {
    {AddWindBladeStates, "Fly", WindBladeArt::kFlyLength, true},
    {AddFireBombStates, "Fly", FireBombArt::kFlyLength, true},
    {AddFireBombStates, "Explosion", 0.6f, false},
    {AddBeamStates, "Beam", EnergyBeamArt::kBeamLength, true},
    {AddDashSwirlStates, "Swirl", 0.4f, false},
    {AddGroundBlastStates, "Blast", 0.5f, false},
    {AddSlowTimeAuraStates, "Aura", SlowTimeAuraArt::kAuraLength, true},
};

TEST(TechniqueControllers, HaveTheirStatesLengthsAndLoopsAndNoEvents) {
  for (const StateCase& c : kStates) {
    AnimatorController controller;
    c.add(controller);
    int i = controller.FindState(c.state);
    // FindState answers with a negative number for an unknown name. The test has to stop here
    // then, because the index is cast to size_t just below and would become huge.
    ASSERT_GE(i, 0) << c.state;
    const AnimationClip& clip = controller.states[static_cast<size_t>(i)].clip;
    EXPECT_FLOAT_EQ(clip.length, c.length) << c.state;
    EXPECT_EQ(clip.loop, c.loop) << c.state;
    EXPECT_TRUE(clip.events.empty()) << c.state << ": the game adds the events";
    // Holds for each row, also for "Explosion", which is not the first state of its controller:
    // the first state added to an empty controller is the one it starts in.
    EXPECT_EQ(controller.states.front().name, controller.defaultState) << c.state;
    EXPECT_TRUE(controller.Validate().empty()) << c.state;
  }
}

TEST(TechniqueControllers, AddedToAControllerWithAStateKeepItsDefault) {
  AnimatorController c;
  c.State("Idle", 1).Loop();
  // The default is set before the technique states are added, so this shows that the Add functions
  // leave an existing default alone. An object can thus have its own resting state and gain
  // technique states afterwards.
  c.Default("Idle");
  AddFireBombStates(c);
  AddBeamStates(c);
  EXPECT_EQ(c.defaultState, "Idle");
  EXPECT_GE(c.FindState("Explosion"), 0);
  EXPECT_GE(c.FindState("Beam"), 0);
}

// LookFor turns a state name into the number of a look, with -1 for a name the picture does not
// know. The bomb has two looks, 0 in flight and 1 exploding, and the match is case-sensitive, as
// "explosion" shows.
TEST(TechniqueArt, EachKindKnowsItsStatesOnly) {
  WindBladeArt blade;
  FireBombArt bomb;
  EnergyBeamArt beam;
  EXPECT_EQ(blade.LookFor("Fly"), 0);
  EXPECT_EQ(blade.LookFor("Explosion"), -1);
  EXPECT_EQ(bomb.LookFor("Fly"), 0);
  EXPECT_EQ(bomb.LookFor("Explosion"), 1);
  EXPECT_EQ(bomb.LookFor("explosion"), -1);
  EXPECT_EQ(beam.LookFor("Beam"), 0);
  EXPECT_EQ(DashSwirlArt().LookFor("Swirl"), 0);
  EXPECT_EQ(GroundBlastArt().LookFor("Blast"), 0);
  EXPECT_EQ(SlowTimeAuraArt().LookFor("Aura"), 0);
  EXPECT_EQ(SlowTimeAuraArt().LookFor("Swirl"), -1);
}

// ---- Where they draw ----

// One technique object alone at `at` in a state at a time: what it must cover, and the box it
// must stay inside (its own Bounds, so leaving the screen is judged on what is drawn).
struct DrawCase {
  const char* name;
  // Returns the renderer it made, which belongs to the stage's runtime, so the reference may be
  // used only while that stage exists.
  std::function<Renderer&(Stage&, Vec2 at)> make;
  // Limits in world units on what is really drawn, not on the renderer's Bounds.
  float minWidth, maxWidth, minHeight, maxHeight;
};

template <class Art>
std::function<Renderer&(Stage&, Vec2)> Make(void (*add)(AnimatorController&), const char* state,
                                            float seconds) {
  // Everything is captured by value because the function runs long after Make() has returned.
  // `state` is copied only as a pointer, which is fine for the string literals in the table below
  // but would not be for a temporary string.
  return [=](Stage& s, Vec2 at) -> Renderer& { return s.Technique<Art>(at, add, state, seconds); };
}

// The ranges follow each picture's growth. The explosion may be as small as 1.5 wide at 0.05 s,
// must reach 2.6 at 0.25 s, and may be down to 1.0 high at 0.45 s as it dies away. The blade and
// the aura keep one range for both of their moments, since they must not change size while they
// loop.
const DrawCase kDraws[] = {
    {"blade_fly_0", Make<WindBladeArt>(AddWindBladeStates, "Fly", 0), 1.0f, 1.3f, 0.45f, 0.7f},
    {"blade_fly_1", Make<WindBladeArt>(AddWindBladeStates, "Fly", 0.17f), 1.0f, 1.3f, 0.45f, 0.7f},
    {"bomb_fly", Make<FireBombArt>(AddFireBombStates, "Fly", 0.1f), 0.9f, 1.5f, 0.6f, 1.2f},
    {"bomb_explosion_early", Make<FireBombArt>(AddFireBombStates, "Explosion", 0.05f), 1.5f, 3.3f,
     1.5f, 3.3f},
    {"bomb_explosion_peak", Make<FireBombArt>(AddFireBombStates, "Explosion", 0.25f), 2.6f, 3.4f,
     2.4f, 3.6f},
    {"bomb_explosion_late", Make<FireBombArt>(AddFireBombStates, "Explosion", 0.45f), 1.5f, 3.4f,
     1.0f, 3.6f},
    {"swirl_early", Make<DashSwirlArt>(AddDashSwirlStates, "Swirl", 0.1f), 1.2f, 2.2f, 0.8f, 2.4f},
    {"swirl_mid", Make<DashSwirlArt>(AddDashSwirlStates, "Swirl", 0.22f), 1.4f, 2.5f, 1.6f, 2.5f},
    {"blast_early", Make<GroundBlastArt>(AddGroundBlastStates, "Blast", 0.05f), 1.2f, 3.2f, 0.1f,
     1.4f},
    {"blast_mid", Make<GroundBlastArt>(AddGroundBlastStates, "Blast", 0.2f), 2.4f, 3.2f, 0.4f,
     1.4f},
    {"aura_0", Make<SlowTimeAuraArt>(AddSlowTimeAuraStates, "Aura", 0), 2.2f, 2.7f, 2.2f, 2.7f},
    {"aura_1", Make<SlowTimeAuraArt>(AddSlowTimeAuraStates, "Aura", 0.7f), 2.2f, 2.7f, 2.2f, 2.7f},
};

class TechniqueDraws : public ::testing::TestWithParam<DrawCase> {};

// Measures on a plain stage and takes the picture on a street. Only the plain one is judged, as
// the street would count as drawn pixels around the technique.
TEST_P(TechniqueDraws, ItsSizeAndInsideItsBounds) {
  const DrawCase& c = GetParam();
  Stage stage({0, 1}, 2.5f);
  Renderer& r = c.make(stage, {0, 0.5f});
  stage.Render();
  Stage::Coverage got = stage.Drawn();
  Stage street({0, 1}, 1.8f, 4);
  c.make(street, {0, 0.5f});
  street.Render();
  street.Save(std::string(c.name) + ".png");
  WorldBounds box;
  // Asked of the object on the plain stage, the same one `got` was measured from. The test ends
  // here if the renderer has no bounds, since `box` would hold nothing to compare with.
  ASSERT_TRUE(r.Bounds(box));
  // A pixel and a half in world units, because edges are rounded to whole pixels. With 720 rows
  // over a view 5 units high, a unit is 144 pixels and the slack about 0.01.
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

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores, or gtest refuses the suite.
INSTANTIATE_TEST_SUITE_P(EveryKind, TechniqueDraws, ::testing::ValuesIn(kDraws),
                         [](const auto& p) { return std::string(p.param.name); });

// Each kind through its clip on a street, six moments side by side (saved for a look), over the
// fighter move it goes with: every moment draws in its own cell, except a one-shot's last.
TEST(TechniqueArt, PlaysThroughItsClipOnAStreet) {
  using Place = std::function<void(Stage&, Vec2, float)>;
  struct Row {
    const char* name;
    // `backdrop` may be left as an empty function, which tests false below and means the technique
    // is shown alone.
    Place make, backdrop;
    float length, cell, y;
    // True for one-shots: at the full length of the clip nothing may be left on screen. Looping
    // clips must still draw at that moment.
    bool lastEmpty;
  };
  const Row rows[] = {
      {"blade",
       [](Stage& s, Vec2 at, float t) {
         s.Technique<WindBladeArt>(at, AddWindBladeStates, "Fly", t);
       },
       {},
       WindBladeArt::kFlyLength,
       1.6f,
       1.2f,
       false},
      {"bomb_fly",
       [](Stage& s, Vec2 at, float t) {
         s.Technique<FireBombArt>(at, AddFireBombStates, "Fly", t);
       },
       {},
       FireBombArt::kFlyLength,
       1.6f,
       1.2f,
       false},
      {"bomb_explosion",
       [](Stage& s, Vec2 at, float t) {
         s.Technique<FireBombArt>(at, AddFireBombStates, "Explosion", t);
       },
       {},
       FireBombArt::kExplosionLength,
       3.4f,
       1.6f,
       true},
      {"swirl",
       [](Stage& s, Vec2 at, float t) {
         s.Technique<DashSwirlArt>(at, AddDashSwirlStates, "Swirl", t);
       },
       [](Stage& s, Vec2 at, float t) { s.Fighter(at, 0, Motion::kSpinStrike, 0.25f + t); },
       DashSwirlArt::kSwirlLength, 2.6f, 0, true},
      {"blast",
       [](Stage& s, Vec2 at, float t) {
         s.Technique<GroundBlastArt>(at, AddGroundBlastStates, "Blast", t);
       },
       [](Stage& s, Vec2 at, float t) { s.Fighter(at, 2, Motion::kJumpOut, 0.4f + t); },
       GroundBlastArt::kBlastLength, 3.2f, 0, true},
      {"aura",
       [](Stage& s, Vec2 at, float t) {
         s.Technique<SlowTimeAuraArt>(at, AddSlowTimeAuraStates, "Aura", t);
       },
       [](Stage& s, Vec2 at, float t) { s.Fighter(at, 5, Motion::kIdle, t); },
       SlowTimeAuraArt::kAuraLength, 2.8f, 0, false},
  };
  for (const Row& row : rows) {
    // Fits six cells exactly across a 16:9 view. The width is 2 * halfHeight * 16 / 9, so
    // halfHeight is 6 * cell * 9 / 32: a cell of 1.6 gives 2.7, and a view 9.6 wide.
    const float halfHeight = 6 * row.cell * 9 / 32;
    // Puts the bottom of the view 1.2 below the ground, unless that would leave the centre lower
    // than the row itself. For the blade it is max(2.7 - 1.2, 1.2) = 1.5.
    const Vec2 centre{0, std::max(halfHeight - 1.2f, row.y)};
    const Color dusk = Color::Hex(0x4B3E72);
    Stage bare(centre, halfHeight, 0, dusk), shot(centre, halfHeight, 0, dusk);
    // Centres of the cells, even about x = 0: for a cell of 1.6 they run -4, -2.4, -0.8, 0.8, 2.4
    // and 4.
    auto cellX = [&](int i) { return row.cell * (static_cast<float>(i) - 2.5f); };
    for (int i = 0; i < 6; ++i) {
      const Vec2 at{cellX(i), row.y};
      // Divided by 5, not 6, so that the first moment is the very start and the last one exactly
      // the end of the clip.
      const float t = row.length * static_cast<float>(i) / 5;
      if (row.backdrop) {
        // The fighter goes into both stages in the same pose, so it cancels out in the comparison
        // and only the technique counts as a change.
        row.backdrop(bare, at, t);
        row.backdrop(shot, at, t);
      }
      row.make(shot, at, t);
    }
    bare.Render();
    shot.Render();
    shot.Save(std::string("sheet_") + row.name + ".png");
    for (int i = 0; i < 6; ++i) {
      int changed = 0;
      // Walks every second pixel of the cell in both directions, starting just inside its left
      // edge and stopping before the right one, so that neighbours do not share a column.
      for (int x = shot.Px(cellX(i) - row.cell / 2) + 1; x < shot.Px(cellX(i) + row.cell / 2);
           x += 2) {
        for (int y = 0; y < 720; y += 2) {
          Rgb a = shot.At(x, y), b = bare.At(x, y);
          // Adds one for each sampled pixel whose three channels together differ by more than 24,
          // so tiny differences in shade are ignored.
          changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24;
        }
      }
      if (row.lastEmpty && i == 5) {
        // Zero also means that the cell before has not spilled over into this one.
        EXPECT_EQ(changed, 0) << row.name << " is over";
      } else {
        EXPECT_GT(changed, 150) << row.name << " moment " << i;
      }
    }
  }
}

TEST(TechniqueArt, WithoutAnAnimatorOrInAnotherStateItShowsItsFirstLook) {
  Stage bare({0, 1}, 2.5f), other({0, 1}, 2.5f);
  // No Animator at all on this one, so the picture has no state to read and must fall back by
  // itself.
  bare.rt.CreateObject("bomb").AddComponent<FireBombArt>();
  // This one has an Animator, but it stands in "Idle", a state the bomb does not know. LookFor's
  // -1 must not reach the drawing as a look; look 0 is shown in its place.
  FireBombArt& bomb = other.Technique<FireBombArt>(
      {0, 0},
      [](AnimatorController& c) {
        c.State("Idle", 1);
        AddFireBombStates(c);
      },
      "Idle", 0.5f);
  EXPECT_EQ(bomb.CurrentMoment().look, 0);
  bare.Render();
  other.Render();
  Stage::Coverage a = bare.Drawn(), b = other.Drawn();
  EXPECT_GT(a.count, 1000);
  // The limit of 1.6 tells the two looks apart: the ball is at most 1.5 wide in the table of
  // sizes, while the explosion at its peak is at least 2.6.
  EXPECT_LT(a.width(), 1.6f) << "the ball in flight, not the explosion";
  EXPECT_GT(b.count, 1000);
  EXPECT_LT(b.width(), 1.6f);
}

// ---- The beam ----

TEST(EnergyBeam, ReachesItsLengthAlongPlusXAndIsAboutHalfAUnitThick) {
  for (float length : {2.5f, 7.0f}) {
    Stage stage({4, 0}, 5);
    EnergyBeamArt& beam = stage.Technique<EnergyBeamArt>({0, 0}, AddBeamStates, "Beam", 0.5f);
    // Set after the Animator has been advanced and before Render(), so the length is read when the
    // beam is drawn, not fixed when the component is added.
    beam.length = length;
    stage.Render();
    // Ten times the length keeps the half without a dot in the file name: 2.5 becomes beam_25 and
    // 7 becomes beam_70.
    stage.Save("beam_" + std::to_string(static_cast<int>(length * 10)) + ".png");
    // One point near the hands, one halfway and one just short of the tip. At each, the beam must
    // cover 0.2 to either side of its axis and stop before 0.62, so it is between 0.4 and 1.24
    // thick.
    for (float x : {0.5f, length * 0.5f, length - 0.3f}) {
      EXPECT_TRUE(stage.Drawn(x, 0)) << length << " at " << x;
      EXPECT_TRUE(stage.Drawn(x, 0.2f)) << length << " at " << x;
      EXPECT_TRUE(stage.Drawn(x, -0.2f)) << length << " at " << x;
      EXPECT_FALSE(stage.Drawn(x, 0.62f)) << length << " at " << x;
      EXPECT_FALSE(stage.Drawn(x, -0.62f)) << length << " at " << x;
    }
    // The glow at either end may stick out a little, but not as far as 0.9.
    EXPECT_FALSE(stage.Drawn(length + 0.9f, 0)) << length;
    EXPECT_FALSE(stage.Drawn(-0.9f, 0)) << length;
    WorldBounds box;
    ASSERT_TRUE(beam.Bounds(box));
    // The bounds have to take in the tip beyond the nominal length, yet follow the length closely.
    // A fixed box large enough for the 7-unit beam would fail for the one of 2.5.
    EXPECT_GT(box.max.x, length);
    EXPECT_LT(box.max.x, length + 1.2f);
  }
}

TEST(EnergyBeam, ShootsOutWhenTheStateBegins) {
  Stage early({4, 0}, 5), later({4, 0}, 5);
  // At 0.03 s a beam of 6 has left the hands but not reached 4.5; at 0.3 s it has. Both are the
  // same beam otherwise, so only the time in the state makes the difference.
  early.Technique<EnergyBeamArt>({0, 0}, AddBeamStates, "Beam", 0.03f).length = 6;
  later.Technique<EnergyBeamArt>({0, 0}, AddBeamStates, "Beam", 0.3f).length = 6;
  early.Render();
  later.Render();
  EXPECT_TRUE(early.Drawn(0.5f, 0));
  EXPECT_FALSE(early.Drawn(4.5f, 0));
  EXPECT_TRUE(later.Drawn(4.5f, 0)) << "full length once grown, through later passes";
}

TEST(EnergyBeam, BadLengthsDrawNoBeamBody) {
  // NaN is tried beside a negative number because every ordered comparison with it is false, so a
  // check such as `length < 0` alone would let it through.
  for (float length : {-3.0f, std::nanf("")}) {
    Stage stage({4, 0}, 5);
    stage.Technique<EnergyBeamArt>({0, 0}, AddBeamStates, "Beam", 0.5f).length = length;
    stage.Render();
    EXPECT_TRUE(stage.Drawn(0, 0)) << "the flare at the hands still shows";
    EXPECT_FALSE(stage.Drawn(1.5f, 0)) << length;
  }
}

TEST(EnergyBeam, TheBlastIsTheFullBeamAtOnceAndThicker) {
  Stage beam({4, 0}, 5), blast({4, 0}, 5);
  beam.Technique<EnergyBeamArt>({0, 0}, AddBeamStates, "Beam", 0.5f).length = 6;
  // The beam's object adds the blast after the beam.
  auto addBlast = +[](AnimatorController& c) {
    // The beam's states go in first and the blast after them, so "Beam" stays the controller's
    // first state and its default.
    AddBeamStates(c);
    c.State("BeamBlast", 0.35f);
  };
  // Taken at 0.02 s, earlier than the moment at which the plain beam is still seen growing.
  // Covering 5.5 of 6 units this soon shows that the blast skips the growth.
  blast.Technique<EnergyBeamArt>({0, 0}, addBlast, "BeamBlast", 0.02f).length = 6;
  beam.Render();
  blast.Render();
  EXPECT_TRUE(blast.Drawn(5.5f, 0)) << "no growing: the blast is the grown beam";
  // A height of 0.45 lies between the two thicknesses: above the plain beam and still inside the
  // blast.
  EXPECT_FALSE(beam.Drawn(3, 0.45f));
  EXPECT_TRUE(blast.Drawn(3, 0.45f));
}

// The guards and guardians: drawn in their clip, nothing in between.
TEST(GuardArt, TheGuardianStandsMidClipAndTheDomeShowsOnlyWhileItGuards) {
  // This view is moved to the right and up, to take in a standing figure and what it holds in
  // front of it.
  Stage guardian({1, 1.5f}, 4);
  guardian.Technique<GuardianArt>({0, 0}, AddGuardianStates, "Guardian", 0.7f);
  guardian.Render();
  EXPECT_TRUE(guardian.Drawn(0, 1.5f)) << "the warrior's body";
  EXPECT_TRUE(guardian.Drawn(0.04f, 2.35f)) << "its head";

  Stage guarding({0, 1}, 3), resting({0, 1}, 3);
  guarding.Technique<ShellGuardArt>({0, 0}, AddShellGuardStates, "TessikDef", 0.1f);
  resting.Technique<ShellGuardArt>({0, 0}, AddShellGuardStates, "Hide", 0.5f);
  guarding.Render();
  resting.Render();
  // A point 0.03 inside the dome's right edge, at the height of its centre, so a dome of the wrong
  // radius or in the wrong place would miss it.
  EXPECT_TRUE(guarding.Drawn(ShellGuardArt::kRadius - 0.03f, ShellGuardArt::kCentreHeight));
  EXPECT_FALSE(resting.Drawn(ShellGuardArt::kRadius - 0.03f, ShellGuardArt::kCentreHeight));
  // The middle is checked as well as the rim, so that in "Hide" neither the outline nor a filling
  // is left behind.
  EXPECT_FALSE(resting.Drawn(0, ShellGuardArt::kCentreHeight));
}

// ---- Mirroring ----

struct MirrorCase {
  const char* name;
  std::function<void(Stage&, bool turned)> make;
};

// The beam is 3 long while the view reaches only 1.6 * 16 / 9, about 2.84, to each side. Its tip
// is cut off, but equally in both directions, so the comparison still holds.
const MirrorCase kMirrors[] = {
    {"blade",
     [](Stage& s, bool t) {
       s.Technique<WindBladeArt>({0, 0}, AddWindBladeStates, "Fly", 0.11f, t);
     }},
    {"bomb",
     [](Stage& s, bool t) {
       s.Technique<FireBombArt>({0, 0}, AddFireBombStates, "Fly", 0.05f, t);
     }},
    {"beam",
     [](Stage& s, bool t) {
       s.Technique<EnergyBeamArt>({0, 0}, AddBeamStates, "Beam", 0.4f, t).length = 3;
     }},
    {"swirl",
     [](Stage& s, bool t) {
       s.Technique<DashSwirlArt>({0, -1}, AddDashSwirlStates, "Swirl", 0.15f, t);
     }},
};

// Turned half round, each draws the mirror image of itself unturned; the pictures are lopsided
// enough that an unmirrored one would not pass.
TEST(TechniqueArt, AHalfTurnMirrorsIt) {
  for (const MirrorCase& c : kMirrors) {
    Stage plain({0, 0}, 1.6f), turned({0, 0}, 1.6f);
    c.make(plain, false);
    c.make(turned, true);
    plain.Render();
    turned.Render();
    auto [mirrored, total] = plain.MirrorMismatch(turned, 0);
    // Comparing the plain picture with its own mirror image gives the mismatch that would be found
    // if turning had no effect.
    const int unmirrored = plain.MirrorMismatch(plain, 0).first;
    // Guards the two ratios below: with next to nothing drawn they would say nothing. For a total
    // of 1200, the turned picture must differ in fewer than 100 pixels and the unmirrored one in
    // more than 200.
    ASSERT_GT(total, 500) << c.name;
    // Edges may fall a pixel apart either way.
    EXPECT_LT(mirrored, total / 12) << c.name;
    EXPECT_GT(unmirrored, total / 6) << c.name << " is too symmetric to tell";
  }
}

// ---- The slow-time aura and tint ----

TEST(SlowTime, AuraRingsTheBodyAndLeavesItsMiddleClear) {
  Stage stage({0, 1}, 2.5f);
  stage.Technique<SlowTimeAuraArt>({0, 0}, AddSlowTimeAuraStates, "Aura", 0.3f);
  stage.Render();
  const float cy = SlowTimeAuraArt::kCentreHeight, r = SlowTimeAuraArt::kRadius;
  // Thirteen points, half a radian apart, on a circle at 92% of the radius. A gap in the ring at
  // one of them fails with its angle in the message.
  for (float a = 0; a < 6.28f; a += 0.5f) {
    EXPECT_TRUE(stage.Drawn(r * 0.92f * std::cos(a), cy + r * 0.92f * std::sin(a))) << a;
  }
  Rgb middle = stage.At(stage.Px(0), stage.Py(cy));
  // The stage's background is magenta, so high red with almost no green means it still shows
  // through in the middle.
  EXPECT_GT(middle.r, 200);
  EXPECT_LT(middle.g, 40) << "only a faint haze over the fighter";
}

TEST(SlowTime, TintCoversTheScreenClearInTheMiddleDarkAtTheEdges) {
  Sprite tint = SlowTimeTint();
  // Stops before the sprite is dereferenced if there is none or it has no shapes.
  ASSERT_TRUE(tint && !tint->Empty());
  // The tint is a mesh of 16 by 9 units about its own centre, so whoever shows it can scale it to
  // a view of that shape.
  const MeshBounds& b = tint->Bounds();
  EXPECT_FLOAT_EQ(b.min_x, -8);
  EXPECT_FLOAT_EQ(b.max_x, 8);
  EXPECT_FLOAT_EQ(b.min_y, -4.5f);
  EXPECT_FLOAT_EQ(b.max_y, 4.5f);
  // Both start at the value that fails. If the mesh had no vertex in the middle or at the corners,
  // the checks below would not pass by accident.
  float centreAlpha = 1, cornerAlpha = 0;
  for (const MeshVertex& v : tint->Vertices()) {
    if (std::abs(v.x) < 0.01f && std::abs(v.y) < 0.01f)
      centreAlpha = std::min(centreAlpha, v.color.a);
    if (std::abs(std::abs(v.x) - 8) < 0.01f && std::abs(std::abs(v.y) - 4.5f) < 0.01f) {
      cornerAlpha = std::max(cornerAlpha, v.color.a);
    }
  }
  EXPECT_LT(centreAlpha, 0.12f);
  EXPECT_GT(cornerAlpha, 0.5f);
  // The first vertex stands for the hue of the whole tint; its red must be stronger than its
  // green.
  EXPECT_GT(tint->Vertices().front().color.r, tint->Vertices().front().color.g)
      << "violet-red, not grey";
}

// ---- The teleport flash ----

TEST(TeleportFlash, PlaysOnTheEffectLayerWithItsLongestPartFirstAndStreaksBackwards) {
  Runtime rt;
  GameObject& flash = rt.Instantiate(TeleportFlash(), {0, 0, 0});
  auto parts = flash.GetComponents<ParticleSystem>();
  ASSERT_GE(parts.size(), 3u);
  for (ParticleSystem* p : parts) {
    EXPECT_EQ(p->sortingLayerName, "Effect");
    // The first part has to last at least as long as each of the others; equal is allowed. Adding
    // a longer part, or putting another one first, breaks this.
    EXPECT_LE(p->startLifetime, parts.front()->startLifetime);
  }
  EXPECT_FLOAT_EQ(parts.front()->startLifetime, kTeleportFlashLifetime);
  rt.Step(1);
  int alive = 0;
  std::set<int> heights;
  for (ParticleSystem* part : parts) {
    // Only the spark parts make up the streak, so the others are free to move in other directions.
    if (part->shape != ParticleSystem::Shape::kSpark) continue;
    for (const ParticleSystem::Particle& p : part->ParticlesAt(0.08f)) {
      if (!p.alive) continue;
      ++alive;
      // Heights are counted in tenths of a unit: 1.04 and 0.98 both become 10, while 1.08 becomes
      // 11. Three different values mean the sparks are truly spread over the body.
      heights.insert(static_cast<int>(std::lround(p.position.y * 10)));
      EXPECT_LT(p.velocity.x, 0);
      // Nearly level flight: a spark moving left at 5 may rise or fall by less than 1.
      EXPECT_LT(std::abs(p.velocity.y), std::abs(p.velocity.x) * 0.2f);
    }
  }
  EXPECT_GE(alive, 5);
  EXPECT_GE(heights.size(), 3u) << "the streak smears the body, not one line";
  // Sampled exactly at the end of the lifetime, where not one particle of the longest part may be
  // left.
  for (const ParticleSystem::Particle& p : parts.front()->ParticlesAt(kTeleportFlashLifetime)) {
    EXPECT_FALSE(p.alive) << "over after its lifetime";
  }
}

TEST(TeleportFlash, ShowsOnScreenAroundTheChest) {
  Stage stage({0, 1}, 2.5f);
  stage.rt.Instantiate(TeleportFlash(), {0, 0, 0});
  stage.rt.Step(8);
  stage.Render();
  stage.Save("teleport_flash.png");
  Stage::Coverage c = stage.Drawn();
  EXPECT_GT(c.count, 2000);
  EXPECT_LT(c.minX, -1.0f) << "the streak trails behind";
  // The middle of the drawn height, not the average of the pixels, must lie within half a unit of
  // kBurstHeight.
  EXPECT_NEAR((c.minY + c.maxY) / 2, kBurstHeight, 0.5f);
}

// ---- Technique movements ----

FigureSkeleton Skeleton(Motion motion, float u, float blow = -1) {
  // Uses the normal build throughout, so joint positions from different motions can be compared
  // directly.
  return FigureSkeleton::Solve(FigureProportions::For(BuildKind::kNormal),
                               PoseLibrary::Pose(motion, u, 0, blow));
}

TEST(TechniqueMovements, PlayOnceAndKnowWhereTheirBlowFalls) {
  for (Motion m : {Motion::kSpinStrike, Motion::kFlyingKick, Motion::kJumpOut, Motion::kSpread,
                   Motion::kSeal}) {
    EXPECT_FALSE(PoseLibrary::Loops(m));
  }
  EXPECT_GT(PoseLibrary::DefaultBlow(Motion::kSpinStrike), 0.3f);
  EXPECT_GT(PoseLibrary::DefaultBlow(Motion::kFlyingKick), 0.3f);
  // A negative answer means that the motion has no blow at all, as a seal strikes nobody.
  EXPECT_LT(PoseLibrary::DefaultBlow(Motion::kSeal), 0);
}

TEST(TechniqueMovements, SpinStrikeTurnsRoundThenCutsAtTheBlow) {
  const float blow = PoseLibrary::DefaultBlow(Motion::kSpinStrike);
  bool showedItsBack = false, whirled = false;
  // The samples stop 0.06 before the blow, where the turn gives way to the cut. The flags collect
  // over the whole loop, since the back is shown only during part of each turn.
  for (float u = 0.15f; u < blow - 0.06f; u += 0.02f) {
    FigurePose p = PoseLibrary::Pose(Motion::kSpinStrike, u);
    // A negative squash is a figure flipped across its own axis, seen from behind; 1 is the plain
    // side view.
    showedItsBack |= p.squash < 0;
    // A negative slash means no trail is drawn. Kind 4 is the trail of the spin, and kind 0 the
    // one of the cut checked further down.
    whirled |= p.slash >= 0 && p.slashKind == 4;
  }
  EXPECT_TRUE(showedItsBack);
  EXPECT_TRUE(whirled);
  FigurePose cut = PoseLibrary::Pose(Motion::kSpinStrike, blow + 0.02f);
  EXPECT_GE(cut.slash, 0);
  EXPECT_EQ(cut.slashKind, 0);
  EXPECT_FLOAT_EQ(cut.squash, 1) << "faces its side for the cut";
  // A clip whose blow comes later keeps spinning past the usual moment.
  FigurePose late = PoseLibrary::Pose(Motion::kSpinStrike, blow + 0.02f, 0, 0.8f);
  EXPECT_EQ(late.slashKind, 4);
  EXPECT_FLOAT_EQ(PoseLibrary::Pose(Motion::kSpinStrike, 1).squash, 1);
}

TEST(TechniqueMovements, FlyingKickIsHighWithTheLegOutAtTheBlowAndLandsAgain) {
  const float blow = PoseLibrary::DefaultBlow(Motion::kFlyingKick);
  FigureSkeleton ground = Skeleton(Motion::kFlyingKick, 0);
  FigureSkeleton kick = Skeleton(Motion::kFlyingKick, blow);
  // The lower of the two feet is taken, so both have to be clear of the ground.
  EXPECT_GT(std::min(kick.frontLeg.end.y, kick.backLeg.end.y), 0.6f) << "off the ground";
  EXPECT_GT(kick.frontLeg.end.x, kick.hip.x + 0.7f) << "the leg straight out in front";
  // The foot may hang no more than 0.15 below the hip, which makes the leg close to level.
  EXPECT_GT(kick.frontLeg.end.y, kick.hip.y - 0.15f);
  EXPECT_GE(PoseLibrary::Pose(Motion::kFlyingKick, blow + 0.05f).impact, 0);
  // Impact is negative while nothing is shown and zero or more from the blow on.
  EXPECT_LT(PoseLibrary::Pose(Motion::kFlyingKick, 0.1f).impact, 0);
  FigureSkeleton end = Skeleton(Motion::kFlyingKick, 1);
  // Back at the height of the first pose within 0.02, so the figure does not jump when the next
  // clip takes over.
  EXPECT_NEAR(std::min(end.frontLeg.end.y, end.backLeg.end.y),
              std::min(ground.frontLeg.end.y, ground.backLeg.end.y), 0.02f);
}

TEST(TechniqueMovements, JumpOutFallsFromAboveAndEndsCrouchedOnTheGround) {
  FigureSkeleton stand = Skeleton(Motion::kIdle, 0);
  // Higher than any hip, so the first pose passes and each later one is compared with the one
  // before.
  float last = 1e9f;
  for (float u = 0; u <= 0.4f; u += 0.05f) {
    float hip = Skeleton(Motion::kJumpOut, u).hip.y;
    EXPECT_LT(hip, last) << "still falling at " << u;
    last = hip;
  }
  EXPECT_GT(Skeleton(Motion::kJumpOut, 0).hip.y, 5) << "starts above the top of the view";
  FigureSkeleton end = Skeleton(Motion::kJumpOut, 1);
  // Compared with the idle stance, since this motion begins in the air and has no ground pose of
  // its own to start from.
  EXPECT_NEAR(std::min(end.frontLeg.end.y, end.backLeg.end.y),
              std::min(stand.frontLeg.end.y, stand.backLeg.end.y), 0.02f);
  EXPECT_LT(end.hip.y, stand.hip.y - 0.25f) << "crouched";
  EXPECT_GT(PoseLibrary::Pose(Motion::kJumpOut, 0.1f).fallLines, 0);
  EXPECT_GE(PoseLibrary::Pose(Motion::kJumpOut, 0.6f).dust, 0);
}

TEST(TechniqueMovements, SpreadHoldsBothHandsOutToBothSidesAlight) {
  // The pose has to be reached by 0.4 and then held to the very end, because beams leave from
  // these hands.
  for (float u : {0.4f, 0.7f, 1.0f}) {
    FigureSkeleton k = Skeleton(Motion::kSpread, u);
    FigurePose p = PoseLibrary::Pose(Motion::kSpread, u);
    EXPECT_GT(k.frontArm.end.x, k.hip.x + 0.6f) << u;
    EXPECT_LT(k.backArm.end.x, k.hip.x - 0.6f) << u;
    EXPECT_NEAR(k.frontArm.end.y, k.backArm.end.y, 0.12f) << u;
    EXPECT_GT(p.glow, 0.6f) << u;
    EXPECT_GT(p.backGlow, 0.6f) << u;
  }
  // At the start the back hand is still dark, so the light has to build up as the arms open.
  EXPECT_LT(PoseLibrary::Pose(Motion::kSpread, 0).backGlow, 0.05f);
}

TEST(TechniqueMovements, SealPressesTheHandsTogetherBeforeTheChest) {
  FigureSkeleton k = Skeleton(Motion::kSeal, 1);
  FigurePose p = PoseLibrary::Pose(Motion::kSeal, 1);
  Vec2 gap = k.frontArm.end - k.backArm.end;
  // Distance between the hands in any direction, so they must meet in both x and y.
  EXPECT_LT(std::hypot(gap.x, gap.y), 0.16f);
  EXPECT_GT(k.frontArm.end.x, k.chest.x);
  EXPECT_GT(k.frontArm.end.y, k.chest.y - 0.1f);
  EXPECT_LT(k.frontArm.end.y, k.head.y);
  EXPECT_GT(p.glow, 0.5f);
  EXPECT_FLOAT_EQ(p.sealRing, 1);
  // Below zero here, unlike the back hand's glow, which only has to be close to zero at the start
  // of the spread.
  EXPECT_LT(PoseLibrary::Pose(Motion::kSeal, 0).glow, 0);
}

TEST(FighterRig, LandsFromAboveInTheJumpOutState) {
  FighterRig rig;
  // The two names share their beginning. If "Skill3" were matched first as a prefix, the landing
  // would be shown as a cast.
  EXPECT_EQ(rig.MotionFor("Skill3JumpOut").motion, Motion::kJumpOut);
  EXPECT_EQ(rig.MotionFor("Skill3").motion, Motion::kCast);
}

// Every new movement for three looks with different weapons and builds, at six moments, on a
// street: each figure draws in its own cell of the sheet.
TEST(TechniqueMovements, DrawForEveryLookAtEveryMoment) {
  struct Sheet {
    const char* name;
    Motion motion;
  };
  const Sheet sheets[] = {{"move_spin_strike", Motion::kSpinStrike},
                          {"move_flying_kick", Motion::kFlyingKick},
                          {"move_jump_out", Motion::kJumpOut},
                          {"move_spread", Motion::kSpread},
                          {"move_seal", Motion::kSeal},
                          {"move_cast", Motion::kCast}};
  // Sword, fists on a slim build, staff, and a short blade on a heavy build.
  const int looks[] = {0, 2, 3, 5};
  for (const Sheet& sheet : sheets) {
    // The view runs from -1 to 13.8 in height, which holds four rows 3.6 apart. This part only
    // makes the sheets to look at; the checks follow below on the meshes.
    Stage stage({0, 6.4f}, 7.4f, 1, Color::Hex(0x3C4A66));
    for (int row = 0; row < 4; ++row) {
      for (int col = 0; col < 6; ++col) {
        // Columns start at -10.8 and are 4.3 apart, so the sixth is at 10.7. Rows count downwards:
        // the first look stands at 10.8 and the last on the ground at 0.
        stage.Fighter({-10.8f + 4.3f * static_cast<float>(col), 3.6f * static_cast<float>(3 - row)},
                      looks[row], sheet.motion, static_cast<float>(col) / 5);
      }
    }
    stage.Render();
    stage.Save(std::string(sheet.name) + ".png");
  }
  // Every moment of every look is a whole figure: a full body's worth of shapes, as tall as a
  // crouch at least.
  for (const Sheet& sheet : sheets) {
    for (int look : looks) {
      FighterRig rig(FighterLook::Preset(look));
      rig.SetMotion("Technique", sheet.motion);
      // Eleven steps, so that both ends of the motion, 0 and 1, are covered as well as the poses
      // between.
      for (int i = 0; i <= 10; ++i) {
        const float u = static_cast<float>(i) / 10;
        const Mesh& mesh = rig.PoseMesh("Technique", u, 0.6f);
        EXPECT_GT(mesh.TriangleCount(), 400u) << sheet.name << " look " << look << " at " << u;
        EXPECT_GT(mesh.Bounds().Height(), 1.3f) << sheet.name << " look " << look << " at " << u;
      }
    }
  }
}

TEST(FighterRig, TellsWhereItsHandsAreSoBeamsCanLeaveFromThem) {
  Stage stage({0, 1.5f}, 2.5f);
  FighterRig& rig = stage.Fighter({0, 0}, 0, Motion::kSpread, 1);
  // The fighter stands unturned at the origin, so its hand positions can be used as world points
  // for the pixels read below.
  Vec2 front = rig.HandPosition(true), back = rig.HandPosition(false);
  EXPECT_GT(front.x, 0.6f);
  EXPECT_LT(back.x, -0.6f);
  EXPECT_GT(front.y, 1.0f);
  stage.Render();
  // The glowing hands are drawn right there.
  for (Vec2 hand : {front, back}) {
    Rgb c = stage.At(stage.Px(hand.x), stage.Py(hand.y));
    // The weakest of the three channels must be above 200, which only a nearly white pixel
    // reaches; a strong single colour does not count.
    EXPECT_GT(std::min({c.r, c.g, c.b}), 200) << hand.x << "," << hand.y;
  }
  // A bigger figure holds its hands further out; a figure turned in its own frame mirrors them.
  FighterRig& heavy = stage.Fighter({0, 0}, 5, Motion::kSpread, 1);
  EXPECT_NE(heavy.HandPosition(true).x, front.x);
  FighterRig& idle = stage.Fighter({0, 0}, 0, Motion::kIdle, 0.3f);
  EXPECT_GT(idle.HandPosition(true).x, idle.HandPosition(false).x);
}

// The techniques together in a street as a player would see them: the fighter holding a beam to
// each side, a wind blade and a fire bomb flying in, a bomb going off, all drawn where placed.
TEST(TechniqueArt, TogetherInAStreet) {
  Stage bare({0, 3.2f}, 5, 3), shot({0, 3.2f}, 5, 3);
  // The bystander is in both scenes and so never counts as a change. The hero and the techniques
  // are only in `shot`.
  for (Stage* s : {&bare, &shot}) s->Fighter({-6.5f, 0}, 9, Motion::kIdle, 0.2f);
  FighterRig& hero = shot.Fighter({0, 0}, 0, Motion::kSpread, 0.8f);
  const Vec2 front = hero.HandPosition(true), back = hero.HandPosition(false);
  // The beams start where the hero's hands are, so the hero has to be made first. The second is
  // turned and therefore runs 5.5 units to the left.
  shot.Technique<EnergyBeamArt>(front, AddBeamStates, "Beam", 0.5f).length = 5.5f;
  shot.Technique<EnergyBeamArt>(back, AddBeamStates, "Beam", 0.55f, true).length = 5.5f;
  shot.Technique<SlowTimeAuraArt>({0, 0}, AddSlowTimeAuraStates, "Aura", 0.4f);
  shot.Technique<WindBladeArt>({-4, 3.2f}, AddWindBladeStates, "Fly", 0.1f);
  shot.Technique<FireBombArt>({4.5f, 4.2f}, AddFireBombStates, "Fly", 0.2f, true);
  shot.Technique<FireBombArt>({6.5f, 1.2f}, AddFireBombStates, "Explosion", 0.12f);
  bare.Render();
  shot.Render();
  shot.Save("showcase.png");
  auto changed = [&](float x, float y) {
    Rgb a = shot.At(shot.Px(x), shot.Py(y)), b = bare.At(bare.Px(x), bare.Py(y));
    // A point counts as changed when its three channels together differ by more than 40 from the
    // scene without techniques.
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 40;
  };
  // Three units beyond the hand is well outside the aura, whose width is at most 2.7, so only the
  // beam can have changed this pixel.
  EXPECT_TRUE(changed(front.x + 3, front.y)) << "the forward beam";
  EXPECT_TRUE(changed(back.x - 3, back.y)) << "the backward beam";
  EXPECT_FALSE(changed(front.x + 3, front.y + 1)) << "beams are thin";
  EXPECT_TRUE(changed(-4, 3.2f)) << "the blade";
  EXPECT_TRUE(changed(4.5f, 4.2f)) << "the bomb";
  EXPECT_TRUE(changed(6.5f, 1.2f)) << "the explosion";
}

// ---- Button glyphs ----

TEST(TechniqueIcons, EachIsItsOwnLightSymbolAboutAUnitAcross) {
  std::set<const Mesh*> seen;
  for (int i = 0; i < static_cast<int>(TechniqueGlyph::kCount); ++i) {
    Sprite s = TechniqueIcon(static_cast<TechniqueGlyph>(i));
    ASSERT_TRUE(s && !s->Empty()) << i;
    // Compared by address, so two glyphs sharing one mesh would fail. This works because the
    // sprites stay alive between calls, as the next check shows: otherwise an address could be
    // used again.
    EXPECT_TRUE(seen.insert(s.get()).second) << i;
    EXPECT_EQ(TechniqueIcon(static_cast<TechniqueGlyph>(i)), s) << "built once";
    const MeshBounds& b = s->Bounds();
    EXPECT_GT(b.Width(), 0.65f) << i;
    EXPECT_LT(b.Width(), 1.2f) << i;
    EXPECT_GT(b.Height(), 0.5f) << i;
    EXPECT_LT(b.Height(), 1.2f) << i;
    EXPECT_LT(std::abs((b.min_x + b.max_x) / 2), 0.12f) << i;
    EXPECT_LT(std::abs((b.min_y + b.max_y) / 2), 0.12f) << i;
    // Light symbol over a soft dark shadow: nothing in between.
    for (const MeshVertex& v : s->Vertices()) {
      // Perceived brightness from 0 to 1, green counting most. A vertex of even grey 0.5 is
      // neither light nor shadow and fails, while black at an alpha of 0.4 passes as shadow.
      float light = 0.3f * v.color.r + 0.59f * v.color.g + 0.11f * v.color.b;
      bool shadow = light < 0.15f && v.color.a <= 0.5f;
      EXPECT_TRUE(light > 0.7f || shadow) << i << " has a mid-tone vertex " << v.color.r << " "
                                          << v.color.g << " " << v.color.b << " " << v.color.a;
      // One message per glyph is enough; a wrong colour would otherwise be reported for each of
      // its vertices.
      if (!(light > 0.7f || shadow)) break;
    }
  }
  // A number outside the enum gives the flying blade's glyph, not an empty sprite.
  EXPECT_EQ(TechniqueIcon(static_cast<TechniqueGlyph>(99)),
            TechniqueIcon(TechniqueGlyph::kFlyingBlade));
}

// The glyphs on the game's round technique buttons with their side arrows, at the panel's size
// and at twice it, over the interface; each shows light pixels in the middle of its face.
TEST(TechniqueIcons, ReadOnARoundButtonWithASideArrow) {
  Stage stage({0, 0}, 5, 2);
  GameObject& root = stage.rt.CreateObject("canvas");
  // The buttons need a canvas above them in the hierarchy, so it is set up before the first is
  // made.
  root.AddComponent<Canvas>();
  root.AddComponent<RectTransform>();
  const int n = static_cast<int>(TechniqueGlyph::kCount);
  auto button = [&](int i, float diameter, Vec2 at) {
    Color body = i == static_cast<int>(TechniqueGlyph::kBeam) ? UiStyle::kViolet : UiStyle::kBlue;
    GameObject& b = UiStyle::IconButton(stage.rt, root.transform(), {0, 0}, at, diameter,
                                        TechniqueIcon(static_cast<TechniqueGlyph>(i)), body);
    // With the pivot in the middle, `at` names the centre of the button, which the pixel check
    // further down relies on.
    b.GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
    GameObject& arrow = stage.rt.CreateObject("SideArrow", &b.transform());
    // Odd glyphs get their arrow on the right edge, even ones on the left, pushed outwards by 4%
    // of the diameter. On a button of 104 that is about 4 pixels, with an arrow about 34 wide.
    arrow.AddComponent<RectTransform>()
        .Anchor({i % 2 ? 1.0f : 0.0f, 0.5f})
        .At({i % 2 ? diameter * 0.04f : -diameter * 0.04f, 0})
        .Size({diameter * 0.33f, diameter * 0.33f})
        .pivot = {0.5f, 0.5f};
    auto& image = arrow.AddComponent<Image>();
    image.sprite = ArrowIcon(i % 2 == 1);
    // The arrow overlaps the button, so it must not take the touches meant for it.
    image.raycastTarget = false;
  };
  for (int i = 0; i < n; ++i) {
    button(i, 104, {120 + 150.0f * static_cast<float>(i), 100});
    // The large buttons stand in two rows of four, enough for eight glyphs. A ninth would land on
    // top of the fifth, at 170, 330.
    button(i, 180, {170 + 310.0f * static_cast<float>(i % 4), i < 4 ? 560.0f : 330.0f});
  }
  stage.Render();
  stage.Save("technique_buttons.png");
  for (int i = 0; i < n; ++i) {
    // Interface heights count up from the bottom and pixel rows down from the top, hence the 720
    // minus. The sample is centred 3 pixels above the button's centre; x must stay in step with
    // the layout of the small row.
    int cx = 120 + 150 * i, cy = 720 - 103;
    int light = 0;
    for (int y = cy - 22; y <= cy + 22; ++y) {
      for (int x = cx - 22; x <= cx + 22; ++x) {
        Rgb c = stage.At(x, y);
        // Counts near-white pixels in a square of 45 by 45, which is 2025 in all. The button's own
        // blue or violet is kept out by looking at the weakest channel.
        light += std::min({c.r, c.g, c.b}) > 170;
      }
    }
    EXPECT_GT(light, 120) << "glyph " << i;
  }
}

}  // namespace
}  // namespace dash::game::art
