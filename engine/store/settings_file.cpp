/*
 * Loads "key=value" lines into an ordered list, answers typed reads from it, and writes the whole
 * list back when something has changed. The text comes and goes through a Backing, a pair of
 * functions over a file or a shared string. The constructor feeds each parsed line through Set, so
 * loading and later changes follow the same rules. Values stay text in memory: numbers are parsed
 * at each read, and a bad one reads as absent. The dirty flag, raised by Set and Remove, decides
 * whether Save writes at all.
 */
#include "engine/store/settings_file.h"

#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace dash {
namespace {

std::string Trimmed(std::string_view s) {
  // The carriage return is in the set so that a file with Windows line ends reads the same.
  const size_t begin = s.find_first_not_of(" \t\r");
  if (begin == std::string_view::npos) return {};
  const size_t end = s.find_last_not_of(" \t\r");
  return std::string(s.substr(begin, end - begin + 1));
}

}  // namespace

SettingsFile::Backing SettingsFile::FileAt(std::filesystem::path file) {
  Backing b;
  b.read = [file] {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  };
  b.write = [file](const std::string& text, std::string* error) {
    std::error_code ec;
    // The result is not checked here: if the folder is missing, opening the temporary below fails
    // and reports it.
    std::filesystem::create_directories(file.parent_path(), ec);
    std::filesystem::path temp = file;
    temp += ".new";
    {
      std::ofstream out(temp, std::ios::trunc);
      out << text;
      // Flushing pushes buffered text out now, so a write error shows in the stream state before
      // the rename; the closing brace then closes the file.
      out.flush();
      if (!out) {
        if (error) *error = "cannot write " + temp.string();
        return false;
      }
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) {
      if (error) *error = "cannot replace " + file.string() + ": " + ec.message();
      // This reuses ec, so the message has to be built from it first.
      std::filesystem::remove(temp, ec);
      return false;
    }
    return true;
  };
  return b;
}

SettingsFile::Backing SettingsFile::InMemory() {
  // Both functions hold the same string, so a second SettingsFile made from a copy of this Backing
  // reads what the first one saved.
  auto text = std::make_shared<std::string>();
  return {[text] { return *text; },
          [text](const std::string& t, std::string*) {
            *text = t;
            return true;
          }};
}

SettingsFile::SettingsFile(Backing backing) : backing_(std::move(backing)) {
  std::istringstream in(backing_.read ? backing_.read() : std::string());
  std::string line;
  while (std::getline(in, line)) {
    // Only a # in the very first column marks a comment. Such lines are not stored, so a later
    // Save does not write them back.
    if (!line.empty() && line[0] == '#') continue;
    // The first = splits the line: "a=b=c" gives key "a" and value "b=c".
    const size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    std::string key = Trimmed(std::string_view(line).substr(0, eq));
    if (key.empty()) continue;
    // A key written twice: the later line wins, as it would for a reader going down the file.
    Set(key, Trimmed(std::string_view(line).substr(eq + 1)));
  }
  // Set raised the flag for each line loaded; without this, the first Save would rewrite an
  // unchanged file.
  dirty_ = false;
}

std::optional<std::string> SettingsFile::Get(std::string_view key) const {
  for (const auto& [k, v] : entries_) {
    if (k == key) return v;
  }
  return std::nullopt;
}

std::optional<int> SettingsFile::GetInt(std::string_view key) const {
  const std::optional<std::string> text = Get(key);
  if (!text) return std::nullopt;
  int value = 0;
  const char* end = text->data() + text->size();
  auto [ptr, ec] = std::from_chars(text->data(), end, value);
  // from_chars stops at the first character it cannot use, so "12px" yields 12 with ptr at the p
  // and is refused here.
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::optional<float> SettingsFile::GetFloat(std::string_view key) const {
  const std::optional<std::string> text = Get(key);
  if (!text || text->empty()) return std::nullopt;
  // strtof rather than from_chars: the web build's standard library reads no floats with it.
  // Values are written in the C locale's notation, which is the one a program starts in.
  errno = 0;
  char* end = nullptr;
  const float value = std::strtof(text->c_str(), &end);
  // strtof sets errno on a range error but never clears it, hence the reset above. The end test
  // refuses "0.5x", and isfinite refuses "inf", which strtof accepts.
  if (errno != 0 || end != text->c_str() + text->size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::optional<int> SettingsFile::GetIntIn(std::string_view key, int low, int high) const {
  const std::optional<int> value = GetInt(key);
  return value && *value >= low && *value <= high ? value : std::nullopt;
}

std::optional<float> SettingsFile::GetFloatIn(std::string_view key, float low, float high) const {
  const std::optional<float> value = GetFloat(key);
  return value && *value >= low && *value <= high ? value : std::nullopt;
}

void SettingsFile::Set(std::string_view key, std::string value) {
  // One line per key: a line break inside a value would start a line of its own.
  std::erase(value, '\n');
  std::erase(value, '\r');
  for (auto& [k, v] : entries_) {
    if (k != key) continue;
    // Setting the value a key already has leaves the flag alone, so it causes no write.
    if (v != value) {
      v = std::move(value);
      dirty_ = true;
    }
    return;
  }
  entries_.emplace_back(std::string(key), std::move(value));
  dirty_ = true;
}

void SettingsFile::Remove(std::string_view key) {
  if (std::erase_if(entries_, [key](const auto& e) { return e.first == key; }) > 0) dirty_ = true;
}

void SettingsFile::SetFloat(std::string_view key, float value) {
  char text[32];
  // %.3g keeps three significant digits: 0.7f is 0.699999988 as a double and prints as 0.7, while
  // 1234.5 becomes 1.23e+03.
  std::snprintf(text, sizeof text, "%.3g", static_cast<double>(value));
  Set(key, text);
}

bool SettingsFile::Save(std::string* error) {
  if (!dirty_) return true;
  if (!backing_.write) return true;
  // The leading # makes the constructor skip this line on the next load, so it does not pile up.
  std::string text = "# Dashblade's settings: the window as it was last left, and the player's\n";
  for (const auto& [k, v] : entries_) text += k + "=" + v + "\n";
  if (!backing_.write(text, error)) return false;
  // Cleared only after a successful write, so that a failed one is tried again.
  dirty_ = false;
  return true;
}

}  // namespace dash
