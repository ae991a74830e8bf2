/*
 * Builds a small physics and animation scene around one of three dash fighters and checks where
 * the dash ends, what it kills and what state it leaves behind. DashWorld assembles the fighter,
 * buttons, sounds and kunai stock, then steps time until the cooldowns have run out; a test adds
 * enemies, starts the dash and polls frame by frame for an animator state. Animation events in the
 * hand-made clips drive the techniques, so the event times and the waits in the tests depend on
 * each other. The game state is a process-wide singleton, set by the constructor and reset by the
 * destructor, so one world should live at a time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/data/data_script.h"
#include "game/enemies/abstract_enemy.h"
#include "game/enemies/bomb_bird_checker.h"
#include "game/fighter/attack_script.h"
#include "game/fighter/detector_collision.h"
#include "game/fighter/direction_control.h"
#include "game/fighter/health.h"
#include "game/fighter/health_bar_script.h"
#include "game/fighter/move_script.h"
#include "game/fighter/throw_script.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_manager_test.h"
#include "game/kits/fast_vortel.h"
#include "game/kits/fennick_skill3.h"
#include "game/kits/fennick_skill_end_object.h"
#include "game/kits/gavrel_attack.h"
#include "game/kits/gavrel_kunai_button.h"
#include "game/kits/gavrel_move.h"
#include "game/skills/button_skill_1_left.h"
#include "game/skills/button_skill_1_right.h"
#include "game/skills/button_skill_2_left.h"
#include "game/skills/button_skill_2_right.h"
#include "game/skills/button_skill_2_side.h"
#include "game/skills/controller_use_skill.h"
#include "game/skills/skill1.h"
#include "game/skills/skill2.h"
#include "game/skills/skill_helper.h"
#include "game/skills/skill_two_side.h"
#include "game/sound/sound_manager.h"
#include "tests/support/fighter_clips.h"
#include "tests/support/fighter_world.h"

namespace dash::game::test {
namespace {

// Counts the blows each way of dying receives; any of them kills.
class TargetEnemy : public AbstractEnemy {
 public:
  // Counters rather than flags, so a strike that lands twice on the same enemy shows up as 2 and
  // fails a check for exactly 1.
  int blows = 0;
  int kicks = 0;

  // Ordinary deaths are counted apart from the kick's, which lets a test tell which attack reached
  // the enemy and not just that it died.
  void Dying() override {
    ++blows;
    Die();
  }
  void DyingByFennickSkill() override {
    ++kicks;
    Die();
  }

 private:
  // The object is retagged but not destroyed, so the reference a test got from AddEnemy stays
  // usable for reading the counters after the kill. Losing the "Enemy" tag means lookups by that
  // tag no longer match it.
  void Die() {
    isDie = true;
    gameObject().set_tag("Dissapear");
  }
};

// Which dash-strike fighter the world builds.
enum class Kit { kVortel, kFennick, kGavrel };

// A fighter scene reduced to what the dash strikes touch: the fighter with its pivot at its feet
// (a 0.8 x 1.8 box above it, as the game scenes build it), the three casting bases (the kit's
// classes in their slots), the technique and kunai buttons, the run manager and data store for
// the kunai stock, a ground and, for the vanishing kick, its landing object.
class DashWorld {
 public:
  static constexpr float kHalfWidth = 0.4f;
  // Serves as both the centre and the half height of the fighter's box, which therefore spans y 0
  // to 1.8 with the pivot on its lower edge.
  static constexpr float kBoxCentreY = 0.9f;
  static constexpr float kSpeed = 12;
  // Distance covered in one frame at 60 frames a second: 12 / 60 = 0.2 units. It is the tolerance
  // for where a dash may stop, because positions are only looked at once a frame.
  static constexpr float kStep = kSpeed / 60;
  static constexpr float kDistance = 3;
  static constexpr float kSkillReach = 0.3f;
  static constexpr float kStrikeReach = 0.2f;

  explicit DashWorld(Kit kit, int kunai = 5) : kit_(kit) {
    GameManager::Instance()->gameState = GameState::Game;
    // The stock is written before any component exists, so whatever reads it while starting up
    // finds the test's number.
    world.store->SetInt("kunai", kunai);
    {
      Runtime::BuildScope scope(rt());
      BuildSound();
      rt().CreateObject("data").AddComponent<DataScript>();
      GameObject& controller = rt().CreateObject("GameController");
      controller.set_tag("GameController");
      run = &controller.AddComponent<GameManagerTest>();
      GameObject& barObject = rt().CreateObject("health bar");
      bar = &barObject.AddComponent<HealthBarScript>();
      // The fill is a child of the bar object, so it moves with it.
      bar->healthBar = &rt().CreateObject("fill", &barObject.transform());
      bar->isPlayer = true;
      GameObject& ground = rt().CreateObject("ground");
      ground.set_tag("Ground");
      // The ground box is 1 high and centred at -0.6, so its top lies at -0.1, just under the
      // fighter's feet at 0. It spans x -30 to 30, far wider than the longest dash of 5.
      ground.transform().SetPosition({0, -0.6f, 0});
      ground.AddComponent<BoxCollider2D>(Vec2{60, 1});
      BuildFighter();
      BuildButtons();
    }
    world.Step(1);
    // Past every button's first cooldown and the strike's start lock.
    world.Seconds(2.1f);
  }
  // The manager outlives this world, so the state is put back for the next test. The destructor
  // body runs before the members are destroyed, so the world still exists at this point.
  ~DashWorld() { GameManager::Instance()->gameState = GameState::NullState; }

  Runtime& rt() { return world.rt(); }

  // The enemy is centred at the fighter's box centre and spans y 0.1 to 1.7, so a level ray from
  // the fighter can meet it. Its half width of 0.3 is the 0.3 that the tests subtract from x to
  // find the near edge: an enemy at 2 begins at 1.7.
  TargetEnemy& AddEnemy(float x, bool bombBird = false) {
    Runtime::BuildScope scope(rt());
    GameObject& o = rt().CreateObject(bombBird ? "bomb bird" : "enemy");
    o.set_tag("Enemy");
    o.transform().SetPosition({x, kBoxCentreY, 0});
    o.AddComponent<BoxCollider2D>(Vec2{0.6f, 1.6f}, Vec2{}, true);
    // A bomb bird keeps the "Enemy" tag and differs only by this extra component, so the dash must
    // look for the component to pass through it.
    if (bombBird) o.AddComponent<BombBirdChecker>();
    return o.AddComponent<TargetEnemy>();
  }

  // Starts the kit's dash toward `side` the way a player does: a technique button, or the kunai
  // button for the teleport.
  void StartDash(const std::string& side) {
    // Anything other than "left" counts as right, so a misspelt side would quietly dash right.
    const bool left = side == "left";
    switch (kit_) {
      case Kit::kVortel:
        left ? skill1Left->UseSkill() : skill1Right->UseSkill();
        break;
      case Kit::kFennick:
        left ? skill2Left->UseSkill() : skill2Right->UseSkill();
        break;
      case Kit::kGavrel:
        left ? kunaiButton->ThrowLeft() : kunaiButton->ThrowRight();
        break;
    }
  }

  // Steps frame by frame until `done` holds; false if it never did within `seconds`.
  bool StepUntil(const std::function<bool()>& done, float seconds = 3) {
    // The condition is checked before each step, so nothing is stepped if it already holds. The
    // default of 3 seconds gives 180 frames, and the check after the loop covers the state left by
    // the last one.
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      if (done()) return true;
      world.Step(1);
    }
    return done();
  }

  // What a boss arrival does to the fighter (the spawner's hand-over).
  void BossArrives() {
    // The flags are set before the cancel, so anything CancelSkill triggers already sees the boss
    // fight. Tests call this in the middle of a technique to check that nothing stays locked.
    attack->isFightingWithBoss = true;
    attack->canAttack = false;
    skills->CancelSkill();
  }

  int PlaysOf(const std::string& clip) const {
    int n = 0;
    // The comparison yields 0 or 1, so the sum is the number of plays whose clip name matches
    // exactly. Names are those given in BuildSound.
    for (const auto& play : world.audio->Plays()) n += play.clipName == clip;
    return n;
  }
  std::string State() const { return animator->CurrentState(); }
  float X() const { return fighter->transform().position().x; }
  // Reads the saved stock, not the run manager's currentKunai; the two are compared separately
  // where a teleport spends one.
  int StoredKunai() const { return world.store->GetInt("kunai"); }

  // The pointers below refer to objects created through this world's runtime and are never deleted
  // here.
  dash::test::SimWorld world;
  GameManagerTest* run = nullptr;
  HealthBarScript* bar = nullptr;
  GameObject* fighter = nullptr;
  Animator* animator = nullptr;
  AttackScript* attack = nullptr;
  MoveScript* move = nullptr;
  Health* health = nullptr;
  DirectionControl* direction = nullptr;
  ControllerUseSkill* skills = nullptr;
  ThrowScript* throwing = nullptr;
  FastVortel* vortel = nullptr;
  FennickSkill3* fennick = nullptr;
  // Stays null for kits other than kFennick, as does blast, so shared tests must check it before
  // use.
  GameObject* landing = nullptr;
  GameObject* blast = nullptr;
  AbstractButtonSkill* skill1Left = nullptr;
  AbstractButtonSkill* skill1Right = nullptr;
  AbstractButtonSkill* skill2Left = nullptr;
  AbstractButtonSkill* skill2Right = nullptr;
  GavrelKunaiButton* kunaiButton = nullptr;

 private:
  static SoundManager::Clip Clip(const char* name) {
    return std::make_shared<AudioClip>(name, std::vector<float>(441, 0.1f));
  }

  void BuildSound() {
    SoundManager& sound = rt().CreateObject("sound").AddComponent<SoundManager>();
    sound.hit1 = Clip("hit1");
    sound.hit2 = Clip("hit2");
    sound.hit3 = Clip("hit3");
    sound.miss = Clip("miss");
    sound.teleport = Clip("teleport");
    sound.kunaiDrop = Clip("kunaiDrop");
    sound.fennickSkill = Clip("fennickSkill");
    sound.sealSound = Clip("sealSound");
  }

  // The clips in the order the techniques expect their calls.
  static std::shared_ptr<const AnimatorController> Clips() {
    AnimatorController c;
    AddFighterClips(c, 1);
    c.State("Throw", 0.5f).Event(0.1f, "ThrowItem");
    c.State("FastMove", 0.5f).Loop();
    // Loops so that the dash can last as long as the distance needs; the movement, not the clip's
    // end, leads on to the strike.
    c.State("VortelDash", 1).Loop().Event(0.02f, "SetBatTu");
    // The last event is what ends the technique, 0.8 seconds in. A test that waits for the lock to
    // be released must wait longer than that, which is why one uses 0.85.
    c.State("Vortel", 1).Event(0.05f, "MakeTeleportSound").Event(0.8f, "FinishSkillAttack1");
    c.State("Skill3", 0.3f).Event(0.02f, "Start3Gate").Event(0.1f, "Step1");
    c.State("FennickDissappear", 1).Loop().Event(0.02f, "Step2");
    // The order of events matters: the kick at 0.1 comes before the sound at 0.15, because the
    // miss may sound only when the kick met nobody. The finish at 0.3 ends a kick that hit no one.
    c.State("FennickKick", 0.6f)
        .Event(0.1f, "CastKickAttack")
        .Event(0.15f, "MakeSound")
        .Event(0.3f, "FinishFennickSkill2");
    // Loops and carries no event, so this clip cannot finish the technique by itself; the fighter
    // stays hidden until the landing object moves it on to the jump-out.
    c.State("Dissappear", 2).Loop();
    c.State("Skill3JumpOut", 0.4f).Event(0.2f, "FinishFennickSkill2");
    c.Default("Idle");
    // Moving from c hands its states over, so nothing may be added to it after this line.
    return std::move(c).Share();
  }

  void BuildFighter() {
    GameObject& o = rt().CreateObject("fighter");
    fighter = &o;
    o.set_tag("Player");
    o.transform().SetPosition({0, 0, 0});
    o.AddComponent<BoxCollider2D>(Vec2{2 * kHalfWidth, 2 * kBoxCentreY}, Vec2{0, kBoxCentreY});
    // Without gravity the fighter stays at y 0 above the lower ground top, so only the dash
    // changes its position.
    o.AddComponent<Rigidbody2D>().gravityScale = 0;
    animator = &o.AddComponent<Animator>(Clips());
    direction = &o.AddComponent<DirectionControl>();
    o.AddComponent<DetectorCollision>();
    attack =
        kit_ == Kit::kGavrel ? &o.AddComponent<GavrelAttack>() : &o.AddComponent<AttackScript>();
    // Equal bounds leave a single attack type, which is why the strike after a teleport can be
    // expected in the state "Attack1".
    attack->minTypeAttack = attack->maxTypeAttack = 1;
    attack->attackLength = kStrikeReach;
    attack->hit_delayTime = 0.2f;
    attack->miss_delayTime = 0.5f;
    // The teleport component takes the place of the plain MoveScript, and the shared pointer
    // refers to either, so the distance set below applies to all three kits.
    if (kit_ == Kit::kGavrel) {
      auto& teleport = o.AddComponent<GavrelMove>();
      teleport.fastMoveSpeed = kSpeed;  // distanceFastMove keeps its 5
      move = &teleport;
    } else {
      move = &o.AddComponent<MoveScript>();
    }
    move->distanceMove = 1.2f;
    health = &o.AddComponent<Health>();
    health->nameState = "Die";
    skills = &o.AddComponent<ControllerUseSkill>();
    throwing = &o.AddComponent<ThrowScript>();
    throwing->nameState = "Throw";
    o.AddComponent<SkillHelper>();

    // The kit's own technique fills the first slot in place of Skill1; the other kits get the
    // plain class so that the first-slot buttons still have a technique to find. The second slot
    // below works the same way for kFennick.
    if (kit_ == Kit::kVortel) {
      vortel = &o.AddComponent<FastVortel>();
      vortel->nameState = "VortelDash";
      vortel->vortelStateName = "Vortel";
      vortel->fastMoveSpeed = kSpeed;
      vortel->fastMoveAttackLength = kSkillReach;
      vortel->distanceFastMove = kDistance;
      vortel->delayToReturnIdle = 0.2f;
    } else {
      o.AddComponent<Skill1>();
    }
    if (kit_ == Kit::kFennick) {
      fennick = &o.AddComponent<FennickSkill3>();
      fennick->nameState = "Skill3";
      fennick->actionStateName = "FennickKick";
      fennick->fastMoveSpeed = kSpeed;
      fennick->fastMoveAttackLength = kSkillReach;
      fennick->distanceFastMove = kDistance;
      fennick->delayToReturnIdle = 0.2f;
      BuildLanding(o);
      fennick->effect = landing;
    } else {
      o.AddComponent<Skill2>();
    }
    o.AddComponent<SkillTwoSide>();
  }

  // Falls from above the fighter's head onto the ground.
  void BuildLanding(GameObject& fighterObject) {
    // The anchor is a child of the fighter and follows the dash, 2.5 above the feet and so 0.7
    // above the top of the 1.8 high box. The landing object and the blast are not children, so
    // they do not move with the fighter.
    GameObject& anchor = rt().CreateObject("landing anchor", &fighterObject.transform());
    anchor.transform().SetLocalPosition({0, 2.5f, 0});
    blast = &rt().CreateObject("ground blast");
    blast->SetActive(false);
    landing = &rt().CreateObject("landing");
    landing->AddComponent<Rigidbody2D>();
    landing->AddComponent<BoxCollider2D>(Vec2{0.6f, 0.6f}, Vec2{}, true);
    auto& end = landing->AddComponent<FennickSkillEndObject>();
    end.origionalPosision = &anchor.transform();
    end.groundExplosionEffect = blast;
    // Starts hidden; tests treat its becoming active as the sign that the kick connected and the
    // landing has begun.
    landing->SetActive(false);
  }

  template <class Button>
  Button& AddButton(const char* name) {
    auto& button = rt().CreateObject(name).AddComponent<Button>();
    // The constructor's wait of 2.1 seconds is chosen to outlast this value. Raising it means
    // raising that wait too, or the first cast of a test would be refused.
    button.coolTimeMax = 2;
    return button;
  }

  void BuildButtons() {
    skill1Left = &AddButton<ButtonSkill1Left>("skill 1 left");
    skill1Right = &AddButton<ButtonSkill1Right>("skill 1 right");
    skill2Left = &AddButton<ButtonSkill2Left>("skill 2 left");
    skill2Right = &AddButton<ButtonSkill2Right>("skill 2 right");
    AddButton<ButtonSkill2Side>("two side");
    // Made without AddButton, so it keeps its own cooldown length instead of the 2 seconds given
    // to the technique buttons.
    kunaiButton = &rt().CreateObject("kunai").AddComponent<GavrelKunaiButton>();
  }

  Kit kit_;
};

// One fighter and direction with what its dash should do. The distance is unsigned and SignOf
// supplies the direction: a left dash of 3 ends at x -3. The reach is measured from the front edge
// of the fighter's box, not from its centre.
struct Member {
  const char* name;
  Kit kit;
  const char* side;
  const char* strikeState;
  float distance;
  float reach;
};

const Member kVortelRight{"VortelRight", Kit::kVortel, "right", "Vortel", DashWorld::kDistance,
                          DashWorld::kSkillReach};
const Member kVortelLeft{"VortelLeft", Kit::kVortel, "left", "Vortel", DashWorld::kDistance,
                         DashWorld::kSkillReach};
const Member kFennickRight{"FennickRight", Kit::kFennick, "right", "FennickKick",
                           DashWorld::kDistance, DashWorld::kSkillReach};
const Member kFennickLeft{"FennickLeft", Kit::kFennick, "left", "FennickKick", DashWorld::kDistance,
                          DashWorld::kSkillReach};
// The teleport keeps its default length of 5 and reaches as far as the ordinary strike.
const Member kGavrelRight{"GavrelRight", Kit::kGavrel, "right", "Attack1", 5,
                          DashWorld::kStrikeReach};
const Member kGavrelLeft{"GavrelLeft", Kit::kGavrel, "left", "Attack1", 5, DashWorld::kStrikeReach};

std::string MemberName(const ::testing::TestParamInfo<Member>& info) { return info.param.name; }
// GoogleTest finds this by argument lookup and prints the case's name in failures instead of its
// raw bytes.
void PrintTo(const Member& m, std::ostream* os) { *os << m.name; }

float SignOf(const Member& m) { return std::string(m.side) == "left" ? -1.0f : 1.0f; }

class DashStrike : public ::testing::TestWithParam<Member> {};

TEST_P(DashStrike, WithNobodyOnTheWayEndsWithTheStrikeExactlyAtTheTarget) {
  const Member m = GetParam();
  DashWorld w(m.kit);
  w.StartDash(m.side);
  ASSERT_TRUE(w.StepUntil([&] { return w.State() == m.strikeState; }));
  EXPECT_FLOAT_EQ(w.X(), SignOf(m) * m.distance);
  EXPECT_EQ(w.direction->currentDirection, m.side);
  // Waits on into the strike to show that the dash has really ended and does not drift past the
  // target.
  w.world.Seconds(0.5f);
  EXPECT_FLOAT_EQ(w.X(), SignOf(m) * m.distance);
}

TEST_P(DashStrike, AnEnemyOnTheWayStopsItAtOnceShortOfTheTarget) {
  const Member m = GetParam();
  DashWorld w(m.kit);
  const float sign = SignOf(m);
  TargetEnemy& enemy = w.AddEnemy(sign * 2);
  // Its near edge is at 2.5. A fighter stopped by the first enemy stands before 1.2 with reach
  // 0.3, or before 1.3 with reach 0.2, so it reaches no farther than 1.9 and must leave this one
  // alone.
  TargetEnemy& beyond = w.AddEnemy(sign * 2.8f);
  w.StartDash(m.side);
  ASSERT_TRUE(w.StepUntil([&] { return w.State() == m.strikeState; }));

  // Stopped within one frame's step of the first place the ray reached the enemy's near edge.
  const float firstReach = 2 - 0.3f - DashWorld::kHalfWidth - m.reach;
  // With reach 0.3 the first contact is at 2 - 0.3 - 0.4 - 0.3 = 1.0, so the stop must fall
  // between 1.0 and 1.2. With the teleport's reach of 0.2 it falls between 1.1 and 1.3. The small
  // slack below absorbs float rounding.
  EXPECT_GE(sign * w.X(), firstReach - 1e-4f);
  EXPECT_LT(sign * w.X(), firstReach + DashWorld::kStep);
  const float stoppedAt = w.X();
  w.world.Seconds(0.5f);
  EXPECT_FLOAT_EQ(w.X(), stoppedAt);
  EXPECT_EQ(beyond.blows + beyond.kicks, 0);
  if (m.kit == Kit::kGavrel) {
    EXPECT_EQ(enemy.blows, 1);  // the ordinary strike follows
  }
  if (m.kit == Kit::kFennick) {
    EXPECT_EQ(enemy.kicks, 1);
  }
}

TEST_P(DashStrike, AFighterDyingOnTheWayStopsAndPlaysNothing) {
  const Member m = GetParam();
  DashWorld w(m.kit);
  w.AddEnemy(SignOf(m) * 2.6f);
  w.StartDash(m.side);
  // Past 0.5 but well before the enemy could stop the dash, which for reach 0.3 is at 2.6 - 0.3 -
  // 0.4 - 0.3 = 1.6, so the death falls in mid-dash.
  ASSERT_TRUE(w.StepUntil([&] { return SignOf(m) * w.X() > 0.5f; }));
  // Sets the flag and the animation by hand instead of dealing damage, so only the dash's own
  // reaction to a dead fighter is tested.
  w.health->isDie = true;
  w.animator->Play("Die");
  const float diedAt = w.X();

  w.world.Seconds(1);
  EXPECT_FLOAT_EQ(w.X(), diedAt);
  EXPECT_EQ(w.State(), "Die");
  EXPECT_EQ(w.PlaysOf("miss"), 0);
  // The teleport's own lock does not outlive the fighter.
  if (m.kit == Kit::kGavrel) {
    EXPECT_FALSE(w.skills->isUsingOneSkill);
  }
}

INSTANTIATE_TEST_SUITE_P(Members, DashStrike,
                         ::testing::Values(kVortelRight, kVortelLeft, kFennickRight, kFennickLeft,
                                           kGavrelRight, kGavrelLeft),
                         MemberName);

TEST(FastVortel, ARefusedStartDoesNotDash) {
  DashWorld w(Kit::kVortel);
  // Takes the shared lock and calls the technique directly, not through its button, so the refusal
  // must come from the technique itself.
  w.skills->SetUsingOneSkill();  // a throw in progress
  EXPECT_FALSE(w.vortel->UseSkillRight());
  w.world.Seconds(0.5f);
  EXPECT_FLOAT_EQ(w.X(), 0);
  EXPECT_EQ(w.State(), "Idle");
}

TEST(FastVortel, TheStrikeFinishesTheTechniqueAndRemembersItsSide) {
  DashWorld w(Kit::kVortel);
  w.StartDash("left");
  EXPECT_EQ(w.vortel->side, "left");
  ASSERT_TRUE(w.StepUntil([&] { return w.State() == "Vortel"; }));
  EXPECT_TRUE(w.skills->isUsingOneSkill);
  // Just past the finish event at 0.8, so the lock is expected to be free again, while the line
  // above shows it still held as the strike begins.
  w.world.Seconds(0.85f);
  EXPECT_EQ(w.PlaysOf("teleport"), 1);
  EXPECT_FALSE(w.skills->isUsingOneSkill);
  EXPECT_TRUE(w.attack->canAttack);
  EXPECT_TRUE(w.skill1Left->isActive);
  EXPECT_TRUE(w.skill1Right->isActive);
}

TEST(FennickSkill3, DashesThroughBombBirdsKicksTheNextEnemyUpAndFinishesAfterTheLanding) {
  DashWorld w(Kit::kFennick);
  TargetEnemy& bird = w.AddEnemy(1.2f, true);
  TargetEnemy& enemy = w.AddEnemy(2.6f);
  w.StartDash("right");
  ASSERT_TRUE(w.StepUntil([&] { return w.State() == "FennickKick"; }));
  EXPECT_FALSE(w.health->canGetHit);
  // Past the bird, stopped in reach of the enemy behind it.
  EXPECT_GT(w.X(), 1.2f + 0.3f);
  // The upper limit is 2.6 - 0.3 - 0.4 - 0.3 + 0.2 = 1.8, and the lower one is the bird's far edge
  // at 1.5.
  EXPECT_LT(w.X(), 2.6f - 0.3f - DashWorld::kHalfWidth - DashWorld::kSkillReach + DashWorld::kStep);

  ASSERT_TRUE(w.StepUntil([&] { return w.landing->activeSelf(); }));
  EXPECT_EQ(enemy.kicks, 1);
  EXPECT_EQ(bird.kicks + bird.blows, 0);
  EXPECT_EQ(w.PlaysOf("miss"), 0);  // the kick met someone
  EXPECT_EQ(w.State(), "Dissappear");
  EXPECT_TRUE(w.skills->isUsingOneSkill);  // not finished before the landing

  ASSERT_TRUE(w.StepUntil([&] { return w.State() == "Skill3JumpOut"; }));
  EXPECT_TRUE(w.blast->activeSelf());
  EXPECT_FALSE(w.landing->activeSelf());
  // The jump-out clip's finish event comes at 0.2, so half a second is enough and a technique that
  // never finishes fails quickly.
  ASSERT_TRUE(w.StepUntil([&] { return !w.skills->isUsingOneSkill; }, 0.5f));
  EXPECT_TRUE(w.health->canGetHit);
  EXPECT_TRUE(w.attack->canAttack);
  EXPECT_TRUE(w.skill2Left->isActive);
  EXPECT_TRUE(w.skill2Right->isActive);
  EXPECT_EQ(w.PlaysOf("fennickSkill"), 1);
}

TEST(FennickSkill3, AKickThatMeetsNobodySoundsTheMissAndFinishesOnTheSpot) {
  DashWorld w(Kit::kFennick);
  w.StartDash("left");
  ASSERT_TRUE(w.StepUntil([&] { return w.State() == "FennickKick"; }));
  ASSERT_TRUE(w.StepUntil([&] { return !w.skills->isUsingOneSkill; }, 1));
  EXPECT_EQ(w.PlaysOf("miss"), 1);
  EXPECT_FALSE(w.landing->activeSelf());
  EXPECT_TRUE(w.health->canGetHit);
  // Longer than the 0.2 set as delayToReturnIdle, so the fighter should be back in its idle state
  // by now.
  w.world.Seconds(0.3f);
  EXPECT_EQ(w.State(), "Idle");
}

struct BossCase {
  const char* name;
  Kit kit;
  // How far the technique got when the boss arrives.
  std::function<bool(DashWorld&)> reached;
};

void PrintTo(const BossCase& c, std::ostream* os) { *os << c.name; }

class BossArrival : public ::testing::TestWithParam<BossCase> {};

TEST_P(BossArrival, LeavesTheButtonsCountingTheLockFreeAndTheFighterHittable) {
  const BossCase c = GetParam();
  DashWorld w(c.kit);
  // The landing case needs someone to kick, since the landing object stays hidden after a miss.
  // The dashing case is not disturbed: it triggers just past 0.5, before the stop near 1.6.
  if (c.kit == Kit::kFennick) w.AddEnemy(2.6f);
  w.StartDash("right");
  ASSERT_TRUE(w.StepUntil([&] { return c.reached(w); }));
  ASSERT_FALSE(w.health->canGetHit);  // the technique's unhittable frames are on

  w.BossArrives();
  EXPECT_FALSE(w.skills->isUsingOneSkill);
  EXPECT_TRUE(w.health->canGetHit);
  EXPECT_EQ(w.State(), "Idle");
  const float stoppedAt = w.X();
  // The technique sits in a different slot for each kit, so the matching pair of buttons is picked
  // here. A kit added to this suite would fall through to the second slot.
  AbstractButtonSkill* left = c.kit == Kit::kVortel ? w.skill1Left : w.skill2Left;
  AbstractButtonSkill* right = c.kit == Kit::kVortel ? w.skill1Right : w.skill2Right;
  const float leftBefore = left->coolTime;
  const float rightBefore = right->coolTime;

  // Longer than the 2 second cooldown and than what was left of the cancelled clips, so a late
  // event or a delayed return would show itself. The cooldowns must keep falling although the
  // technique was cut short.
  w.world.Seconds(2.5f);
  EXPECT_FLOAT_EQ(w.X(), stoppedAt);
  EXPECT_EQ(w.State(), "Idle");  // no strike, kick or jump-out plays over the boss
  EXPECT_LT(left->coolTime, leftBefore);
  EXPECT_LT(right->coolTime, rightBefore);
  EXPECT_FALSE(w.skills->isUsingOneSkill);
  EXPECT_TRUE(w.health->canGetHit);
  if (w.landing) {
    EXPECT_FALSE(w.landing->activeSelf());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Moments, BossArrival,
    ::testing::Values(
        BossCase{"VortelDashing", Kit::kVortel,
                 [](DashWorld& w) { return w.X() > 0.5f && !w.health->canGetHit; }},
        BossCase{"FennickDashing", Kit::kFennick,
                 [](DashWorld& w) { return w.X() > 0.5f && w.State() == "FennickDissappear"; }},
        BossCase{"FennickLanding", Kit::kFennick,
                 [](DashWorld& w) { return w.landing->activeSelf(); }}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(GavrelTeleport, ABossArrivingMidTeleportLeavesNoLockBehind) {
  DashWorld w(Kit::kGavrel);
  w.StartDash("right");
  // Three frames cover at most 0.6 of the 5 units, so the boss arrives while the teleport is still
  // under way.
  w.world.Step(3);
  ASSERT_EQ(w.State(), "FastMove");
  w.BossArrives();
  // Unlike the techniques in BossArrival, the teleport is expected to run on into its strike after
  // the cancel; what matters is that its lock is then released.
  ASSERT_TRUE(w.StepUntil([&] { return w.State() == "Attack1"; }));
  w.world.Seconds(1);
  EXPECT_FALSE(w.skills->isUsingOneSkill);
  EXPECT_FALSE(w.attack->canAttack);  // striking stays the boss encounter's
}

TEST(GavrelKunaiButton, WithoutKunaiRefusesWithTheDropSoundAndKeepsItsCooldownReady) {
  // Declared before the world, so it is already collecting when the scene is built and is
  // destroyed after it.
  TraceLines trace;
  DashWorld w(Kit::kGavrel, 0);
  w.kunaiButton->ThrowRight();
  EXPECT_EQ(w.PlaysOf("kunaiDrop"), 1);
  // Below zero means ready, so a refusal for lack of stock must not restart the countdown.
  EXPECT_LT(w.kunaiButton->coolTime, 0);
  EXPECT_TRUE(w.kunaiButton->CanUseKunai());
  w.world.Seconds(0.5f);
  EXPECT_FLOAT_EQ(w.X(), 0);
  EXPECT_EQ(w.State(), "Idle");
  EXPECT_FALSE(w.skills->isUsingOneSkill);
  EXPECT_TRUE(trace.Of("kunai_teleport").empty());
}

TEST(GavrelKunaiButton, EachTeleportSpendsOneKunaiAndRestartsTheCooldown) {
  TraceLines trace;
  DashWorld w(Kit::kGavrel, 2);
  w.kunaiButton->ThrowRight();
  EXPECT_EQ(w.State(), "FastMove");
  EXPECT_TRUE(w.skills->isUsingOneSkill);
  EXPECT_FALSE(w.attack->canAttack);
  EXPECT_EQ(w.StoredKunai(), 1);
  EXPECT_EQ(w.run->currentKunai, 1);
  EXPECT_EQ(w.PlaysOf("teleport"), 1);
  EXPECT_FLOAT_EQ(w.kunaiButton->coolTime, w.kunaiButton->coolTimeMax);
  // The size is asserted first because the next line indexes the list, and a failed assertion ends
  // the test before that.
  ASSERT_EQ(trace.Of("kunai_teleport").size(), 1u);
  EXPECT_NE(trace.Of("kunai_teleport")[0].find("\"side\":\"right\""), std::string::npos);

  // Cooling: refused with the drop sound, nothing spent.
  w.world.Seconds(1);
  w.kunaiButton->ThrowLeft();
  EXPECT_EQ(w.PlaysOf("kunaiDrop"), 1);
  EXPECT_EQ(w.StoredKunai(), 1);
  EXPECT_FALSE(w.skills->isUsingOneSkill);  // the teleport ended in its strike

  // Together with the second already waited this makes 2.1 seconds since the teleport, enough for
  // the button to be ready again. The refused press in between must not have restarted the
  // countdown.
  w.world.Seconds(1.1f);
  w.kunaiButton->ThrowLeft();
  EXPECT_EQ(w.StoredKunai(), 0);
  EXPECT_EQ(w.direction->currentDirection, "left");
  ASSERT_EQ(trace.Of("kunai_teleport").size(), 2u);
  EXPECT_NE(trace.Of("kunai_teleport")[1].find("\"side\":\"left\""), std::string::npos);
}

struct CoolTimeCase {
  const char* name;
  float coolTime;
  bool teleports;
};

void PrintTo(const CoolTimeCase& c, std::ostream* os) { *os << c.name; }

class KunaiButtonReadiness : public ::testing::TestWithParam<CoolTimeCase> {};

// Ready strictly below 0: a countdown standing exactly on 0 still refuses.
TEST_P(KunaiButtonReadiness, TeleportsOnlyStrictlyBelowZero) {
  const CoolTimeCase c = GetParam();
  DashWorld w(Kit::kGavrel, 3);
  // Set after the world has settled and used without stepping, so the button sees exactly this
  // value and no frame pushes 0 below the limit.
  w.kunaiButton->coolTime = c.coolTime;
  w.kunaiButton->ThrowRight();
  EXPECT_EQ(w.State() == "FastMove", c.teleports);
  EXPECT_EQ(w.StoredKunai(), c.teleports ? 2 : 3);
  EXPECT_EQ(w.PlaysOf("kunaiDrop"), c.teleports ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(CoolTimes, KunaiButtonReadiness,
                         ::testing::Values(CoolTimeCase{"ExactlyZero", 0, false},
                                           CoolTimeCase{"JustBelowZero", -0.001f, true}),
                         [](const auto& p) { return std::string(p.param.name); });

// Situations in which the button does nothing at all, without even the drop sound that an empty
// stock or a running cooldown gives.
struct SilentRefusal {
  const char* name;
  std::function<void(DashWorld&)> setUp;
};

void PrintTo(const SilentRefusal& c, std::ostream* os) { *os << c.name; }

class GavrelSilentRefusal : public ::testing::TestWithParam<SilentRefusal> {};

TEST_P(GavrelSilentRefusal, SpendsNothingAndKeepsTheButtonReady) {
  DashWorld w(Kit::kGavrel, 3);
  GetParam().setUp(w);
  // The set-ups leave different animator states, so the state is compared with what it was just
  // before the press rather than with a fixed name.
  const std::string before = w.State();
  w.kunaiButton->ThrowLeft();
  EXPECT_EQ(w.State(), before);
  // The press is to the left while the fighter starts facing right, so a refusal that came only
  // after turning would be caught here.
  EXPECT_EQ(w.direction->currentDirection, "right");
  EXPECT_EQ(w.StoredKunai(), 3);
  EXPECT_EQ(w.PlaysOf("kunaiDrop") + w.PlaysOf("teleport"), 0);
  EXPECT_TRUE(w.kunaiButton->CanUseKunai());
}

// The last three rows only play a state by hand and take no lock, so the refusal has to come from
// the animator state. The first leaves the animator alone and switches throwing off.
INSTANTIATE_TEST_SUITE_P(
    Reasons, GavrelSilentRefusal,
    ::testing::Values(
        SilentRefusal{"ThrowingSwitchedOff", [](DashWorld& w) { w.throwing->canThrow = false; }},
        SilentRefusal{"Dashing", [](DashWorld& w) { w.animator->Play("Move"); }},
        SilentRefusal{"Dying", [](DashWorld& w) { w.animator->Play("Die"); }},
        SilentRefusal{"Teleporting", [](DashWorld& w) { w.animator->Play("FastMove"); }}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace dash::game::test
