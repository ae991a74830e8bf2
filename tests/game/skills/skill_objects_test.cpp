#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/mesh_builder.h"
#include "engine/view/camera.h"
#include "engine/view/particle_system.h"
#include "engine/view/sprite_renderer.h"
#include "game/enemies/abstract_enemy.h"
#include "game/enemies/enemy_move.h"
#include "game/services/event_trace.h"
#include "game/skills/controller_use_skill.h"
#include "game/skills/explosion_skill_object.h"
#include "game/skills/gen_object_one_time.h"
#include "game/skills/gen_skill_object_script.h"
#include "game/skills/one_time_effect.h"
#include "game/skills/skill_center_ray_cast.h"
#include "game/skills/skill_object_one_piece.h"
#include "game/skills/special_effects_helper.h"
#include "game/sound/sound_manager.h"
#include "tests/support/sim_world.h"

namespace dash::test {
namespace {

using game::AbstractEnemy;
using game::EventTrace;
using game::ExplosionSkillObject;
using game::SkillCenterRayCast;
using game::SkillObjectOnePiece;
using game::SoundManager;
using game::SpecialEffectsHelper;

// Counts the technique deaths it receives and leaves the "Enemy" tag as a real death does.
class CountingEnemy : public AbstractEnemy {
 public:
  using AbstractEnemy::DyingBySkill;
  int skillDeaths = 0;
  void DyingBySkill() override {
    ++skillDeaths;
    isDie = true;
    gameObject().set_tag("Dissapear");
  }
};

// A street with the sound manager, the effects helper and enemies standing still on y 0. The
// hit, bomb and burst counts and the `technique_kill` trace lines tell who killed what.
class ObjectsWorld {
 public:
  ObjectsWorld() {
    previousSink_ = EventTrace::SetSink([this](const std::string& line) { trace.push_back(line); });
    SoundManager& sound = rt().CreateObject("Sound").AddComponent<SoundManager>();
    for (auto [clip, name] :
         std::vector<std::pair<SoundManager::Clip*, const char*>>{{&sound.hit1, "hit1"},
                                                                  {&sound.hit2, "hit2"},
                                                                  {&sound.hit3, "hit3"},
                                                                  {&sound.bombSound, "bomb"},
                                                                  {&sound.waterSound, "water"},
                                                                  {&sound.sealSound, "seal"},
                                                                  {&sound.skill, "skill"},
                                                                  {&sound.miss, "miss"}}) {
      *clip = std::make_shared<AudioClip>(name, std::vector<float>(441, 0.1f));
    }
    SpecialEffectsHelper& effects =
        rt().CreateObject("Effects").AddComponent<SpecialEffectsHelper>();
    effects.hitEffect1 = Burst();
    effects.enemyGetHitEffect2 = Burst();
    effects.hitEffect3 = Burst();
    w.Step(1);
  }
  ~ObjectsWorld() { EventTrace::SetSink(previousSink_); }

  Runtime& rt() { return w.rt(); }

  CountingEnemy& AddEnemy(float x, const std::string& tag = "Enemy") {
    GameObject& o = rt().CreateObject("Enemy");
    o.set_tag(tag);
    o.transform().SetPosition({x, 0, 0});
    o.AddComponent<Rigidbody2D>().gravityScale = 0;
    o.AddComponent<BoxCollider2D>(Vec2{0.6f, 1.6f}, Vec2{}, true);
    return o.AddComponent<CountingEnemy>();
  }
  // Tagged "Enemy" but without the enemy contract.
  GameObject& AddContractless(float x) {
    GameObject& o = rt().CreateObject("Prop");
    o.set_tag("Enemy");
    o.transform().SetPosition({x, 0, 0});
    o.AddComponent<Rigidbody2D>().gravityScale = 0;
    o.AddComponent<BoxCollider2D>(Vec2{0.6f, 1.6f}, Vec2{}, true);
    return o;
  }

