#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/animator_playback.h"
#include "engine/core/behaviour.h"

namespace dash {

// Plays an animation controller on its object. Clip events call the named operation on every
// component of the object that declares it (switched off or not). Switching the animator off
// freezes the pose and its events; showing the object again restarts from the default state.
class Animator : public Behaviour {
 public:
  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> controller)
      : playback_(std::move(controller)) {}
  ~Animator() override;

  void SetController(std::shared_ptr<const AnimatorController> controller) {
    playback_ = AnimatorPlayback(std::move(controller));
  }

  // Playing the current state continues it; another state starts at once.
  void Play(std::string_view state) { playback_.Play(state); }
  void PlayFromStart(std::string_view state) { playback_.PlayFromStart(state); }
  const std::string& CurrentState() const { return playback_.CurrentState(); }
  bool IsInState(std::string_view state) const { return playback_.IsPlaying(state); }
  // Whether the controller has a state of that name.
  bool HasState(std::string_view state) const {
    return playback_.controller().FindState(state) >= 0;
  }
  void SetBool(std::string_view name, bool value) { playback_.SetBool(name, value); }
  bool GetBool(std::string_view name) const { return playback_.GetBool(name); }

  float speed() const { return playback_.speed; }
  void set_speed(float s) { playback_.speed = s; }
  // Unscaled animators keep playing while the game is paused (the in-game interface).
  bool unscaledTime() const { return playback_.unscaledTime; }
  void set_unscaledTime(bool on) { playback_.unscaledTime = on; }

  float StateTime() const { return playback_.StateTime(); }
  float NormalizedTime() const { return playback_.NormalizedTime(); }
  float CurrentClipLength() const { return playback_.CurrentClipLength(); }
  AnimatorPlayback& playback() { return playback_; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  void OnAttach() override;

 private:
  friend class AnimationSystem;
  AnimatorPlayback playback_;
  bool restartOnShow_ = false;
};

}  // namespace dash
