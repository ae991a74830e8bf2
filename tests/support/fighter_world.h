#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/view/sprite_renderer.h"
#include "game/enemies/abstract_enemy.h"
#include "game/fighter/attack_script.h"
#include "game/fighter/detector_collision.h"
#include "game/fighter/direction_control.h"
#include "game/fighter/flicker_effect.h"
#include "game/fighter/health.h"
#include "game/fighter/health_bar_script.h"
#include "game/fighter/miss_animation_script.h"
#include "game/fighter/move_script.h"
#include "game/flow/game_manager.h"
#include "game/services/event_trace.h"
#include "game/skills/controller_use_skill.h"
#include "game/sound/sound_manager.h"
#include "tests/support/fighter_clips.h"
#include "tests/support/sim_world.h"

namespace dash::game::test {

// Stands in for an enemy kind: counts ordinary blows; by default the first one kills it.
class StandInEnemy : public AbstractEnemy {
 public:
  int blows = 0;
  bool diesOnBlow = true;

  // Marks the enemy dead but leaves its object in the world. isDie is not checked first, so a blow
  // on an enemy already dead still raises the count.
  void Dying() override {
    ++blows;
    if (!diesOnBlow) return;
    isDie = true;
    gameObject().set_tag("Dissapear");
  }
};

// The fighter's values in these tests; the scenes set their own.
struct FighterSetup {
  std::string facing = "right";
  int minTypeAttack = 1;
  int maxTypeAttack = 3;
  float miss_delayTime = 0.5f;
  float hit_delayTime = 0.2f;
  float attackLength = 0.2f;
  float distanceMove = 1.2f;
};

// A fighter standing at (0, 1) with a 1 x 2 box (half-width 0.5), its clips (each attack calls
// "Attack" 0.1 s in and holds its last pose), a miss marker whose clip hides it after 0.3 s, the
// health bar, and a sound manager whose plays the recording device keeps.
class FighterWorld {
 public:
  static constexpr float kBlowTime = kFighterBlowTime;
  static constexpr float kMissClip = 0.3f;

  explicit FighterWorld(FighterSetup setup = {}) {
    GameManager::Instance()->gameState = GameState::Game;
    BuildSound();
    {
      Runtime::BuildScope scope(rt());
      BuildBar();
      BuildFighter(setup);
    }
    world.Step(1);  // the first frame: every start step
  }
  // The game state outlives this world; without the reset the next test would begin in Game.
  ~FighterWorld() { GameManager::Instance()->gameState = GameState::NullState; }

  Runtime& rt() { return world.rt(); }

  // `x` is a world position for the enemy's centre, not a gap to the fighter. With the default
  // width an enemy at 1 spans 0.7 to 1.3, which is 0.2 from the edge of a fighter at 0.
  StandInEnemy& AddEnemy(float x, float width = 0.6f) {
    GameObject& o = rt().CreateObject("enemy");
    o.set_tag("Enemy");
    o.transform().SetPosition({x, 1, 0});
    o.AddComponent<BoxCollider2D>(Vec2{width, 1.6f}, Vec2{}, true);
    return o.AddComponent<StandInEnemy>();
  }

  // Steps past the 0.4 s in which taps are ignored.
  void PassStartLock() { world.Seconds(0.5f); }

  // Nothing here clears the recorded plays, so a test interested in new ones must compare with an
  // earlier count.
  int PlaysOf(const std::string& clip) const {
    int n = 0;
    for (const auto& play : world.audio->Plays()) n += play.clipName == clip;
    return n;
  }
  int HitSounds() const { return PlaysOf("hit1") + PlaysOf("hit2") + PlaysOf("hit3"); }

  std::string State() const { return animator->CurrentState(); }
  float X() const { return fighter->transform().position().x; }

  dash::test::SimWorld world;
  // Set once while the constructor builds the scene. They own nothing and must not be used after
  // this world is gone.
  GameObject* fighter = nullptr;
  GameObject* missMarker = nullptr;
  Animator* animator = nullptr;
  AttackScript* attack = nullptr;
  MoveScript* move = nullptr;
  Health* health = nullptr;
  DirectionControl* direction = nullptr;
  ControllerUseSkill* skills = nullptr;
  Rigidbody2D* body = nullptr;
  SpriteRenderer* sprite = nullptr;
  HealthBarScript* bar = nullptr;
  GameObject* barFill = nullptr;

