#pragma once

#include "Engine/Math/Curve.h"
#include "Engine/Scene/Component.h"

namespace varnel {

class NavigationAgent;

/// How an enemy gets over a navigation link: put at its end, walked, or jumped along an arc.
VARNEL_DEFINE_ENUM(OffMeshLinkMoveMethod, Teleport, NormalSpeed, Parabola, Curve)

/// Carries its enemy's agent over navigation links itself, such as a jump down from a roof, and tells the movement
/// graph when a crossing starts and ends so that it can play the jump.
class AgentLinkMover : public Component {
public:
    OffMeshLinkMoveMethod m_Method = OffMeshLinkMoveMethod::Parabola;
    /// Height in metres over the crossing's normalized time, for `Curve`.
    varnel::Curve m_Curve;
    Event<> OnLinkStart;
    Event<> OnLinkEnd;

    [[nodiscard]] bool IsCrossing() const { return _isCrossing; }

private:
    void Start() override;
    void OnDisable() override;
    Routine Watch();
    Routine Cross(Vec3 end, float height, bool useCurve);
    Routine Walk(Vec3 end);

    Handle<NavigationAgent> _agent;
    bool _isCrossing = false;

    VARNEL_CLASS(AgentLinkMover, Component, m_Method, m_Curve)
};

} // namespace varnel
