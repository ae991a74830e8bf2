// Behaviour every KeyValueStore shares, run against each implementation.
#include "engine/store/key_value_store.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/store/memory_store.h"
#include "engine/store/overlay_store.h"
#include "engine/store/sqlite_store.h"
#include "tests/engine/store/temp_folder.h"

namespace dash {
namespace {

// One row of the suite: `name` becomes the suffix of the test names, and the flags pick the branch
// in SetUp, where `on_disk` is looked at first.
struct StoreKind {
  const char* name;
  bool on_disk;
  bool overlay = false;  // an overlay on a store that already holds other keys
};

// The test bodies use only the KeyValueStore interface, so whatever they expect has to hold for
// the memory, SQLite and overlay stores alike.
class KeyValueStoreTest : public ::testing::TestWithParam<StoreKind> {
 protected:
  void SetUp() override {
    if (GetParam().on_disk) {
      OpenResult opened = SqliteStore::Open(folder_ / "save.db");
      ASSERT_TRUE(opened.persistent) << opened.warning;
      ASSERT_EQ(opened.warning, "");
      store_ = std::move(opened.store);
    } else if (GetParam().overlay) {
      auto below = std::make_shared<MemoryStore>();
      below->SetInt("below", 1);
      store_ = std::make_unique<OverlayStore>(below);
      // Deleting through the overlay makes the store look empty to the tests while the one beneath
      // still holds a key.
      store_->DeleteKey("below");
    } else {
      store_ = std::make_unique<MemoryStore>();
    }
  }

