#pragma once

#include "game/fighter/health.h"

namespace dash {
class Transform;
}  // namespace dash

namespace dash::game {

class TessikAutoDefObject;

// Tessik's health: while the guard object is ready, a blow from a side raises it at `defPoint` and
// is absorbed, and so is every blow while it shows; once it has faded it recharges. The blow forms
// with a push and with no side are not guarded.
class TessikHealth : public Health {
 public:
  TessikAutoDefObject* autoDefObject = nullptr;
  Transform* defPoint = nullptr;

  void Dying(const std::string& direction) override;
  using Health::Dying;
  void FinishDefend();

  DASH_MESSAGES()
};

}  // namespace dash::game
