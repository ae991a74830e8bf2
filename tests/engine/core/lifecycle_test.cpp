#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "tests/engine/core/hook_log.h"

namespace dash::test {
namespace {

constexpr float kDt = 1.0f / 60.0f;

TEST(Lifecycle, CopyRunsCreateAndEnableInsideTheCallThenCreatorWritesThenStartThenUpdate) {
  HookLog log;  // outlives the runtime, whose shutdown still runs hooks
  Runtime rt;
  Prefab enemy{"Enemy", [&](GameObject& o) { o.AddComponent<Recorder>(log, "e"); }};
  GameObject& copy = rt.Instantiate(enemy, {1, 2, 0});
  log.Add("creator", "after copy");
  copy.SendMessage("Ping");
  rt.Frame(kDt);
  std::vector<std::string> expected = {"e:Awake", "e:OnEnable", "creator:after copy", "e:Ping",
                                       "e:Start", "e:Update"};
  ASSERT_GE(log.lines.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(log.lines.begin(), log.lines.begin() + 6), expected);
  EXPECT_EQ(copy.transform().position(), (Vec3{1, 2, 0}));
}

// Creates a copy from its update: the copy must not be updated before its start.
class Spawner : public Behaviour {
 public:
  Spawner(HookLog& log) : log_(log) {}
  void Update() override {
    if (spawned_) return;
    spawned_ = true;
    runtime().Instantiate({"child", [this](GameObject& o) { o.AddComponent<Recorder>(log_, "c"); }});
  }
  HookLog& log_;
  bool spawned_ = false;
};

TEST(Lifecycle, ObjectCreatedDuringUpdateStartsBeforeItsFirstHookOfAnyKind) {
  HookLog log;  // outlives the runtime, whose shutdown still runs hooks
  Runtime rt;
  rt.CreateObject("spawner").AddComponent<Spawner>(log);
  rt.Frame(kDt);
  // In the spawning frame the copy gets create and enable, then start before its late update.
  EXPECT_EQ(log.IndexOf("c:Update"), -1);
  EXPECT_LT(log.IndexOf("c:Start"), log.IndexOf("c:LateUpdate"));
  rt.Frame(kDt);
  EXPECT_EQ(log.Count("c:Start"), 1);
  EXPECT_EQ(log.Count("c:Update"), 1);
}

TEST(Lifecycle, InactiveObjectRunsCreateOnlyWhenFirstShown) {
  HookLog log;  // outlives the runtime, whose shutdown still runs hooks
  Runtime rt;
  GameObject& o = rt.Instantiate({"hidden", [&](GameObject& g) {
    g.AddComponent<Recorder>(log, "h");
    g.SetActive(false);
  }});
  rt.Step(3);
  EXPECT_TRUE(log.lines.empty());
  o.SetActive(true);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"h:Awake", "h:OnEnable"}));
  o.SetActive(false);
  o.SetActive(true);
  EXPECT_EQ(log.Count("h:Awake"), 1);
  EXPECT_EQ(log.Count("h:OnEnable"), 2);
  EXPECT_EQ(log.Count("h:OnDisable"), 1);
}

TEST(Lifecycle, HidingAParentRunsDisableOfChildrenInsideTheCall) {
  HookLog log;  // outlives the runtime, whose shutdown still runs hooks
  Runtime rt;
  GameObject& parent = rt.CreateObject("panel");
  GameObject& child = rt.CreateObject("bar", &parent.transform());
  child.AddComponent<Recorder>(log, "bar");
  rt.Frame(kDt);
  parent.SetActive(false);
  EXPECT_EQ(log.lines.back(), "bar:OnDisable");
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(child.activeSelf());
  parent.SetActive(true);
  EXPECT_EQ(log.lines.back(), "bar:OnEnable");
}

// Switches itself off in its start; its update must not run until switched on again.
class SelfDisabling : public Recorder {
 public:
  using Recorder::Recorder;
  void Start() override {
    Recorder::Start();
    set_enabled(false);
  }
};

