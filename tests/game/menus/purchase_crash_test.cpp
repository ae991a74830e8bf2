// Every purchase, claim and one-time reward of the menu against the real save file, with the
// process killed after each single write it makes: the coins and what they paid for are kept
// both or neither.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/store/sqlite_store.h"
#include "engine/view/render_system.h"
#include "game/flow/game_manager.h"
#include "game/menus/free_coin_panel.h"
#include "game/menus/menu_screen_script.h"
#include "game/scenes/menu_scene.h"
#include "tests/engine/store/temp_folder.h"
#include "tests/support/sim_world.h"

namespace dash::game {
namespace {

// The real store, and a SIGKILL of the whole process right after the chosen write returns.
class KilledAfterWrites : public KeyValueStore {
 public:
  explicit KilledAfterWrites(std::unique_ptr<KeyValueStore> store) : store_(std::move(store)) {}
  void KillAfter(int writes) {
    left_ = writes;
    made_ = 0;
    if (left_ == 0) raise(SIGKILL);
  }
  int made() const { return made_; }

  bool HasKey(std::string_view k) const override { return store_->HasKey(k); }
  int32_t GetInt(std::string_view k) const override { return store_->GetInt(k); }
  void SetInt(std::string_view k, int32_t v) override {
    store_->SetInt(k, v);
    Wrote();
  }
  std::string GetString(std::string_view k) const override { return store_->GetString(k); }
  void SetString(std::string_view k, std::string_view v) override {
    store_->SetString(k, v);
    Wrote();
  }
  void DeleteKey(std::string_view k) override {
    store_->DeleteKey(k);
    Wrote();
  }
  void DeleteAll() override {
    store_->DeleteAll();
    Wrote();
  }
  void WriteAtomically(const std::function<void()>& writes) override {
    store_->WriteAtomically(writes);
  }
  void Save() override { store_->Save(); }
  void Retry() override { store_->Retry(); }
  void Checkpoint() override { store_->Checkpoint(); }
  SaveStatus status() const override { return store_->status(); }

 private:
  void Wrote() {
    ++made_;
    if (left_ > 0 && --left_ == 0) raise(SIGKILL);
  }
  std::unique_ptr<KeyValueStore> store_;
  int left_ = -1;  // not armed
  int made_ = 0;
};

struct MenuAction {
  const char* name;
  std::vector<std::string> keys;  // the values that must agree
  void (*act)(MenuScreenScript&);
};

const MenuAction kActions[] = {
    {"kunai pack", {"coin", "kunai"}, [](MenuScreenScript& m) { m.BuyKunai(); }},
    {"health upgrade", {"coin", "health"}, [](MenuScreenScript& m) { m.BuyLife(); }},
    {"daily reward",
     {"coin", "currentDayReward", "dailyReward"},
     [](MenuScreenScript& m) { m.GetDailyReward(); }},
    {"like reward",
     {"coin", "like"},
     [](MenuScreenScript& m) {
       m.FreeCoinBtnClick();
       m.freeCoinPanel->GetComponent<FreeCoinPanel>()->LikeBtnClick();
     }},
    {"rate reward",
     {"coin", "rate"},
     [](MenuScreenScript& m) {
       m.FreeCoinBtnClick();
       m.freeCoinPanel->GetComponent<FreeCoinPanel>()->RateBtnClick();
     }},
};

using Values = std::map<std::string, int32_t>;

struct Outcome {
  Values kept;     // the agreeing values as the file keeps them
  int writes = 0;  // how many writes the action made, when it was not killed
};

// In a child process: a first launch of the menu on `file`, then `action`, killed after `writes`
// of its writes (never, when it makes fewer).
Outcome RunAndKill(const std::filesystem::path& file, const MenuAction& action, int writes) {
  std::filesystem::remove(file);
  const pid_t child = fork();
  if (child == 0) {
    OpenResult opened = SqliteStore::Open(file);
    if (!opened.persistent) _exit(3);
    auto store = std::make_shared<KilledAfterWrites>(std::move(opened.store));
    {
      test::SimWorld world;
      world.rt().SetService<KeyValueStore>(store);
      world.rt().System<RenderSystem>().SetBackend(nullptr);  // nothing here needs drawing
      GameManager::Instance()->gameState = GameState::NullState;
      world.rt().scenes().Set(0, "menu", BuildMenuScene);
      world.Load(0);
      world.Step(2);  // the first-launch values are written
      store->KillAfter(writes);
      action.act(*MenuScreenScript::Instance);
    }
    _exit(store->made());
  }
  int status = 0;
  waitpid(child, &status, 0);
  Outcome outcome;
  if (WIFEXITED(status)) outcome.writes = WEXITSTATUS(status);
  OpenResult reopened = SqliteStore::Open(file);
  for (const std::string& key : action.keys) outcome.kept[key] = reopened.store->GetInt(key);
  return outcome;
}

class PurchaseCrash : public ::testing::TestWithParam<MenuAction> {};

TEST_P(PurchaseCrash, CoinsAndWhatTheyPaidForSurviveAKillTogetherOrNotAtAll) {
  const MenuAction& action = GetParam();
  test::TempFolder folder;
  const std::filesystem::path file = folder / "save.db";
  constexpr int kNever = 1000;
  const Values before = RunAndKill(file, action, 0).kept;
  const Outcome done = RunAndKill(file, action, kNever);
  ASSERT_NE(before.at("coin"), done.kept.at("coin")) << "the action paid nothing";
  ASSERT_GE(done.writes, static_cast<int>(action.keys.size()));
  for (int writes = 1; writes < done.writes; ++writes) {
    const Values kept = RunAndKill(file, action, writes).kept;
    EXPECT_TRUE(kept == before || kept == done.kept) << "killed after write " << writes;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryPayment, PurchaseCrash, ::testing::ValuesIn(kActions),
                         [](const auto& param) {
                           std::string name = param.param.name;
                           for (char& c : name) c = c == ' ' ? '_' : c;
                           return name;
                         });

}  // namespace
}  // namespace dash::game