  int Plays(const std::string& clip) const {
    int n = 0;
    for (const auto& play : w.audio->Plays()) n += play.clipName == clip;
    return n;
  }
  int HitSounds() const { return Plays("hit1") + Plays("hit2") + Plays("hit3"); }
  int Bursts() const {
    int n = 0;
    for (GameObject* o : w.runtime->FindGameObjectsWithTag("Untagged")) n += o->name() == "Burst";
    return n;
  }
  int Kills(const std::string& how, const std::string& object) const {
    int n = 0;
    for (const std::string& line : trace) {
      n += line.find("\"event\":\"technique_kill\"") != std::string::npos &&
           line.find("\"object\":\"" + object + "\"") != std::string::npos &&
           line.find("\"how\":\"" + how + "\"") != std::string::npos;
    }
    return n;
  }

  SimWorld w;
  std::vector<std::string> trace;

 private:
  static Prefab Burst() {
    return Prefab{"Burst",
                  [](GameObject& root) { root.AddComponent<ParticleSystem>().startLifetime = 30; }};
  }
  EventTrace::Sink previousSink_;
};

struct Flight {
  float speedX = 0;
  float speedY = 0;
  float rayLength = 0;
  bool isAttacking = false;
  bool collider = true;
  std::shared_ptr<const AnimatorController> clips = nullptr;
};

// Technique projectiles as the kits make them: a copy of a template, with a kinematic body, a
// trigger box and its ray origin a child half a unit ahead.
Prefab ProjectileTemplate(const Flight& f) {
  return Prefab{"Shuriken", [f](GameObject& root) {
                  if (f.collider) {
                    root.AddComponent<Rigidbody2D>().set_isKinematic(true);
                    root.AddComponent<BoxCollider2D>(Vec2{0.4f, 0.4f}, Vec2{}, true);
                  }
                  if (f.clips) root.AddComponent<Animator>(f.clips);
                  GameObject& tip = root.runtime().CreateObject("tip", &root.transform());
                  tip.transform().SetLocalPosition({0.5f, 0, 0});
                  auto& p = root.AddComponent<SkillObjectOnePiece>();
                  p.moveSpeedX = f.speedX;
                  p.moveSpeedY = f.speedY;
                  p.rayOrighinal = &tip.transform();
                  p.rayLength = f.rayLength;
                  p.isAttacking = f.isAttacking;
                }};
}

std::shared_ptr<const AnimatorController> ExplosionClips() {
  AnimatorController c;
  c.State("Fly", 1).Loop();
  c.State("Explosion", 1).Event(1, "Remove");
  c.Default("Fly");
  return std::move(c).Share();
}

Prefab BombTemplate(float speed, float rayLength) {
  return Prefab{"Bomb", [=](GameObject& root) {
                  root.AddComponent<Rigidbody2D>().set_isKinematic(true);
                  root.AddComponent<BoxCollider2D>(Vec2{0.6f, 0.6f}, Vec2{}, true);
                  root.AddComponent<Animator>(ExplosionClips());
                  auto& b = root.AddComponent<ExplosionSkillObject>();
                  b.moveSpeedX = speed;
                  b.rayLength = rayLength;
                }};
}

TEST(TechniqueProjectile, FliesAlongItsOwnAxesInScaledTime) {
  struct Case {
    float yaw;
    float timeScale;
    Vec2 moved;
  };
  for (const Case& c : {Case{0, 1, {3, 1}}, Case{180, 1, {-3, 1}}, Case{0, 0.5f, {1.5f, 0.5f}}}) {
    SCOPED_TRACE(c.yaw);
    SCOPED_TRACE(c.timeScale);
    ObjectsWorld e;
    GameObject& p = e.rt().Instantiate(ProjectileTemplate({.speedX = 3, .speedY = 1}), {0, 2, 0},
                                       Rotation::Euler(0, c.yaw, 0));
    Time::SetTimeScale(c.timeScale);
    e.w.Seconds(1);
    EXPECT_NEAR(p.transform().position().x, c.moved.x, 1e-3f);
    EXPECT_NEAR(p.transform().position().y, 2 + c.moved.y, 1e-3f);
  }
}

// Flying through a row: only the live enemies with the contract die, each once, by contact.
TEST(TechniqueProjectile, TouchKillsLiveEnemiesWithTheContractOnly) {
  ObjectsWorld e;
  CountingEnemy& first = e.AddEnemy(1.5f);
  CountingEnemy& dead = e.AddEnemy(2.5f, "Dissapear");
  e.AddContractless(3.5f);
  CountingEnemy& untagged = e.AddEnemy(4.5f, "Untagged");
  CountingEnemy& second = e.AddEnemy(5.5f);
  Ref<GameObject> p(e.rt().Instantiate(ProjectileTemplate({.speedX = 6, .rayLength = 10})));
  e.w.Seconds(1.2f);

  EXPECT_TRUE(p);  // passes through what it kills
  EXPECT_EQ(first.skillDeaths, 1);
  EXPECT_EQ(second.skillDeaths, 1);
  EXPECT_EQ(dead.skillDeaths, 0);
  EXPECT_EQ(untagged.skillDeaths, 0);
  EXPECT_EQ(e.Kills("contact", "Shuriken"), 2);
  EXPECT_EQ(e.Kills("ray", "Shuriken"), 0);  // the ray is off until the clip turns it on
  EXPECT_EQ(e.HitSounds(), 2);
  EXPECT_EQ(e.Bursts(), 2);
}

// The kill ray points right only for an exact zero turn about y; it reaches `rayLength` from its
// origin, and a body already dying on it gets no second death, sound or burst.
TEST(TechniqueProjectile, KillRayPointsRightOnlyForAnExactZeroTurn) {
  struct Case {
    float yaw;
    bool right;
  };
  for (const Case& c : {Case{0, true}, Case{180, false}, Case{179.9f, false}, Case{0.1f, false}}) {
    SCOPED_TRACE(c.yaw);
    ObjectsWorld e;
    CountingEnemy& left = e.AddEnemy(-2);
    CountingEnemy& right = e.AddEnemy(2);
    CountingEnemy& beyondRight = e.AddEnemy(5);  // past the tip's 4 units
    CountingEnemy& deadRight = e.AddEnemy(3, "Dissapear");
    CountingEnemy& deadLeft = e.AddEnemy(-3, "Dissapear");
    e.AddContractless(3.5f);
    e.AddContractless(-3.5f);
    e.rt().Instantiate(ProjectileTemplate({.rayLength = 4, .isAttacking = true, .collider = false}),
                       {}, Rotation::Euler(0, c.yaw, 0));
    e.w.Step(5);

    EXPECT_EQ(right.skillDeaths, c.right ? 1 : 0);
    EXPECT_EQ(left.skillDeaths, c.right ? 0 : 1);
    EXPECT_EQ(beyondRight.skillDeaths, 0);
    EXPECT_EQ(deadRight.skillDeaths + deadLeft.skillDeaths, 0);
    EXPECT_EQ(e.Kills("ray", "Shuriken"), 1);
    EXPECT_EQ(e.HitSounds(), 1);
    EXPECT_EQ(e.Bursts(), 1);
  }
}

// The object's clip turns the ray on and off and removes it; its sound and time events land.
TEST(TechniqueProjectile, ItsClipDrivesTheRaySoundsTimeAndRemoval) {
  AnimatorController c;
  c.State("Fly", 1)
      .Event(0.1f, "MakeWaterSound")
      .Event(0.2f, "StartAttacking")
      .Event(0.3f, "MakeSumonSound")
      .Event(0.4f, "StopAttacking")
      .Event(0.5f, "NormalTimeScaleSkillObject")
      .Event(0.9f, "Remove");
  c.Default("Fly");
  ObjectsWorld e;
  CountingEnemy& early = e.AddEnemy(3);
  Ref<GameObject> p(e.rt().Instantiate(
      ProjectileTemplate({.rayLength = 4, .collider = false, .clips = std::move(c).Share()})));
  Time::SetTimeScale(0.5f);
  e.w.Seconds(0.15f * 2);  // 0.15 s of clip time
  EXPECT_EQ(early.skillDeaths, 0);
  EXPECT_EQ(e.Plays("water"), 1);
  e.w.Seconds(0.1f * 2);  // 0.25 s
  EXPECT_EQ(early.skillDeaths, 1);
  e.w.Seconds(0.2f * 2);  // 0.45 s: the ray is off again
  EXPECT_EQ(e.Plays("seal"), 1);
  CountingEnemy& late = e.AddEnemy(2);
  e.w.Seconds(0.1f * 2);  // 0.55 s
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  e.w.Seconds(0.3f);  // 0.85 s
  EXPECT_EQ(late.skillDeaths, 0);
  EXPECT_TRUE(p);
  e.w.Seconds(0.1f);
  EXPECT_FALSE(p);
}

TEST(TechniqueObjects, LeavingTheScreenRemovesThem) {
  for (bool explosion : {false, true}) {
    SCOPED_TRACE(explosion);
    ObjectsWorld e;
    e.rt().CreateObject("Camera").AddComponent<Camera>().orthographicSize = 5;  // x within 8.9
    GameObject& p = e.rt().Instantiate(
        explosion ? BombTemplate(10, 1) : ProjectileTemplate({.speedX = 10}), {6, 0, 0});
    MeshBuilder shape;
    shape.Rectangle(-0.2f, -0.2f, 0.4f, 0.4f);
    p.AddComponent<SpriteRenderer>(MakeSprite(shape.Build()));
    Ref<GameObject> handle(p);
    e.w.Seconds(0.2f);  // x 8, still in view
    EXPECT_TRUE(handle);
    e.w.Seconds(0.3f);
    EXPECT_FALSE(handle);
  }
}

class ExplosionTest : public ::testing::Test {
 protected:
  // A bomb from x 0 flying right at 6 units/s with a 3-unit ray; the first enemy stands at 2.
  void SetUp() override {
    first = &e.AddEnemy(2);
    bomb =
        &e.rt().Instantiate(BombTemplate(6, 3)).GetComponent<ExplosionSkillObject>()->gameObject();
    handle = Ref<GameObject>(*bomb);
  }
  ExplosionSkillObject& Bomb() { return *bomb->GetComponent<ExplosionSkillObject>(); }
  // Steps until the first contact; false when it never comes.
  bool FlyToFirstContact() {
    for (int frame = 0; frame < 60 && !Bomb().hasExplosion; ++frame) e.w.Step(1);
    return Bomb().hasExplosion;
  }

