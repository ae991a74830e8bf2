/*
 * Checks calling component methods by name through SendMessage. Each class lists its callable
 * methods in a table that points to its base's table, and sending returns the number of components
 * that took the message.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"

namespace dash::test {
namespace {

class Speedy : public Behaviour {
 public:
  float speed = 2;
  void IncreaseSpeed(float k) { speed *= k; }
  DASH_MESSAGES()
};
const MessageTable& Speedy::Messages() {
  // Built once, on the first call, and then shared by all instances.
  static const MessageTable t =
      MessageTable::Of<Speedy>(&Behaviour::Messages(), {{"IncreaseSpeed", &Speedy::IncreaseSpeed}});
  return t;
}

// A subclass adds its own operation and keeps its base's.
class SidedSpeedy : public Speedy {
 public:
  std::string side;
  int count = 0;
  void SetSide(std::string s) { side = std::move(s); }
  void Replay() { ++count; }
  void Add(int n) { count += n; }
  DASH_MESSAGES()
};
const MessageTable& SidedSpeedy::Messages() {
  // Chains to the direct base's table. Pointing at Behaviour's instead would lose IncreaseSpeed
  // for this class.
  static const MessageTable t = MessageTable::Of<SidedSpeedy>(
      &Speedy::Messages(),
      {{"SetSide", &SidedSpeedy::SetSide}, {"Replay", &SidedSpeedy::Replay}, {"Add", &SidedSpeedy::Add}});
  return t;
}

TEST(Messages, ReachEveryComponentThatDeclaresTheOperationSwitchedOffOrNot) {
  Runtime rt;
  GameObject& o = rt.CreateObject("enemy");
  auto& a = o.AddComponent<Speedy>();
  auto& b = o.AddComponent<SidedSpeedy>();
  b.set_enabled(false);
  // Both components answer, the second through its inherited entry and although it is switched
  // off: 2 * 1.5 = 3 in each.
  EXPECT_EQ(o.SendMessage("IncreaseSpeed", 1.5f), 2);
  EXPECT_FLOAT_EQ(a.speed, 3);
  EXPECT_FLOAT_EQ(b.speed, 3);
  EXPECT_EQ(o.SendMessage("SetSide", std::string("left")), 1);
  EXPECT_EQ(b.side, "left");
}

TEST(Messages, UnknownOperationsAreIgnoredAndArgumentsConvert) {
  Runtime rt;
  GameObject& o = rt.CreateObject("x");
  auto& b = o.AddComponent<SidedSpeedy>();
  EXPECT_EQ(o.SendMessage("NoSuchOperation"), 0);
  o.SendMessage("Replay");
  o.SendMessage("Add", 2.9f);  // a float to an int operation truncates
  o.SendMessage("IncreaseSpeed", 2);
  // One Replay adds 1 and the truncated 2.9 adds 2. The int 2 is converted the other way, giving 2
  // * 2 = 4 for speed.
  EXPECT_EQ(b.count, 3);
  EXPECT_FLOAT_EQ(b.speed, 4);
}

}  // namespace
}  // namespace dash::test
