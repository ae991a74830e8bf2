// Every row of the fighter catalogue, the variant scene included: its scene builds, every
// technique button it shows casts a technique of its own kit, and a seeded bot minute casts at
// least one technique and leaves nothing stuck.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "game/fighter/attack_script.h"
#include "game/fighter/health.h"
#include "game/fighter/throw_script.h"
#include "game/flow/game_manager.h"
#include "game/scenes/fighter_catalogue.h"
#include "game/scenes/game_scenes.h"
#include "game/skills/abstract_button_skill.h"
#include "game/skills/controller_use_skill.h"
#include "game/skills/skill1.h"
#include "game/skills/skill2.h"
#include "game/skills/skill_button.h"
#include "game/skills/skill_two_side.h"
#include "game/waves/spawner.h"
#include "tests/support/bot_run.h"
#include "tests/support/run_invariants.h"

namespace dash::game {
namespace {

constexpr float kBotSeconds = 60;


// Gavrel's technique sits on the kunai buttons (a teleport strike that spends a kunai): he shows no
// technique button and casts by throwing.
constexpr int kKunaiTechnique = 29;

struct Row {
  int id;
  int variant;
  int scene;
};

void PrintTo(const Row& r, std::ostream* os) { *os << "fighter " << r.id << " scene " << r.scene; }

std::vector<Row> Rows() {
  std::vector<Row> rows;
  for (const FighterDescription& d : FighterCatalogue()) {
    const bool second = d.id == kVariantFighterId && d.variant == 1;
    rows.push_back({d.id, d.variant, second ? kSkarnCaldorScene : FighterSceneIndex(d.id)});
  }
  return rows;
}

std::string Name(const ::testing::TestParamInfo<Row>& info) {
  return "Fighter" + std::to_string(info.param.id) + (info.param.variant ? "Variant" : "");
}

// The technique each shown button casts: the casting component of its slot, which the kit must
// have filled with a technique whose state its fighter plays.
const AbstractSkill* SkillOf(const std::string& button) {
  if (button.starts_with("ButtonSkill1")) return Skill1::Instance.get();
  if (button.starts_with("ButtonSkill2Side")) return SkillTwoSide::Instance.get();
  return Skill2::Instance.get();
}

class CatalogueRow : public ::testing::TestWithParam<Row> {};

TEST_P(CatalogueRow, BuildsShowsOnlyItsKitsButtonsAndABotMinuteCastsAndLeavesNothingStuck) {
  const Row row = GetParam();
  test::BotRun run(1, {}, false, 0, row.id, row.scene);
  run.SkipDrawing();
  ASSERT_TRUE(AttackScript::Instance) << "the scene holds a fighter";
  auto* animator = AttackScript::Instance->GetComponent<Animator>();
  ASSERT_NE(animator, nullptr);

  int shown = 0;
  for (const char* name : {"ButtonSkill1Left", "ButtonSkill1Right", "ButtonSkill2Left",
                           "ButtonSkill2Right", "ButtonSkill2Side"}) {
    GameObject* o = run.world.rt().Find(name);
    if (!o || !o->activeInHierarchy() || !o->GetComponent<AbstractButtonSkill>()) continue;
    ++shown;
    const AbstractSkill* skill = SkillOf(name);
    ASSERT_NE(skill, nullptr) << name;
    EXPECT_FALSE(skill->nameState.empty()) << name << " casts no technique";
    EXPECT_TRUE(animator->HasState(skill->nameState))
        << name << " casts " << skill->nameState << ", a state its fighter does not play";
  }
  if (GameObject* o = run.world.rt().Find("ScriptSkillButton")) {
    ++shown;
    EXPECT_NE(o->GetComponent<SkillButton>()->skillScript, nullptr) << "its own technique";
  }
  if (row.id == kKunaiTechnique) {
    EXPECT_EQ(shown, 0) << "his technique is on the kunai buttons";
  } else {
    EXPECT_GT(shown, 0);
  }

  run.Play(kBotSeconds);
  if (row.id == kKunaiTechnique) {
    EXPECT_GE(run.Count("kunai_teleport"), 1);
  } else {
    EXPECT_GE(run.Count("technique_started"), 1);
  }
  const test::RunInvariantReport report =
      test::RunInvariants([](int level) { return level == 16; }).Check(run.trace);
  for (const std::string& fault : report.faults) ADD_FAILURE() << fault;

  // The bot stops: whatever it cast, a stance's countdown included, ends by itself.
  auto buttons = [&] {
    std::vector<AbstractButtonSkill*> out;
    for (const char* name : {"ButtonSkill1Left", "ButtonSkill1Right", "ButtonSkill2Left",
                             "ButtonSkill2Right", "ButtonSkill2Side"}) {
      GameObject* o = run.world.rt().Find(name);
      if (auto* b = o ? o->GetComponent<AbstractButtonSkill>() : nullptr) out.push_back(b);
    }
    return out;
  };
  auto settled = [&] {
    if (ControllerUseSkill::Instance->IsUsingOneSkill() || Time::timeScale() != 1) return false;
    if (!AttackScript::Instance->canAttack || !ThrowScript::Instance->canThrow) return false;
    return std::ranges::all_of(buttons(), [](AbstractButtonSkill* b) { return b->isActive; });
  };
  for (int frame = 0; frame < 12 * 60 && !settled(); ++frame) run.world.Step(1);
  if (GameManager::Instance()->gameState != GameState::Game || Health::Instance->isDie) return;
  EXPECT_FALSE(ControllerUseSkill::Instance->IsUsingOneSkill());
  EXPECT_TRUE(AttackScript::Instance->canAttack);
  EXPECT_TRUE(ThrowScript::Instance->canThrow);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  for (AbstractButtonSkill* b : buttons()) {
    EXPECT_TRUE(b->isActive) << b->gameObject().name() << " stays frozen";
  }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CatalogueRow, ::testing::ValuesIn(Rows()), Name);

}  // namespace
}  // namespace dash::game