  ObjectsWorld e;
  CountingEnemy* first = nullptr;
  GameObject* bomb = nullptr;
  Ref<GameObject> handle;
};

// No ray while flying; the first contact stops it with a bomb sound and "Explosion", and from
// then on it kills along its ray every frame, also whoever walks onto it later.
TEST_F(ExplosionTest, StopsAtTheFirstEnemyAndKeepsKillingAlongItsRay) {
  CountingEnemy& ahead = e.AddEnemy(4);  // on the ray once the bomb stops near 1.4
  CountingEnemy& walker = e.AddEnemy(6);
  CountingEnemy& corpse = e.AddEnemy(3, "Dissapear");
  e.w.Seconds(0.15f);  // x 0.9: a ray from here would reach `ahead`
  EXPECT_EQ(ahead.skillDeaths, 0);
  EXPECT_FALSE(Bomb().hasExplosion);

  ASSERT_TRUE(FlyToFirstContact());
  const float stoppedAt = bomb->transform().position().x;
  EXPECT_EQ(first->skillDeaths, 1);
  EXPECT_EQ(e.Plays("bomb"), 1);
  EXPECT_EQ(bomb->GetComponent<Animator>()->CurrentState(), "Explosion");
  EXPECT_EQ(e.Kills("contact", "Bomb"), 1);

  e.w.Seconds(0.3f);
  EXPECT_FLOAT_EQ(bomb->transform().position().x, stoppedAt);
  EXPECT_EQ(ahead.skillDeaths, 1);
  EXPECT_EQ(walker.skillDeaths, 0);  // beyond the ray's end
  walker.transform().SetPosition({stoppedAt + 2.5f, 0, 0});
  e.w.Step(2);
  EXPECT_EQ(walker.skillDeaths, 1);
  e.w.Seconds(0.2f);
  EXPECT_EQ(ahead.skillDeaths + walker.skillDeaths, 2);
  EXPECT_EQ(corpse.skillDeaths, 0);
  EXPECT_EQ(e.Kills("ray", "Bomb"), 2);
  EXPECT_EQ(e.HitSounds(), 2);
  EXPECT_EQ(e.Plays("bomb"), 1);
  EXPECT_EQ(e.Bursts(), 3);
}

// Each contact replays the blast, so the clip that removes the bomb starts over.
TEST_F(ExplosionTest, ASecondContactReplaysTheExplosion) {
  ASSERT_TRUE(FlyToFirstContact());
  e.w.Seconds(0.6f);
  // Touching the bomb from behind, off its ray.
  CountingEnemy& second = e.AddEnemy(bomb->transform().position().x - 0.5f);
  e.w.Step(3);
  EXPECT_EQ(second.skillDeaths, 1);
  EXPECT_EQ(e.Plays("bomb"), 2);
  EXPECT_EQ(e.Kills("contact", "Bomb"), 2);
  e.w.Seconds(0.6f);  // 1.25 s after the first contact
  EXPECT_TRUE(handle);
  e.w.Seconds(0.5f);
  EXPECT_FALSE(handle);
}

TEST_F(ExplosionTest, UntaggedOrContractlessContactsDoNotSetItOff) {
  e.AddContractless(1);
  e.AddEnemy(1.3f, "Untagged");
  e.w.Seconds(0.15f);  // x 0.9, through both
  EXPECT_FALSE(Bomb().hasExplosion);
  EXPECT_EQ(e.Plays("bomb"), 0);
  EXPECT_TRUE(FlyToFirstContact());
}

// A fighter at the origin turned `yaw` about y with a beam caster, and two enemies on each side
// at 2 and 3; the one at 2 walks through an EnemyMove.
class BeamWorld {
 public:
  explicit BeamWorld(float yaw) {
    GameObject& fighter = e.rt().CreateObject("Fighter");
    fighter.transform().SetEulerAngles({0, yaw, 0});
    GameObject& origin = e.rt().CreateObject("beam origin", &fighter.transform());
    origin.transform().SetLocalPosition({0, 0.2f, 0});
    controller = &fighter.AddComponent<game::ControllerUseSkill>();
    beam = &fighter.AddComponent<SkillCenterRayCast>();
    beam->rayOrigion = &origin.transform();
    beam->skillLength = 5;
    for (float side : {-1.0f, 1.0f}) {
      CountingEnemy& walker = e.AddEnemy(2 * side);
      walkerMoves.push_back(&walker.gameObject().AddComponent<game::EnemyMove>());
      walkers.push_back(&walker);
      standers.push_back(&e.AddEnemy(3 * side));
    }
    e.w.Step(1);
  }

