#pragma once

namespace dash {
class GameObject;
class ParticleSystem;
}  // namespace dash

namespace dash::game::art {

// A player's reduced motion (PlayerSettings): no flashes and softer bursts. Drawing only: a part
// emptied of particles still lasts as long, so every copy lives exactly as long as before.
bool ReducedMotion();
// Under reduced motion, the burst's flash part shows nothing.
void FlashPart(ParticleSystem& part);
// Under reduced motion, every part of the burst on `root` throws fewer, slower, fainter particles.
void SoftenBurst(GameObject& root);

}  // namespace dash::game::art
