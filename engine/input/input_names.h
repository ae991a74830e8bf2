#pragma once

#include <string>

#include "engine/input/key.h"
#include "engine/input/pad_button.h"

namespace dash {

// Short labels for on-screen hints: "Q", "3", "Esc"; "A", "LB", "Start".
std::string KeyLabel(Key key);
std::string PadLabel(PadButton button);

}  // namespace dash
