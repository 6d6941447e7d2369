#pragma once
// Makes the animation components known to templates by name (Animator,
// ParticleSystem, SplinePath, SplineFollower, SplineMesh) and registers the
// float properties of anim's and render's components that clips may drive.
// Call once at start-up.

namespace qv {

void registerAnimComponents();

}  // namespace qv
