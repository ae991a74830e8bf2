/*
 * Keeps a canvas on the UI system's list from its attachment until its destruction.
 */
#include "engine/ui/canvas.h"

#include "engine/core/runtime.h"
#include "engine/ui/ui_system.h"

namespace dash {

Canvas::~Canvas() {
  if (auto* ui = runtime().FindSystem<UiSystem>()) ui->Unregister(*this);
}

void Canvas::OnAttach() { runtime().System<UiSystem>().Register(*this); }

}  // namespace dash