  ObjectsWorld e;
  game::ControllerUseSkill* controller = nullptr;
  SkillCenterRayCast* beam = nullptr;
  std::vector<CountingEnemy*> walkers;  // [left, right]
  std::vector<CountingEnemy*> standers;
  std::vector<game::EnemyMove*> walkerMoves;
};

// Left only when the whole-degree turn is 180: 179.9 reads 179 and casts right.
TEST(TechniqueBeam, KillsOnTheSideOfItsDirectionAndStopsTheWalk) {
  struct Case {
    float yaw;
    bool left;
  };
  for (const Case& c : {Case{0, false}, Case{180, true}, Case{179.9f, false}, Case{180.7f, true}}) {
    SCOPED_TRACE(c.yaw);
    BeamWorld b(c.yaw);
    const size_t hit = c.left ? 0 : 1;
    const size_t spared = 1 - hit;
    EXPECT_EQ(b.beam->GetRayDirection(), (c.left ? Vec2{-1, 0} : Vec2{1, 0}));

    b.e.w.Step(3);  // beam off
    EXPECT_EQ(b.walkers[hit]->skillDeaths + b.standers[hit]->skillDeaths, 0);

    b.beam->gameObject().SendMessage("EnableRayCast");
    b.e.w.Step(3);
    EXPECT_EQ(b.walkers[hit]->skillDeaths, 1);
    EXPECT_EQ(b.standers[hit]->skillDeaths, 1);
    EXPECT_FALSE(b.walkerMoves[hit]->enabled());
    EXPECT_EQ(b.walkers[spared]->skillDeaths + b.standers[spared]->skillDeaths, 0);
    EXPECT_TRUE(b.walkerMoves[spared]->enabled());
    EXPECT_EQ(b.e.Kills("ray", "Fighter"), 2);
    EXPECT_EQ(b.e.HitSounds(), 2);
    EXPECT_EQ(b.e.Bursts(), 2);

    b.beam->gameObject().SendMessage("DisableRayCast");
    CountingEnemy& late = b.e.AddEnemy(c.left ? -1 : 1);
    b.e.w.Step(3);
    EXPECT_EQ(late.skillDeaths, 0);
  }
}

// A boss cuts the clip before it could switch the beam off: the beam goes off with the cast.
TEST(TechniqueBeam, BossInterruptionSwitchesTheBeamOff) {
  BeamWorld b(0);
  b.beam->EnableRayCast();
  b.controller->SetUsingOneSkill();
  b.controller->CancelSkill();
  b.e.w.Step(3);
  EXPECT_EQ(b.walkers[1]->skillDeaths + b.standers[1]->skillDeaths, 0);
}

class LogLines {
 public:
  LogLines() {
    previous_ = SetLogSink([this](std::string_view line) { lines.emplace_back(line); });
  }
  ~LogLines() { SetLogSink(previous_); }
  std::vector<std::string> lines;

