/*
 * Reads single pixels back from a software surface as colours that tests can compare and print,
 * and swaps an environment variable for the length of a scope.
 */
#pragma once

#include <SDL.h>

#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>

namespace dash::testing {

struct Rgba {
  int r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Rgba& c) {
    return out << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
  }
};

inline Rgba PixelAt(SDL_Surface* surface, int x, int y) {
  const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
  Uint32 value = 0;
  // Copies just the bytes one pixel has into the zeroed value, so narrower formats work too and no
  // unaligned Uint32 is read.
  SDL_memcpy(&value, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
  Uint8 r, g, b, a;
  SDL_GetRGBA(value, surface->format, &r, &g, &b, &a);
  return {r, g, b, a};
}

// Sets (or, with nullopt, removes) an environment variable for one scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    // The old value is copied before Apply, since setenv may invalidate the pointer getenv gave;
    // if there was none, the destructor unsets the variable.
    if (const char* old = std::getenv(name)) old_ = old;
    Apply(value);
  }
  ~ScopedEnv() { Apply(old_); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  void Apply(const std::optional<std::string>& value) {
    if (value) {
      setenv(name_.c_str(), value->c_str(), 1);
    } else {
      unsetenv(name_.c_str());
    }
  }

  std::string name_;
  std::optional<std::string> old_;
};

}  // namespace dash::testing
