#pragma once

#include <functional>
#include <vector>

#include "engine/ui/button.h"

namespace dash {

class RectTransform;

// A level from 0 to 1 along the widget's width: a press sets it where the finger is and a drag
// carries it along; while it has the keys' focus, Left and Right (a pad's d-pad too) move it by
// `step`. The fill and the handle, when given, follow the value.
class Slider : public Selectable {
 public:
  float step = 0.1f;
  // Canvas units at each end of the track the handle's centre never enters.
  float inset = 0;
  RectTransform* fill = nullptr;    // from the track's start up to the value
  RectTransform* handle = nullptr;  // centred on the value
  // Every change, each frame of a drag included.
  std::vector<std::function<void(float)>> onValueChanged;
  // A drag let go or a key step: a good time to keep the value.
  std::vector<std::function<void(float)>> onChangeEnded;

  float value() const { return value_; }
  // Clamped to 0..1; listeners hear a change.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  Slider& AddListener(std::function<void(float)> fn) {
    onValueChanged.push_back(std::move(fn));
    return *this;
  }

  // A press or a drag at `canvasX` on the track (canvas units), and the end of one.
  void DragTo(float canvasX);
  void EndDrag();
  // One key step to the right (+1) or the left (-1).
  void Step(int direction);
  // A tap has already set the value where it landed; Return has nothing to add.
  void OnClick() override {}

 protected:
  void OnAttach() override;

 private:
  void Show();
  float value_ = 1;
};

}  // namespace dash
