#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace dash {

class Behaviour;

// The argument of a message or an animation event: none, an int, a float or a string.
using MessageArg = std::variant<std::monostate, int, float, std::string>;

int ArgAsInt(const MessageArg& arg);
float ArgAsFloat(const MessageArg& arg);
std::string ArgAsString(const MessageArg& arg);

// The operations of one component class that messages and animation events may call by name.
// Each class lists its own and chains its base class's table, so a subclass answers both.
class MessageTable {
 public:
  using Handler = std::function<void(Behaviour&, const MessageArg&)>;

  template <class C>
  struct Entry {
    std::string name;
    Handler handler;

    Entry(std::string n, void (C::*f)())
        : name(std::move(n)), handler([f](Behaviour& b, const MessageArg&) {
            (static_cast<C&>(b).*f)();
          }) {}
    Entry(std::string n, void (C::*f)(int))
        : name(std::move(n)), handler([f](Behaviour& b, const MessageArg& a) {
            (static_cast<C&>(b).*f)(ArgAsInt(a));
          }) {}
    Entry(std::string n, void (C::*f)(float))
        : name(std::move(n)), handler([f](Behaviour& b, const MessageArg& a) {
            (static_cast<C&>(b).*f)(ArgAsFloat(a));
          }) {}
    Entry(std::string n, void (C::*f)(std::string))
        : name(std::move(n)), handler([f](Behaviour& b, const MessageArg& a) {
            (static_cast<C&>(b).*f)(ArgAsString(a));
          }) {}
    Entry(std::string n, void (C::*f)(const std::string&))
        : name(std::move(n)), handler([f](Behaviour& b, const MessageArg& a) {
            (static_cast<C&>(b).*f)(ArgAsString(a));
          }) {}
  };

  MessageTable() = default;

  template <class C>
  static MessageTable Of(const MessageTable* parent, std::initializer_list<Entry<C>> entries) {
    MessageTable table;
    table.parent_ = parent;
    for (const auto& e : entries) table.handlers_.emplace(e.name, e.handler);
    return table;
  }

  // The handler for `name`, looked up in this class first, then in its bases; null when none.
  const Handler* Find(std::string_view name) const;

 private:
  const MessageTable* parent_ = nullptr;
  std::unordered_map<std::string, Handler> handlers_;
};

}  // namespace dash

// Declares the message table of a component class; define `Messages()` in the source file with
// MessageTable::Of<Class>(&Base::Messages(), {{"Name", &Class::Name}, ...}).
#define DASH_MESSAGES()                                    \
  static const ::dash::MessageTable& Messages();           \
  const ::dash::MessageTable& messages() const override {  \
    return Messages();                                     \
  }
