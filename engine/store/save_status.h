#pragma once

namespace dash {

// What became of the player's progress, for a notice on screen.
enum class SaveStatus {
  kSaved,     // every write is in the save file (or this store never meant to keep any)
  kWaiting,   // the save file is busy (another program holds it): writes wait in memory
  kDiskFull,  // the disk is full: writes wait in memory until space returns
  kReadOnly,  // the save file can be read but not written: progress of this session is lost
  kInMemory,  // no save file could be used at all: nothing is kept after the game closes
};

}  // namespace dash
