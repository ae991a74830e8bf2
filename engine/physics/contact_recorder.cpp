/*
 * Appends the user data of both fixtures whenever Box2D begins a contact, in callback order.
 */
#include "engine/physics/contact_recorder.h"

namespace dash {

void ContactRecorder::BeginContact(b2Contact* contact) {
  began_.emplace_back(static_cast<std::uint32_t>(contact->GetFixtureA()->GetUserData().pointer),
                      static_cast<std::uint32_t>(contact->GetFixtureB()->GetUserData().pointer));
}

}  // namespace dash