  // Members are destroyed in reverse order, so keeping the folder above store_ means the store
  // closes its database while the folder object still exists.
  test::TempFolder folder_;
  std::unique_ptr<KeyValueStore> store_;
};

TEST_P(KeyValueStoreTest, MissingKeysReadAsDefaults) {
  EXPECT_FALSE(store_->HasKey("coins"));
  EXPECT_EQ(store_->GetInt("coins"), 0);
  EXPECT_EQ(store_->GetString("coins"), "");
}

TEST_P(KeyValueStoreTest, ReadsSeeWritesAtOnce) {
  store_->SetInt("coins", 120);
  store_->SetString("name", "Ria");
  EXPECT_TRUE(store_->HasKey("coins"));
  EXPECT_EQ(store_->GetInt("coins"), 120);
  EXPECT_EQ(store_->GetString("name"), "Ria");
  store_->SetInt("coins", -7);
  EXPECT_EQ(store_->GetInt("coins"), -7);
}

TEST_P(KeyValueStoreTest, ReadsAreTyped) {
  store_->SetInt("level", 3);
  store_->SetString("digits", "42");
  // Asking for the other type gives that type's default, not a conversion: the text "42" reads as
  // 0, although HasKey still finds the key.
  EXPECT_EQ(store_->GetString("level"), "");
  EXPECT_EQ(store_->GetInt("digits"), 0);
  EXPECT_TRUE(store_->HasKey("level"));
  EXPECT_TRUE(store_->HasKey("digits"));

  // Writing replaces the type along with the value.
  store_->SetString("level", "three");
  EXPECT_EQ(store_->GetInt("level"), 0);
  EXPECT_EQ(store_->GetString("level"), "three");
}

TEST_P(KeyValueStoreTest, KeepsIntLimitsAndEmptyValues) {
  // Both ends of the 32-bit range have to come back as written, without wrapping or clamping.
  store_->SetInt("low", INT32_MIN);
  store_->SetInt("high", INT32_MAX);
  store_->SetString("blank", "");
  store_->SetInt("", 5);
  EXPECT_EQ(store_->GetInt("low"), INT32_MIN);
  EXPECT_EQ(store_->GetInt("high"), INT32_MAX);
  EXPECT_TRUE(store_->HasKey("blank"));
  EXPECT_EQ(store_->GetString("blank"), "");
  EXPECT_EQ(store_->GetInt(""), 5);
}

TEST_P(KeyValueStoreTest, KeepsBytesExactly) {
  // The explicit length 3 keeps the zero byte; built from the literal alone, the string would stop
  // after "a".
  const std::string with_zero("a\0b", 3);
  const std::string text = "Zoë's \"best\" run — 日本 🎮";
  store_->SetString(with_zero, text);
  store_->SetString(text, with_zero);
  EXPECT_EQ(store_->GetString(with_zero), text);
  EXPECT_EQ(store_->GetString(text), with_zero);
  // A store that cut keys at the zero byte would have filed the value under "a".
  EXPECT_FALSE(store_->HasKey("a"));
}

TEST_P(KeyValueStoreTest, DeleteKeyRemovesOnlyThatKey) {
  store_->SetInt("a", 1);
  store_->SetInt("b", 2);
  store_->DeleteKey("a");
  // Deleting a key that was never set has to leave the other keys as they are.
  store_->DeleteKey("never-set");
  EXPECT_FALSE(store_->HasKey("a"));
  EXPECT_EQ(store_->GetInt("a"), 0);
  EXPECT_EQ(store_->GetInt("b"), 2);
}

TEST_P(KeyValueStoreTest, DeleteAllEmptiesTheStoreAndItStaysUsable) {
  store_->SetInt("a", 1);
  store_->SetString("b", "x");
  store_->DeleteAll();
  EXPECT_FALSE(store_->HasKey("a"));
  EXPECT_FALSE(store_->HasKey("b"));
  store_->SetInt("a", 9);
  EXPECT_EQ(store_->GetInt("a"), 9);
}

TEST_P(KeyValueStoreTest, AtomicWritesAreVisibleInsideAndAfter) {
  store_->SetInt("coins", 100);
  store_->WriteAtomically([&] {
    // Reads inside the block see the stored value and then the block's own write: 100 - 30 = 70.
    store_->SetInt("coins", store_->GetInt("coins") - 30);
    EXPECT_EQ(store_->GetInt("coins"), 70);
    // A nested call joins in the middle of the outer block. The DeleteAll that follows erases
    // "owned" again, so only the coins set after it remain at the end.
    store_->WriteAtomically([&] { store_->SetString("owned", "hook"); });
    store_->DeleteAll();
    store_->SetInt("coins", 70);
  });
  EXPECT_EQ(store_->GetInt("coins"), 70);
  EXPECT_FALSE(store_->HasKey("owned"));
}

INSTANTIATE_TEST_SUITE_P(Stores, KeyValueStoreTest,
                         ::testing::Values(StoreKind{"Memory", false}, StoreKind{"Sqlite", true},
                                           StoreKind{"Overlay", false, true}),
                         [](const auto& p) { return std::string(p.param.name); });

// The overlay shows the store below until a key is written or deleted over it, and never writes
// to it, whatever it is asked.
TEST(OverlayStore, ShowsTheStoreBelowAndNeverChangesIt) {
  // The test keeps its own pointer to the lower store so it can read it directly once the overlay
  // has been changed.
  auto below = std::make_shared<MemoryStore>();
  below->SetInt("coins", 500);
  below->SetString("0", "Unlocked");
  below->SetInt("kunai", 20);
  OverlayStore overlay(below);
  EXPECT_EQ(overlay.GetInt("coins"), 500);
  EXPECT_EQ(overlay.GetString("0"), "Unlocked");

  overlay.SetInt("coins", 620);
  // The key changes from the number 20 to text in the overlay, so GetInt must give 0 instead of
  // falling through to the 20 below.
  overlay.SetString("kunai", "many");
  overlay.DeleteKey("0");
  overlay.WriteAtomically([&] { overlay.SetInt("lives", 3); });
  overlay.Save();
  EXPECT_EQ(overlay.GetInt("coins"), 620);
  EXPECT_EQ(overlay.GetInt("kunai"), 0);
  EXPECT_FALSE(overlay.HasKey("0"));
  EXPECT_EQ(overlay.GetInt("lives"), 3);
  // Clearing must hide the lower store too: dropping just the overlay's own entries would bring
  // back 500 coins and the "Unlocked" under "0".
  overlay.DeleteAll();
  EXPECT_FALSE(overlay.HasKey("coins"));
  EXPECT_EQ(overlay.GetString("0"), "");

  EXPECT_EQ(below->GetInt("coins"), 500);
  EXPECT_EQ(below->GetString("0"), "Unlocked");
  EXPECT_EQ(below->GetInt("kunai"), 20);
  EXPECT_FALSE(below->HasKey("lives"));
}

}  // namespace
}  // namespace dash