 private:
  static std::shared_ptr<const AnimatorController> FighterClips() {
    AnimatorController c;
    AddFighterClips(c);
    c.State("Skill", 3);
    c.Default("Idle");
    return std::move(c).Share();
  }

  static std::shared_ptr<const AnimatorController> MarkerClip() {
    AnimatorController c;
    // Length and event time are the same constant, so the marker is hidden only when its clip has
    // run out.
    c.State("Miss", kMissClip).Event(kMissClip, "Disable");
    return std::move(c).Share();
  }

  // The samples are mere filler: plays are told apart by name, so these names must match the ones
  // PlaysOf is asked for.
  static SoundManager::Clip Clip(const char* name) {
    return std::make_shared<AudioClip>(name, std::vector<float>(441, 0.1f));
  }

  void BuildSound() {
    GameObject& o = rt().CreateObject("sound");
    SoundManager& sound = o.AddComponent<SoundManager>();
    sound.hit1 = Clip("hit1");
    sound.hit2 = Clip("hit2");
    sound.hit3 = Clip("hit3");
    sound.miss = Clip("miss");
  }

  void BuildBar() {
    GameObject& o = rt().CreateObject("health bar");
    bar = &o.AddComponent<HealthBarScript>();
    barFill = &rt().CreateObject("fill", &o.transform());
    bar->healthBar = barFill;
    bar->isPlayer = true;
  }

  void BuildFighter(const FighterSetup& setup) {
    GameObject& o = rt().CreateObject("fighter");
    fighter = &o;
    o.set_tag("Player");
    o.transform().SetPosition({0, 1, 0});
    o.AddComponent<BoxCollider2D>(Vec2{1, 2});
    body = &o.AddComponent<Rigidbody2D>();
    // Nothing here builds a floor, so gravity would pull the fighter off the height at which
    // AddEnemy places its enemies.
    body->gravityScale = 0;
    animator = &o.AddComponent<Animator>(FighterClips());
    sprite = &o.AddComponent<SpriteRenderer>();
    direction = &o.AddComponent<DirectionControl>();
    direction->currentDirection = setup.facing;
    o.AddComponent<DetectorCollision>().startDirection = setup.facing;
    attack = &o.AddComponent<AttackScript>();
    attack->minTypeAttack = setup.minTypeAttack;
    attack->maxTypeAttack = setup.maxTypeAttack;
    attack->miss_delayTime = setup.miss_delayTime;
    attack->hit_delayTime = setup.hit_delayTime;
    attack->attackLength = setup.attackLength;
    move = &o.AddComponent<MoveScript>();
    move->distanceMove = setup.distanceMove;
    health = &o.AddComponent<Health>();
    // Has to name the dying state that AddFighterClips adds.
    health->nameState = "Die";
    o.AddComponent<FlickerEffect>();
    skills = &o.AddComponent<ControllerUseSkill>();

    GameObject& marker = rt().CreateObject("miss marker", &o.transform());
    marker.AddComponent<Animator>(MarkerClip());
    marker.AddComponent<MissAnimationScript>();
    marker.SetActive(false);
    missMarker = &marker;
    attack->missAnimation = &marker;
  }
};

// Collects the event trace while alive.
class TraceLines {
 public:
  // Keeps the sink that was installed before, to put it back at the end; nested collectors must
  // therefore go in reverse order. The new sink holds `this`, so the object must stay where it was
  // built.
  TraceLines() {
    previous_ = EventTrace::SetSink([this](const std::string& line) { lines.push_back(line); });
  }
  ~TraceLines() { EventTrace::SetSink(previous_); }

  // The closing quote is part of the search, so asking for "miss" does not return a line whose
  // event is "missed".
  std::vector<std::string> Of(const std::string& event) const {
    std::vector<std::string> out;
    for (const auto& line : lines) {
      if (line.find("\"event\":\"" + event + "\"") != std::string::npos) out.push_back(line);
    }
    return out;
  }

  std::vector<std::string> lines;

 private:
  EventTrace::Sink previous_;
};

}  // namespace dash::game::test
