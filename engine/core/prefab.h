#pragma once

#include <functional>
#include <string>

namespace dash {

class GameObject;

// A template: a named builder that fills a fresh root object (components, children, values).
// Runtime::Instantiate builds it, then runs the create and enable hooks inside the same call.
struct Prefab {
  std::string name;
  std::function<void(GameObject& root)> build;

  explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace dash
