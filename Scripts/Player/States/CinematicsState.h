#pragma once

#include "Scripts/Player/States/StateBase.h"

namespace varnel {

/// The player held still for a cinematic: the body is kinematic from entering to leaving, so that animation and the
/// mission's steps move it meanwhile. The graph names this state "Cinematics State".
class CinematicsState : public StateBase {
public:
    static constexpr std::string_view kStateName = "Cinematics State";
    static constexpr std::string_view kEnterEvent = "OnCinematicsEvent";
    static constexpr std::string_view kCompleteEvent = "OnCinematicsCompleteEvent";

protected:
    void OnEnter() override;
    void OnExit() override;

    VARNEL_CLASS(CinematicsState, StateBase)
};

/// The player's death: its animation and sounds. Health and the ragdoll are the Player's.
class DeathState : public StateBase {
    VARNEL_CLASS(DeathState, StateBase)
};

} // namespace varnel
