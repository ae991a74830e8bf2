#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/store/save_status.h"

namespace dash {

// Small typed save data: settings, progress, unlocks.
//
// A key holds either an int or a string. Reads are typed: GetInt of a key that holds a string
// returns 0, and GetString of a key that holds an int returns "", exactly as if the key were
// missing (HasKey still reports it). Writing a key replaces its value and its type.
// Reads see every write at once. Use one store from one thread at a time.
class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;

  virtual bool HasKey(std::string_view key) const = 0;
  // 0 when the key is missing or holds a string.
  virtual int32_t GetInt(std::string_view key) const = 0;
  virtual void SetInt(std::string_view key, int32_t value) = 0;
  // "" when the key is missing or holds an int.
  virtual std::string GetString(std::string_view key) const = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;

  // Runs `writes` (which calls Set*/Delete* on this store) as one unit: after a crash either all
  // of them are kept or none. Use it for values that must agree, such as coins and the item
  // they paid for. Calls may nest; the outermost one commits. If `writes` throws, what it wrote
  // before the throw is still stored.
  virtual void WriteAtomically(const std::function<void()>& writes) = 0;

  // Persistent stores commit every write as soon as it is made; Save() tries again whatever the
  // disk refused so far. It never waits on the disk for more than a few milliseconds.
  virtual void Save() = 0;

  // Called by the host once a frame: retries refused writes (and a save file that could not be
  // opened) without ever holding the frame for long.
  virtual void Retry() {}
  // A quiet moment (pause, scene load, quit): folds the write-ahead log into the file, which
  // may wait for the disk. Never called from the middle of play.
  virtual void Checkpoint() {}
  // Whether progress is reaching the disk, for a notice on screen.
  virtual SaveStatus status() const { return SaveStatus::kSaved; }
};

}  // namespace dash
