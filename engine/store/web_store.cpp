/*
 * Answers reads from an in-memory copy and forwards each change to a JavaScript object on the
 * page. Open copies the page's records into memory_ once, without writing them back. From then on
 * a setter updates memory_ first and then calls the matching EM_JS function, so both sides see
 * changes in the same order.
 */
#include "engine/store/web_store.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

// The page's side is Module.dashSave (web/page.js). Strings cross as UTF-8.
// clang-format off
EM_JS(int, dash_save_count, (), { return Module.dashSave.records.length; });
// Each record is a [key, value] pair, and the JavaScript type of the value decides which getter
// Open calls.
EM_JS(int, dash_save_is_int, (int i), { return typeof Module.dashSave.records[i][1] === 'number'; });
EM_JS(int, dash_save_int, (int i), { return Module.dashSave.records[i][1]; });
// The caller owns the returned buffer and must release it with free, as TakeString does.
EM_JS(char*, dash_save_key, (int i), { return Module.dashSave.copyOut(Module.dashSave.records[i][0]); });
EM_JS(char*, dash_save_string, (int i), { return Module.dashSave.copyOut(Module.dashSave.records[i][1]); });
EM_JS(char*, dash_save_warning, (), { return Module.dashSave.copyOut(Module.dashSave.warning); });
EM_JS(int, dash_save_persistent, (), { return Module.dashSave.opened ? 1 : 0; });
EM_JS(int, dash_save_out_of_space, (), { return Module.dashSave.outOfSpace ? 1 : 0; });
EM_JS(void, dash_save_put_int, (const char* key, int value), {
  Module.dashSave.put(UTF8ToString(key), value);
});
// The length is passed because a string_view need not end in a zero byte.
EM_JS(void, dash_save_put_string, (const char* key, const char* data, int length), {
  Module.dashSave.put(UTF8ToString(key), UTF8ToString(data, length));
});
EM_JS(void, dash_save_delete, (const char* key), { Module.dashSave.remove(UTF8ToString(key)); });
EM_JS(void, dash_save_clear, (), { Module.dashSave.clear(); });
EM_JS(void, dash_save_begin, (), { Module.dashSave.begin(); });
EM_JS(void, dash_save_commit, (), { Module.dashSave.commit(); });
// clang-format on

namespace dash {
namespace {

// Copies the text before freeing it; null reads as an empty string, and freeing null does nothing.
std::string TakeString(char* text) {
  std::string out = text ? text : "";
  std::free(text);
  return out;
}

}  // namespace

OpenResult WebStore::Open() {
  std::unique_ptr<WebStore> store(new WebStore());
  const int count = dash_save_count();
  for (int i = 0; i < count; ++i) {
    const std::string key = TakeString(dash_save_key(i));
    if (dash_save_is_int(i)) {
      store->memory_.SetInt(key, dash_save_int(i));
    } else {
      store->memory_.SetString(key, TakeString(dash_save_string(i)));
    }
  }
  OpenResult result;
  result.warning = TakeString(dash_save_warning());
  // Has to precede the move below, which leaves store null.
  result.persistent = store->persistent_ = dash_save_persistent() != 0;
  result.store = std::move(store);
  return result;
}

SaveStatus WebStore::status() const {
  // Checked first: without persistence, the page's space flag does not matter.
  if (!persistent_) return SaveStatus::kInMemory;
  return dash_save_out_of_space() ? SaveStatus::kDiskFull : SaveStatus::kSaved;
}

void WebStore::SetInt(std::string_view key, int32_t value) {
  memory_.SetInt(key, value);
  // The temporary string supplies the terminating zero and lives until the call returns.
  dash_save_put_int(std::string(key).c_str(), value);
}

void WebStore::SetString(std::string_view key, std::string_view value) {
  memory_.SetString(key, value);
  dash_save_put_string(std::string(key).c_str(), value.data(), static_cast<int>(value.size()));
}

void WebStore::DeleteKey(std::string_view key) {
  memory_.DeleteKey(key);
  dash_save_delete(std::string(key).c_str());
}

void WebStore::DeleteAll() {
  memory_.DeleteAll();
  dash_save_clear();
}

void WebStore::WriteAtomically(const std::function<void()>& writes) {
  dash_save_begin();
  // The page's batch must close even when `writes` stops early, or later writes would wait in it.
  struct Commit {
    ~Commit() { dash_save_commit(); }
  } commit;
  writes();
}

}  // namespace dash