TEST(Lifecycle, StartOfASwitchedOffComponentWaitsUntilItIsSwitchedOn) {
  HookLog log;  // outlives the runtime, whose shutdown still runs hooks
  Runtime rt;
  GameObject& o = rt.CreateObject("o");
  auto& late = o.AddComponent<Recorder>(log, "late");
  late.set_enabled(false);
  auto& shield = o.AddComponent<SelfDisabling>(log, "shield");
  rt.Step(2);
  EXPECT_EQ(log.Count("late:Start"), 0);
  EXPECT_EQ(log.Count("shield:Start"), 1);
  EXPECT_EQ(log.Count("shield:Update"), 0);
  late.set_enabled(true);
  EXPECT_EQ(log.lines.back(), "late:OnEnable");
  rt.Frame(kDt);
  EXPECT_EQ(log.Count("late:Start"), 1);
  EXPECT_EQ(log.Count("late:Update"), 1);
  shield.set_enabled(true);
  rt.Frame(kDt);
  EXPECT_EQ(log.Count("shield:Start"), 1);
  EXPECT_EQ(log.Count("shield:Update"), 1);
}

// Reads a sibling in its enable hook, which runs before start.
class EnableReader : public Behaviour {
 public:
  void OnEnable() override { sawSiblingInEnable = GetComponent<Recorder>() != nullptr; }
  bool sawSiblingInEnable = false;
};

TEST(Lifecycle, BuilderAddsEveryComponentBeforeAnyCreateHookRuns) {
  HookLog log;  // outlives the runtime, whose shutdown still runs hooks
  Runtime rt;
  GameObject& o = rt.Instantiate({"o", [&](GameObject& g) {
    g.AddComponent<EnableReader>();
    g.AddComponent<Recorder>(log, "r");
  }});
  EXPECT_TRUE(o.GetComponent<EnableReader>()->sawSiblingInEnable);
}

TEST(Lifecycle, DestroyedObjectGetsNoMoreHooksAndItsHandleReadsEmptyAfterTheFrame) {
  HookLog log;  // outlives the runtime, whose shutdown still runs hooks
  Runtime rt;
  GameObject& o = rt.CreateObject("o");
  auto& r = o.AddComponent<Recorder>(log, "o");
  Ref<GameObject> handle(o);
  Ref<Recorder> component(r);
  rt.Frame(kDt);
  rt.Destroy(o);
  EXPECT_TRUE(handle);  // still there until the frame ends
  rt.Frame(kDt);
  EXPECT_FALSE(handle);
  EXPECT_FALSE(component);
  EXPECT_EQ(log.Count("o:Update"), 1);
  EXPECT_LT(log.IndexOf("o:OnDisable"), log.IndexOf("o:OnDestroy"));
}

TEST(Lifecycle, DelayedDestroyCountsScaledTime) {
  Runtime rt;
  Ref<GameObject> o(rt.CreateObject("marker"));
  rt.Destroy(*o, 0.3f);
  rt.time().timeScale = 0;
  rt.Step(60);
  EXPECT_TRUE(o);
  rt.time().timeScale = 1;
  rt.Step(17);  // 0.283 s
  EXPECT_TRUE(o);
  rt.Step(2);
  EXPECT_FALSE(o);
}

// Hook order inside one frame, with a fake system standing in for physics, animation, render.
class PhaseSystem : public RuntimeSystem {
 public:
  explicit PhaseSystem(Runtime&) {}
  void FixedStep(float) override { log->Add("sys", "FixedStep"); }
  void PreUpdate() override { log->Add("sys", "PreUpdate"); }
  void Animate(float, float) override { log->Add("sys", "Animate"); }
  void Render() override { log->Add("sys", "Render"); }
  void AfterRender() override { log->Add("sys", "AfterRender"); }
  HookLog* log = nullptr;
};

class RoutineRecorder : public Recorder {
 public:
  using Recorder::Recorder;
  void Start() override {
    StartRoutine(Loop());
    StartRoutine(AtEnd());
  }
  Routine Loop() {
    while (true) {
      co_await NextFrame();
      log_.Add(who_, "Routine");
    }
  }
  Routine AtEnd() {
    while (true) {
      co_await EndOfFrame();
      log_.Add(who_, "EndOfFrame");
    }
  }
};

TEST(Lifecycle, FrameRunsItsStepsInOrder) {
  HookLog log;  // outlives the runtime, whose shutdown still runs hooks
  Runtime rt;
  rt.System<PhaseSystem>().log = &log;
  rt.CreateObject("o").AddComponent<RoutineRecorder>(log, "o");
  rt.Frame(0.02f);
  log.lines.clear();
  rt.Frame(0.02f);
  std::vector<std::string> expected = {"o:FixedUpdate", "sys:FixedStep", "sys:PreUpdate",
                                       "o:Update",      "o:Routine",     "sys:Animate",
                                       "o:LateUpdate",  "sys:Render",    "o:OnGUI",
                                       "sys:AfterRender", "o:EndOfFrame"};
  EXPECT_EQ(log.lines, expected);
}

}  // namespace
}  // namespace dash::test
