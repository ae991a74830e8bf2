#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/view/sprite_renderer.h"
#include "game/bosses/arrow_script.h"
#include "game/bosses/boss.h"
#include "game/bosses/boss_counter.h"
#include "game/bosses/controller_panel_holder.h"
#include "game/bosses/move_list_controller.h"
#include "game/bosses/move_list_holder.h"
#include "game/flow/control_panel.h"
#include "game/flow/game_manager_test.h"
#include "game/waves/spawner.h"
#include "tests/support/fighter_clips.h"
#include "tests/support/fighter_world.h"

namespace dash::game::test {

// The fighter's side of a won sequence: its "Skill2" clip calls StrikeBoss at the blow, which
// kills every enemy on a short ray ahead (as a finishing technique's objects would), and
// EndFinish at the end, which gives the fighter back as a kit's finish does.
class FinishingBlow : public Behaviour {
 public:
  float reach = 4;

  void StrikeBoss() {
    auto* facing = GetComponent<DirectionControl>();
    const bool right = !facing || facing->currentDirection == "right";
    const Vec2 ahead = right ? Vec2{1, 0} : Vec2{-1, 0};
    for (const RaycastHit2D& hit :
         Physics2D::RaycastAll(transform().position().xy(), ahead, reach)) {
      if (!hit.collider || !hit.collider->CompareTag("Enemy")) continue;
      if (auto* enemy = hit.collider->gameObject().GetComponent<AbstractEnemy>()) {
        enemy->DyingBySkill();
      }
    }
  }

  void EndFinish() {
    if (!AttackScript::Instance) return;
    AttackScript::Instance->canAttack = true;
    AttackScript::Instance->AutoReturn(0.1f);
  }

  DASH_MESSAGES()
};

inline const MessageTable& FinishingBlow::Messages() {
  static const MessageTable table = MessageTable::Of<FinishingBlow>(
      &Behaviour::Messages(),
      {{"StrikeBoss", &FinishingBlow::StrikeBoss}, {"EndFinish", &FinishingBlow::EndFinish}});
  return table;
}

// Counts what bosses' techniques created.
class BossSkillMark : public Behaviour {
 public:
  static inline int created = 0;
  static inline Vec3 lastPosition{};
  void Awake() override {
    ++created;
    lastPosition = transform().position();
  }
};

// Stands in for the ordinary enemies of the levels after the boss, far off the street.
class IdleWalker : public AbstractEnemy {};

// The boss's clips, in clip time: the technique "BossSkill" creates its object at 0.2; the
// departure "Dissappear" closes the encounter and gives strikes back at its end (0.5); "Dying"
// removes the body at its end.
struct BossClipSetup {
  bool departureEvents = true;
};

// A street for the boss encounter: FighterWorld's fighter at x = 0 (its "Skill2" state with the
// finishing blow), the run manager, a control panel with its holder, the arrow panel under its
// always-active holder, and a spawner that starts at level 16, whose one enemy is the boss,
// created 6 units to one side.
class EncounterWorld {
 public:
  static constexpr float kFinishBlow = 0.3f;
  static constexpr float kFinishLength = 0.6f;
  static constexpr float kDepartureClip = 0.5f;
  static constexpr float kBossSkillDelay = 1.2f;

  explicit EncounterWorld(int startLevel = 16, BossClipSetup clips = {}) : clips_(clips) {
    f.animator->SetController(FighterClips());
    // The boss's ray runs at the spawner's street height (y = -0.1): stand the fighter on it.
    f.fighter->transform().SetPosition({0, 0, 0});
    SoundManager::Instance->click =
        std::make_shared<AudioClip>("click", std::vector<float>(441, 0.1f));
    BossSkillMark::created = 0;
    {
      Runtime::BuildScope scope(rt());
      f.fighter->AddComponent<FinishingBlow>();
      GameObject& run = rt().CreateObject("run manager");
      run.set_tag("GameController");
      runManager = &run.AddComponent<GameManagerTest>();
      BuildControlPanel();
      BuildArrowPanel();
      BuildSpawner(startLevel);
    }
    f.world.Step(1);
    f.PassStartLock();
  }

  Runtime& rt() { return f.rt(); }
  dash::test::SimWorld& world() { return f.world; }

  // Steps until the boss stands before the fighter (the arrow panel up); false if it never does.
  bool WalkBossIn(int limitFrames = 600) {
    for (int i = 0; i < limitFrames && !panel->gameObject().activeInHierarchy(); ++i) {
      world().Step(1);
    }
    return panel->gameObject().activeInHierarchy();
  }

  // Overrides the drawn sequence, e.g. "RLLR".
  void SetSequence(const std::string& letters) {
    for (size_t i = 0; i < letters.size() && i < arrows.size(); ++i) {
      arrows[i]->SetSPrite(letters[i] == 'R' ? "right" : "left");
    }
  }

  void TapRight() { world().TapAt(0.75f, 0.5f); }
  void TapLeft() { world().TapAt(0.25f, 0.5f); }
  void Tap(char letter) { letter == 'R' ? TapRight() : TapLeft(); }

