#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/prefab.h"

namespace dash {
class Animator;
}  // namespace dash

namespace dash::game {

class Skill1;

// What the ice mirror and the paper centre share: placed by a first technique's clip, the centre's
// own clip calls ChangeToSpawning, which plays its loop and, `skillTime` later, its end (whose clip
// hides it). What it releases meanwhile is the subclass's. A centre whose cast was cut (a boss)
// ends at once.
class SpawningCentre : public Behaviour {
 public:
  float skillTime = 2;
  std::vector<Prefab> spawnObjects;
  std::vector<Transform*> spawnPoints;
  bool isSpawming = false;
  std::string loopName;
  std::string endName;
  Animator* animator = nullptr;
  // The technique that placed it.
  Skill1* skill1 = nullptr;

  void Start() override;
  void OnEnable() override;
  void Update() override;

  void ChangeToSpawning();
  // The miss sound of a release.
  void MakeFlySound();
  void Hide();

  DASH_MESSAGES()

 protected:
  // Every frame of the loop.
  virtual void WhileSpawning() = 0;
  // Makes template i at anchor i (the miss sound first); false for an entry the scene lacks.
  bool Release(int i);

 private:
  Routine FinishAfter(float seconds);
  void End();
};

}  // namespace dash::game
