/*
 * Checks how scenes replace one another and what survives. Each test builds a Game with two
 * registered scenes, asks for a load, and then steps frames, because a normal load only takes
 * effect at the end of a frame. References that become empty, hook counts and the active scene
 * index show which objects were removed and which were kept. The final test covers looking up
 * objects by tag and components by base type.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "tests/engine/core/hook_log.h"

namespace dash::test {
namespace {

constexpr float kDt = 1.0f / 60.0f;

// A run manager that credits coins on "Replay".
class RunManager : public Behaviour {
 public:
  // Must be set before Replay is sent, since Replay writes through it without a check.
  int* credited = nullptr;
  int coins = 7;
  void Replay() { *credited += coins; }
  DASH_MESSAGES()
};
const MessageTable& RunManager::Messages() {
  static const MessageTable t =
      MessageTable::Of<RunManager>(&Behaviour::Messages(), {{"Replay", &RunManager::Replay}});
  return t;
}

// A singleton that survives loads; a later copy removes itself in its create step.
class Keeper : public Recorder {
 public:
  using Recorder::Recorder;
  // Static, so it is shared by all copies and carries over from one test to the next unless it is
  // reset.
  static inline Ref<Keeper> Instance;
  void Awake() override {
    // Logged before the duplicate check, so a copy that removes itself still leaves an Awake line
    // for the tests to count.
    Recorder::Awake();
    if (Instance) {
      runtime().Destroy(gameObject());
      // Destroy leaves the object in place until the frame ends, so without this return the
      // duplicate would go on to replace the survivor in Instance.
      return;
    }
    Instance = this;
    runtime().DontDestroyOnLoad(gameObject());
  }
};

struct Game {
  HookLog log;  // outlives the runtime, whose shutdown still runs hooks
  Runtime rt;
  int credited = 0;
  Game() {
    // Clears what an earlier test left behind; otherwise this game's first keeper could take
    // itself for a duplicate.
    Keeper::Instance.reset();
    // Scenes are numbered in the order they are added, so menu is 0 and run is 1. The builders
    // capture this, so a Game must stay where it was constructed.
    rt.scenes().Add("menu", [this](Runtime& r) {
      r.CreateObject("store").AddComponent<Keeper>(log, "keeper");
    });
    rt.scenes().Add("run", [this](Runtime& r) {
      GameObject& gc = r.CreateObject("controller");
      gc.set_tag("GameController");
      gc.AddComponent<RunManager>().credited = &credited;
    });
  }
};

TEST(Scenes, ALoadTakesEffectAfterTheFrameSoTheOldRunManagerStillGetsReplay) {
  Game g;
  g.rt.LoadSceneImmediately(1);
  g.rt.Frame(kDt);
  Ref<GameObject> oldController(g.rt.FindWithTag("GameController"));
  g.rt.ReloadScene();
  GameObject* found = g.rt.FindWithTag("GameController");
  ASSERT_TRUE(found);
  // The reload is only requested so far: the old controller is still found and its 7 coins are
  // credited. The new one appears after the next frame.
  EXPECT_EQ(found, oldController.get());
  found->SendMessage("Replay");
  EXPECT_EQ(g.credited, 7);
  g.rt.Frame(kDt);
  EXPECT_FALSE(oldController);
  ASSERT_TRUE(g.rt.FindWithTag("GameController"));
  EXPECT_NE(g.rt.FindWithTag("GameController"), oldController.get());
  EXPECT_EQ(g.rt.activeSceneIndex(), 1);
}

TEST(Scenes, TimeScaleIsNotTouchedByLoads) {
  Game g;
  g.rt.LoadSceneImmediately(1);
  g.rt.time().timeScale = 0;
  g.rt.LoadScene(0);
  g.rt.Frame(kDt);
  EXPECT_EQ(g.rt.time().timeScale, 0.0f);
}

TEST(Scenes, ASurvivingSingletonsDuplicateRemovesItselfAndGetsNoStart) {
  Game g;
  g.rt.LoadSceneImmediately(0);
  g.rt.Frame(kDt);
  Keeper* first = Keeper::Instance.get();
  g.rt.LoadScene(1);
  g.rt.Frame(kDt);
  EXPECT_EQ(Keeper::Instance.get(), first);
  EXPECT_EQ(g.log.Count("keeper:OnSceneLoaded1"), 1);
  g.log.lines.clear();
  g.rt.LoadScene(0);
  // Two frames are needed. The first ends with the load that creates the duplicate, and the second
  // is the one in which it would start if it were still there.
  g.rt.Frame(kDt);
  g.rt.Frame(kDt);
  EXPECT_EQ(Keeper::Instance.get(), first);
  EXPECT_EQ(g.log.Count("keeper:Awake"), 1);   // the duplicate's
  EXPECT_EQ(g.log.Count("keeper:Start"), 0);   // it never starts
  EXPECT_EQ(g.log.Count("keeper:OnDestroy"), 1);
  EXPECT_EQ(g.log.Count("keeper:Update"), 2);  // only the survivor updates
  // Only the surviving store is left; the duplicate's object is gone as well as its component.
  EXPECT_EQ(g.rt.FindGameObjectsWithTag("Untagged").size(), 1u);
}

class Surviving : public Behaviour {
 public:
  bool fired = false;
  Routine Later() {
    co_await WaitForSeconds(0.5f);
    fired = true;
  }
};

TEST(Scenes, SurvivorsKeepTheirRoutinesAndDelayedDestructions) {
  Game g;
  g.rt.LoadSceneImmediately(1);
  GameObject& sound = g.rt.CreateObject("One shot audio");
  g.rt.DontDestroyOnLoad(sound);
  auto& s = sound.AddComponent<Surviving>();
  s.StartRoutine(s.Later());
  Ref<GameObject> shot(sound);
  g.rt.Destroy(sound, 1.0f);
  g.rt.LoadScene(0);
  // Forty frames pass the routine's 0.5 s but not the destruction at 1 s, and thirty more bring
  // the total to about 1.17 s. Both have to keep counting across the load.
  g.rt.Step(40);  // 0.67 s
  // s is a plain reference and is only valid while the object lives, so it is read before the
  // destruction is due. Afterwards only the Ref may be asked.
  EXPECT_TRUE(s.fired);
  EXPECT_TRUE(shot);
  g.rt.Step(30);
  EXPECT_FALSE(shot);
}

TEST(Scenes, HandlesToSceneObjectsReadEmptyAfterUnload) {
  Game g;
  g.rt.LoadSceneImmediately(1);
  Ref<RunManager> manager(g.rt.FindObjectOfType<RunManager>());
  ASSERT_TRUE(manager);
  g.rt.LoadScene(0);
  g.rt.Frame(kDt);
  EXPECT_FALSE(manager);
  EXPECT_EQ(g.rt.FindObjectOfType<RunManager>(), nullptr);
}

TEST(Scenes, AsyncLoadReportsProgressOverFramesThenActivates) {
  Game g;
  g.rt.LoadSceneImmediately(0);
  auto op = g.rt.LoadSceneAsync(1);
  std::vector<float> seen;
  // The limit of ten frames turns a load that never finishes into a failed check below and not an
  // endless loop.
  for (int i = 0; i < 10 && !op->isDone; ++i) {
    g.rt.Frame(kDt);
    seen.push_back(op->progress);
  }
  ASSERT_TRUE(op->isDone);
  EXPECT_GE(seen.size(), 3u);
  // Progress stops at 0.9 until the scene is activated and then goes to 1, so the last but one
  // value has to be 0.9.
  EXPECT_FLOAT_EQ(seen[seen.size() - 2], 0.9f);
  EXPECT_FLOAT_EQ(seen.back(), 1.0f);
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
  EXPECT_EQ(g.rt.activeSceneIndex(), 1);
}

TEST(Scenes, AsyncLoadWaitsWhileActivationIsHeld) {
  Game g;
  g.rt.LoadSceneImmediately(0);
  auto op = g.rt.LoadSceneAsync(1);
  op->allowSceneActivation = false;
  // Ten frames are more than the load needs, so it is the held activation that keeps scene 0
  // active.
  g.rt.Step(10);
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_EQ(g.rt.activeSceneIndex(), 0);
  op->allowSceneActivation = true;
  g.rt.Step(2);
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(g.rt.activeSceneIndex(), 1);
}

TEST(Scenes, LoadingAMissingSceneIsIgnored) {
  Game g;
  g.rt.LoadSceneImmediately(1);
  // Only indices 0 and 1 exist here. The request is dropped and the current scene keeps running.
  g.rt.LoadScene(42);
  g.rt.Frame(kDt);
  EXPECT_EQ(g.rt.activeSceneIndex(), 1);
}

// Look-ups: active objects only, creation order; base-type look-ups return subclasses.
class Health : public Behaviour {};
// Has nothing of its own; it is there to show that a look-up for Health also finds a subclass.
class CloneHealth : public Health {};

TEST(Lookups, FindByTagReturnsTheFirstActiveInCreationOrder) {
  Runtime rt;
  GameObject& hidden = rt.CreateObject("a");
  hidden.set_tag("Player");
  // The hidden object is created first, so finding the second one shows that inactive objects are
  // skipped and not merely sorted later.
  hidden.SetActive(false);
  GameObject& fighter = rt.CreateObject("b");
  fighter.set_tag("Player");
  GameObject& clone = rt.CreateObject("c");
  clone.set_tag("Player");
  EXPECT_EQ(rt.FindWithTag("Player"), &fighter);
  EXPECT_EQ(rt.FindGameObjectsWithTag("Player").size(), 2u);
  // Tags are compared with case, so "player" matches nothing and the result is null.
  EXPECT_EQ(rt.FindWithTag("player"), nullptr);
  clone.AddComponent<CloneHealth>();
  EXPECT_NE(clone.GetComponent<Health>(), nullptr);
  EXPECT_EQ(fighter.GetComponent<Health>(), nullptr);
}

}  // namespace
}  // namespace dash::test
