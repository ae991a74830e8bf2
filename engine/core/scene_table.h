#pragma once

#include <functional>
#include <string>
#include <vector>

namespace dash {

class Runtime;

// The scenes of the game by index. A scene is a builder that creates its objects.
class SceneTable {
 public:
  using Builder = std::function<void(Runtime&)>;

  int Add(std::string name, Builder build) {
    entries_.push_back({std::move(name), std::move(build)});
    return static_cast<int>(entries_.size()) - 1;
  }
  // Sets scene `index`, growing the table with empty scenes when needed.
  void Set(int index, std::string name, Builder build) {
    if (index >= static_cast<int>(entries_.size())) entries_.resize(static_cast<size_t>(index) + 1);
    entries_[static_cast<size_t>(index)] = {std::move(name), std::move(build)};
  }
  bool Has(int index) const {
    return index >= 0 && index < count() && entries_[static_cast<size_t>(index)].build;
  }
  int count() const { return static_cast<int>(entries_.size()); }
  const std::string& name(int index) const { return entries_.at(static_cast<size_t>(index)).name; }
  const Builder& builder(int index) const { return entries_.at(static_cast<size_t>(index)).build; }

 private:
  struct Entry {
    std::string name;
    Builder build;
  };
  std::vector<Entry> entries_;
};

// Progress of an asynchronous scene load, polled once per frame.
struct AsyncOperation {
  float progress = 0;  // reaches 0.9 when loaded, 1 once the scene is active
  bool isDone = false;
  bool allowSceneActivation = true;
  int sceneIndex = -1;
};

}  // namespace dash
