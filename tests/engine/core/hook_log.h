/*
 * Records lifecycle hooks as text so that tests can check which ran, how often and in what order.
 * Recorders, and tests directly, append to one shared log, so lines from different components end
 * up in a single sequence.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/runtime.h"

namespace dash::test {

// A shared list of "who: hook" lines, so a test can assert the order hooks ran in.
struct HookLog {
  std::vector<std::string> lines;
  // Joined without a space, as in "e:Awake". The look-ups below compare whole lines, so tests must
  // spell them exactly so.
  void Add(const std::string& who, const std::string& what) { lines.push_back(who + ":" + what); }
  bool Has(const std::string& line) const {
    for (const auto& l : lines) {
      if (l == line) return true;
    }
    return false;
  }
  int Count(const std::string& line) const {
    int n = 0;
    for (const auto& l : lines) n += l == line ? 1 : 0;
    return n;
  }
  // Finds the first match. An absent line gives -1, which in an order comparison counts as earlier
  // than any line present.
  int IndexOf(const std::string& line) const {
    for (size_t i = 0; i < lines.size(); ++i) {
      if (lines[i] == line) return static_cast<int>(i);
    }
    return -1;
  }
};

// Records every hook it receives under `who`.
class Recorder : public Behaviour {
 public:
  // Keeps a reference to the log, which must therefore outlive the component, including the hooks
  // run at shutdown.
  Recorder(HookLog& log, std::string who) : log_(log), who_(std::move(who)) {}
  void Awake() override { log_.Add(who_, "Awake"); }
  void OnEnable() override { log_.Add(who_, "OnEnable"); }
  void Start() override { log_.Add(who_, "Start"); }
  void Update() override { log_.Add(who_, "Update"); }
  void LateUpdate() override { log_.Add(who_, "LateUpdate"); }
  void FixedUpdate() override { log_.Add(who_, "FixedUpdate"); }
  void OnDisable() override { log_.Add(who_, "OnDisable"); }
  void OnDestroy() override { log_.Add(who_, "OnDestroy"); }
  void OnGUI() override { log_.Add(who_, "OnGUI"); }
  // The index follows directly, so scene 1 is logged as "OnSceneLoaded1".
  void OnSceneLoaded(int index) override { log_.Add(who_, "OnSceneLoaded" + std::to_string(index)); }
  void Ping() { log_.Add(who_, "Ping"); }
  void Say(std::string s) { log_.Add(who_, "Say " + s); }
  DASH_MESSAGES()

 protected:
  HookLog& log_;
  std::string who_;
};

// Inline because the definition sits in a header. The table is built on the first call and links
// to the base's table.
inline const MessageTable& Recorder::Messages() {
  static const MessageTable table =
      MessageTable::Of<Recorder>(&Behaviour::Messages(), {{"Ping", &Recorder::Ping},
                                                          {"Say", &Recorder::Say}});
  return table;
}

}  // namespace dash::test
