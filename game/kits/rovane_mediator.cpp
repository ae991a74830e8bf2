/*
 * Switches a time dilation on and off and keeps its two halves balanced. Parts collects what has
 * to be compensated, BeginDilation applies it and EndDilation takes it back. `dilating_` makes
 * sure that each start is matched by at most one end, whatever order the messages come in.
 */
#include "game/kits/rovane_mediator.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/kits/rovane_fire_ball.h"
#include "game/kits/umbrix_skill.h"
#include "game/kits/veyl_skill.h"
#include "game/services/event_trace.h"
#include "game/waves/spawner.h"

namespace dash::game {

const MessageTable& RovaneMediator::Messages() {
  static const MessageTable table = MessageTable::Of<RovaneMediator>(
      &Behaviour::Messages(), {{"VeylEffect", &RovaneMediator::VeylEffect},
                               {"DisableVeylEffect", &RovaneMediator::DisableVeylEffect},
                               {"ResumeWhenVeyl", &RovaneMediator::ResumeWhenVeyl}});
  return table;
}

void RovaneMediator::Start() { spawner = Spawner::instance.get(); }

void RovaneMediator::OnDestroy() {
  // Only the time scale is put back here, and only if this object's dilation is still on.
  if (dilating_) Time::SetTimeScale(1);
}

DilationParts RovaneMediator::Parts() {
  // Looked up again in case the spawner did not exist yet when Start ran.
  if (!spawner) spawner = Spawner::instance.get();
  DilationParts p;
  p.fighter = &gameObject();
  p.attackScript = attackScript;
  p.moveScript = moveScript;
  p.delayedSkills = {fireSkill, umbrixSkill};
  p.veylSkill = veylSkill;
  p.flickerEffect = flickerEffect;
  p.animated = {fireBall, mivroFire};
  p.counter = counter;
  p.miss = miss;
  p.spawner = spawner;
  // Twice as fast in real time as normal (2r against the world's 1/r), twice as far.
  p.dashSpeed = 2;
  p.dashLength = 2;
  return p;
}

void RovaneMediator::VeylEffect() {
  if (dilating_) return;
  // Written this way round, the test also refuses NaN, which `rate <= 0` would let through.
  if (!(rate > 0)) {
    LogLine("RovaneMediator: rate must be above 0, time dilation skipped");
    return;
  }
  dilating_ = true;
  // Kept because `rate` is public and may change meanwhile: a dilation begun at 2 must be undone
  // with 2, even if `rate` is 3 by then.
  appliedRate_ = rate;
  BeginDilation(Parts(), rate);
  EventTrace::Emit("time_dilation", {{"on", true}, {"rate", rate}});
}

void RovaneMediator::DisableVeylEffect() {
  if (!dilating_) return;
  dilating_ = false;
  EndDilation(Parts(), appliedRate_);
  EventTrace::Emit("time_dilation", {{"on", false}, {"rate", appliedRate_}});
}

void RovaneMediator::ResumeWhenVeyl() {
  if (!counter || !counter->activeInHierarchy()) return;
  // Off first, then on: VeylEffect returns at once while the flag is set, and a second
  // BeginDilation without an EndDilation would stack the compensation. An inactive counter means
  // there is nothing to resume.
  DisableVeylEffect();
  VeylEffect();
}

}  // namespace dash::game
