/*
 * Converts a message argument to the type a handler takes, and finds handlers by walking from a
 * class's table up through its bases.
 */
#include "engine/core/message_table.h"

namespace dash {

int ArgAsInt(const MessageArg& arg) {
  if (auto* i = std::get_if<int>(&arg)) return *i;
  // The cast drops the fraction, so 2.9 arrives as 2 and -2.9 as -2.
  if (auto* f = std::get_if<float>(&arg)) return static_cast<int>(*f);
  return 0;
}

float ArgAsFloat(const MessageArg& arg) {
  if (auto* f = std::get_if<float>(&arg)) return *f;
  if (auto* i = std::get_if<int>(&arg)) return static_cast<float>(*i);
  return 0.0f;
}

std::string ArgAsString(const MessageArg& arg) {
  if (auto* s = std::get_if<std::string>(&arg)) return *s;
  return {};
}

const MessageTable::Handler* MessageTable::Find(std::string_view name) const {
  for (const MessageTable* t = this; t; t = t->parent_) {
    auto it = t->handlers_.find(std::string(name));
    if (it != t->handlers_.end()) return &it->second;
  }
  return nullptr;
}

}  // namespace dash