 private:
  LogSink previous_;
};

// Clips place scene objects at anchors (pose and all) or copy templates there; an entry the
// scene left empty is logged once and skipped.
TEST(TechniqueObjects, ClipsPlaceObjectsAtTheirAnchors) {
  ObjectsWorld e;
  LogLines log;
  GameObject& anchor0 = e.rt().CreateObject("anchor0");
  anchor0.transform().SetPosition({1, 2, 0});
  anchor0.transform().SetEulerAngles({0, 180, 0});
  GameObject& anchor1 = e.rt().CreateObject("anchor1");
  anchor1.transform().SetPosition({-3, 1, 0});
  GameObject& wave = e.rt().CreateObject("Wave");
  wave.SetActive(false);

  GameObject& caster = e.rt().CreateObject("Caster");
  auto& once = caster.AddComponent<game::GenObjectOneTime>();
  once.gameobjects = {&wave, nullptr};
  once.templates = {Prefab{}, Prefab{"Shard", [](GameObject&) {}}};
  once.gameobjectTransforms = {&anchor0.transform(), &anchor1.transform()};
  auto& pair = caster.AddComponent<game::GenSkillObjectScript>();
  GameObject& blade = e.rt().CreateObject("Blade");
  blade.SetActive(false);
  pair.skillObjects = {&blade};
  pair.skillTransforms = {&anchor1.transform()};

  caster.SendMessage("ShowObject", 0);
  EXPECT_TRUE(wave.activeSelf());
  EXPECT_EQ(wave.transform().position(), (Vec3{1, 2, 0}));
  EXPECT_EQ(wave.transform().eulerAngles(), (Vec3{0, 180, 0}));
  caster.SendMessage("GenObject", 1);
  GameObject* shard = e.rt().Find("Shard");
  ASSERT_NE(shard, nullptr);
  EXPECT_EQ(shard->transform().position(), (Vec3{-3, 1, 0}));
  caster.SendMessage("ShowSkillObject1");
  EXPECT_TRUE(blade.activeSelf());
  EXPECT_EQ(blade.transform().position(), (Vec3{-3, 1, 0}));
  EXPECT_TRUE(log.lines.empty());

  const size_t objects = e.rt().objectCount();
  for (const char* op : {"GenObject", "ShowObject"}) {
    for (int i : {-1, 2, 7}) caster.SendMessage(op, i);
  }
  caster.SendMessage("GenObject", 0);   // no template there
  caster.SendMessage("ShowObject", 1);  // no object there
  caster.SendMessage("ShowSkillObject2");
  EXPECT_EQ(log.lines.size(), 9u);
  EXPECT_EQ(e.rt().objectCount(), objects);

  caster.SendMessage("MakeSealSound");
  caster.SendMessage("MakeThrowSound");
  EXPECT_EQ(e.Plays("skill"), 1);
  EXPECT_EQ(e.Plays("miss"), 1);
}

TEST(TechniqueObjects, OneTimeEffectShowsAndHidesItself) {
  ObjectsWorld e;
  GameObject& flash = e.rt().CreateObject("Flash");
  flash.AddComponent<game::OneTimeEffect>();
  flash.SendMessage("Hide");
  EXPECT_FALSE(flash.activeSelf());
  flash.SendMessage("Show");
  EXPECT_TRUE(flash.activeSelf());
}

}  // namespace
}  // namespace dash::test
