/*
 * Answers reads from its own map first, and asks the store below only when the key has no entry
 * here and DeleteAll has not run. Writes and deletes change only this object's map and flag.
 */
#include "engine/store/overlay_store.h"

namespace dash {

const OverlayStore::Value* OverlayStore::Written(std::string_view key) const {
  auto it = written_.find(key);
  return it == written_.end() ? nullptr : &it->second;
}

bool OverlayStore::HasKey(std::string_view key) const {
  if (const Value* v = Written(key)) return !std::holds_alternative<std::monostate>(*v);
  return !cleared_ && below_->HasKey(key);
}

int32_t OverlayStore::GetInt(std::string_view key) const {
  if (const Value* v = Written(key)) {
    const int32_t* i = std::get_if<int32_t>(v);
    // A string or a deletion marker answers 0 here; asking below would bring back a value this
    // store has replaced.
    return i ? *i : 0;
  }
  return cleared_ ? 0 : below_->GetInt(key);
}

std::string OverlayStore::GetString(std::string_view key) const {
  if (const Value* v = Written(key)) {
    const std::string* s = std::get_if<std::string>(v);
    return s ? *s : std::string();
  }
  return cleared_ ? std::string() : below_->GetString(key);
}

void OverlayStore::SetInt(std::string_view key, int32_t value) {
  written_.insert_or_assign(std::string(key), value);
}

void OverlayStore::SetString(std::string_view key, std::string_view value) {
  written_.insert_or_assign(std::string(key), std::string(value));
}

void OverlayStore::DeleteKey(std::string_view key) {
  // A marker is stored even for an unknown key, since merely erasing the entry would uncover the
  // value below.
  written_.insert_or_assign(std::string(key), std::monostate{});
}

void OverlayStore::DeleteAll() {
  // Deletion markers can go too, because cleared_ now hides everything below; later writes are
  // still found first.
  written_.clear();
  cleared_ = true;
}

}  // namespace dash
