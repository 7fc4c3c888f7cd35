/*
 * Advances the attack point with the physics steps and destroys its object once the slide ends.
 */
#include "Scripts/Combat/Melee/AttackExecution.h"

#include "Engine/Render/Gizmos.h"

namespace varnel {

VARNEL_REGISTER(AttackExecution)

void AttackExecution::SetAttackConfiguration(const varnel::AttackConfiguration& configuration) {
    mAttackConfiguration = configuration;
    // Here x is the slide's start and y its end, not a position in the plane.
    lerping.StartLerp(configuration.GuestPosition.x, configuration.GuestPosition.y, configuration.GuestLerpDuration);
}

void AttackExecution::FixedUpdate() {
    lerping.FixedUpdate();
    if (lerping.Finished())
        Owner().Destroy();
}

void AttackExecution::OnDrawGizmos() {
    // Nothing is drawn until a configuration has been set.
    if (mAttackConfiguration)
        Gizmos::DrawWireSphere(CurrentPoint(), 1, Colors::kYellow);
}

} // namespace varnel
