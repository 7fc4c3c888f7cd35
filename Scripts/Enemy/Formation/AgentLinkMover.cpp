/*
 * A routine asks the agent each frame for a link, moves the owner across by the chosen method and
 * then completes the link. Start turns off the agent's own traversal first, or both would carry
 * the object. `_isCrossing` spans the move, which lets OnDisable finish a crossing whose routine
 * was stopped.
 */
#include "Scripts/Enemy/Formation/AgentLinkMover.h"

#include "Engine/Loop/Time.h"
#include "Engine/Navigation/NavigationAgent.h"
#include "Engine/Scene/SceneObject.h"

namespace varnel {

VARNEL_REGISTER(AgentLinkMover)

namespace {

constexpr float kJumpHeight = 2;
constexpr float kJumpSeconds = 0.5f;

} // namespace

void AgentLinkMover::Start() {
    _agent = GetComponent<NavigationAgent>();
    if (!_agent) {
        Log::Error("{} has no navigation agent to carry over links", Owner().Name());
        return;
    }
    _agent->autoTraverseLinks = false;
    StartRoutine(Watch());
}

void AgentLinkMover::OnDisable() {
    // Its routine stops with the object; a crossing cut short still lets the agent walk on from the link's end.
    if (std::exchange(_isCrossing, false) && _agent)
        _agent->CompleteLink();
}

Routine AgentLinkMover::Watch() {
    while (_agent) {
        if (const std::optional<LinkCrossing> link = _agent->CurrentLink()) {
            _isCrossing = true;
            OnLinkStart.Raise();
            const Vec3 end = link->end + kUp * _agent->baseOffset;
            switch (m_Method) {
            case OffMeshLinkMoveMethod::Teleport: break;
            case OffMeshLinkMoveMethod::NormalSpeed: co_await Walk(end); break;
            case OffMeshLinkMoveMethod::Parabola: co_await Cross(end, kJumpHeight, false); break;
            case OffMeshLinkMoveMethod::Curve: co_await Cross(end, 0, true); break;
            }
            // Cleared before the link is completed, so that OnDisable can't complete the same link
            // again.
            _isCrossing = false;
            if (_agent)
                _agent->CompleteLink();
            OnLinkEnd.Raise();
        }
        co_await NextFrame();
    }
}

Routine AgentLinkMover::Walk(Vec3 end) {
    // Ends on exact equality, so it relies on `MoveTowards` returning `end` itself once that is
    // within a frame's step.
    while (Owner().Position() != end) {
        Owner().SetPosition(MoveTowards(Owner().Position(), end, _agent->speed * Time::Delta()));
        co_await NextFrame();
    }
}

Routine AgentLinkMover::Cross(Vec3 end, float height, bool useCurve) {
    const Vec3 start = Owner().Position();
    for (float t = 0; t < 1; t += Time::Delta() / kJumpSeconds) {
        // The parabola is 0 at both ends and highest halfway: with height 2, t = 0.25 gives 8 *
        // 0.1875 = 1.5 and t = 0.5 gives 8 * 0.25 = 2.
        const float rise = useCurve ? m_Curve.Evaluate(t) : height * 4 * (t - t * t);
        Owner().SetPosition(start + (end - start) * t + kUp * rise);
        co_await NextFrame();
    }
}

} // namespace varnel
