#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dash {

// A small text file of "key=value" lines beside the save ("settings.cfg") for what belongs to the
// machine or the player rather than to the game's progress: the window's placement, how loud and
// how calm the game should be. Whoever owns a key reads and writes only that key; every other
// line is kept as it was, so the window's keys and the player's never drop each other. A line
// that does not parse is forgotten; each reader says which range its values may take.
class SettingsFile {
 public:
  static constexpr const char* kFileName = "settings.cfg";

  // Where the text lives: a file on the desktop, the page's storage in a browser, memory in tests.
  struct Backing {
    // The whole text; empty when there is none yet.
    std::function<std::string()> read;
    // Replaces the whole text; false with a reason on failure.
    std::function<bool(const std::string& text, std::string* error)> write;
  };
  // A file written whole to a temporary beside it and renamed over it, so a crash mid-write keeps
  // the last good settings.
  static Backing FileAt(std::filesystem::path file);
  // Nothing outlives the program.
  static Backing InMemory();

  // Reads the text at once.
  explicit SettingsFile(Backing backing);

  // The value of `key` as written, if the file has it.
  std::optional<std::string> Get(std::string_view key) const;
  // The value as a number; nothing when absent or not a number (the whole value must parse).
  std::optional<int> GetInt(std::string_view key) const;
  std::optional<float> GetFloat(std::string_view key) const;
  // The number only when it lies in [low, high]: a value out of range is as good as none.
  std::optional<int> GetIntIn(std::string_view key, int low, int high) const;
  std::optional<float> GetFloatIn(std::string_view key, float low, float high) const;
  void Set(std::string_view key, std::string value);
  void Remove(std::string_view key);
  void SetInt(std::string_view key, int value) { Set(key, std::to_string(value)); }
  // Written short (at most three decimals), so a slider's 0.7 reads back as 0.7.
  void SetFloat(std::string_view key, float value);

  // Writes every key when something changed since the last read or write. False with a reason
  // when it could not be written (the values stay, and the next Save tries again).
  bool Save(std::string* error);

 private:
  Backing backing_;
  std::vector<std::pair<std::string, std::string>> entries_;  // in the file's order
  bool dirty_ = false;
};

}  // namespace dash