  int Count(const std::string& event) const { return static_cast<int>(trace.Of(event).size()); }
  bool Has(const std::string& event, const std::string& fragment) const {
    for (const auto& line : trace.Of(event)) {
      if (line.find(fragment) != std::string::npos) return true;
    }
    return false;
  }

  GameState State() const { return GameManager::Instance()->gameState; }
  bool PanelShown() const { return panel->gameObject().activeInHierarchy(); }
  bool ControlsShown() const { return controlPanel->activeInHierarchy(); }

  // A boss kind with the clips above; walks at 4 units/s and stops 1.5 units short.
  Prefab BossTemplate() const {
    auto clips = BossClips();
    Prefab skill{"boss skill object", [](GameObject& o) { o.AddComponent<BossSkillMark>(); }};
    return Prefab{"boss", [clips, skill](GameObject& o) {
                    o.set_tag("Enemy");
                    o.AddComponent<BoxCollider2D>(Vec2{1, 2}, Vec2{}, true);
                    o.AddComponent<Rigidbody2D>().gravityScale = 0;
                    o.AddComponent<Animator>(clips);
                    Boss& boss = o.AddComponent<Boss>();
                    boss.stopRange = 1.5f;
                    boss.moveSpeed = 4;
                    boss.skillName = "BossSkill";
                    boss.delayBeforeDissappear = kBossSkillDelay;
                    boss.skillObject = skill;
                  }};
  }

  TraceLines trace;
  FighterWorld f;
  GameManagerTest* runManager = nullptr;
  GameObject* controlPanel = nullptr;
  MoveListHolder* holder = nullptr;
  MoveListController* panel = nullptr;
  BossCounter* bar = nullptr;
  GameObject* barFill = nullptr;
  std::vector<ArrowScript*> arrows;
  Spawner* spawner = nullptr;

 private:
  static std::shared_ptr<const AnimatorController> FighterClips() {
    AnimatorController c;
    AddFighterClips(c);
    c.State("Skill2", kFinishLength)
        .Event(kFinishBlow, "StrikeBoss")
        .Event(kFinishLength, "EndFinish");
    c.Default("Idle");
    return std::move(c).Share();
  }

  std::shared_ptr<const AnimatorController> BossClips() const {
    AnimatorController c;
    c.State("Running", 0.5f).Loop();
    c.State("Idle", 1).Loop();
    c.State("BossSkill", 1).Event(0.2f, "GenSkillObject");
    auto departure = c.State("Dissappear", kDepartureClip);
    if (clips_.departureEvents) {
      departure.Event(kDepartureClip, "ProcessWhenFinishFaceBoss")
          .Event(kDepartureClip, "SetPlayerCanAttack");
    }
    c.State("Dying", 0.5f).Event(0.5f, "Remove");
    c.Default("Running");
    return std::move(c).Share();
  }

  void BuildControlPanel() {
    GameObject& o = rt().CreateObject("control panel");
    o.AddComponent<ControlPanel>();
    controlPanel = &o;
    rt().CreateObject("control panel holder").AddComponent<ControllerPanelHolder>();
  }

  void BuildArrowPanel() {
    GameObject& holderObject = rt().CreateObject("MoveListHolder");
    holder = &holderObject.AddComponent<MoveListHolder>();
    GameObject& panelObject = rt().CreateObject("MoveList", &holderObject.transform());
    panel = &panelObject.AddComponent<MoveListController>();
    panel->numArrow = 4;
    GameObject& barObject = rt().CreateObject("BossCounter", &panelObject.transform());
    bar = &barObject.AddComponent<BossCounter>();
    barFill = &rt().CreateObject("fill", &barObject.transform());
    bar->foreGround = barFill;
    barObject.SetActive(false);
    panel->bossCounter = &barObject;
    for (int i = 0; i < 4; ++i) {
      GameObject& slot = rt().CreateObject("Arrow" + std::to_string(i), &panelObject.transform());
      slot.AddComponent<SpriteRenderer>();
      auto& arrow = slot.AddComponent<ArrowScript>();
      for (int p = 0; p < 4; ++p) arrow.sprites.push_back(MakeSprite(Mesh{}));
      panel->arrows.push_back(&arrow);
      arrows.push_back(&arrow);
    }
    panelObject.SetActive(false);
    holder->controller = &panelObject;
  }

  void BuildSpawner(int startLevel) {
    GameObject& o = rt().CreateObject("spawner");
    o.transform().SetPosition({0, 1.1f, 0});
    spawner = &o.AddComponent<Spawner>();
    spawner->waveInfo.currentLevel = startLevel;
    spawner->deltaXSoundNinja = 6;
    Prefab walker{"walker", [](GameObject& w) {
                    w.transform().SetPosition({100, 50, 0});
                    w.AddComponent<IdleWalker>();
                  }};
    spawner->enemies.assign(9, walker);
    spawner->enemies.push_back(BossTemplate());
    spawner->bossId = {10};
  }

  BossClipSetup clips_;
};

}  // namespace dash::game::test
