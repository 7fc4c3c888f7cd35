/*
 * Makes the body kinematic before the base state's enter work and releases it after the base's
 * exit work; without a body, just the base work runs.
 */
#include "Scripts/Player/States/CinematicsState.h"

namespace varnel {

VARNEL_REGISTER(CinematicsState)
VARNEL_REGISTER(DeathState)

void CinematicsState::OnEnter() {
    if (rb) {
        rb->SetKinematic(true);
        rb->SetVelocity(kZero);
        rb->SetAngularVelocity(kZero);
    }
    StateBase::OnEnter();
}

void CinematicsState::OnExit() {
    StateBase::OnExit();
    if (rb)
        rb->SetKinematic(false);
}

} // namespace varnel
