#pragma once

namespace dash::test {

// A layer between SQLite and the real files, installed as SQLite's default while it lives: it
// counts the syncs SQLite asks for and can refuse writes as a full disk does. One at a time.
class FaultyDisk {
 public:
  FaultyDisk();
  ~FaultyDisk();
  FaultyDisk(const FaultyDisk&) = delete;
  FaultyDisk& operator=(const FaultyDisk&) = delete;

  // While full, every write and every growth of the shared-memory index fails.
  void SetFull(bool full);
  // fsync / fdatasync calls SQLite made through this layer.
  int syncs() const;
};

}  // namespace dash::test
