/*
 * Checks whether a path exists from this object to the target and shows the outcome.
 * TestReachability snaps both ends to the navigation mesh, calculates a path, replaces the corner
 * markers and reports the status. MoveToTarget is independent of that test and simply gives the
 * agent its destination. Both pass their messages through Report, which writes to the label, if
 * there is one, and to the log.
 */
#include "Scripts/Development/Navigation/NavigationAgentTester.h"

#include "Engine/Navigation/Navigation.h"
#include "Engine/Navigation/NavigationAgent.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Graphics/TextLabel.h"

namespace varnel {

VARNEL_REGISTER(NavigationAgentTester)

namespace {

/// Metres from the walkable surface within which an end still counts as on it.
constexpr float kOnSurface = 1;

} // namespace

void NavigationAgentTester::Awake() {
    _agent = GetComponent<NavigationAgent>();
    if (_agent)
        return;
    Log::Error("NavigationAgentTester on {} needs a NavigationAgent on its object", Owner().Name());
    SetEnabled(false);
}

void NavigationAgentTester::Start() {
    if (testOnStart)
        TestReachability();
}

void NavigationAgentTester::TestReachability() {
    // Checked again although Awake looks for the agent, because this method can also be called
    // directly, and the target may be unset.
    if (!_agent || !targetDestination) {
        Report("FAILED: No agent or no target to test!", true);
        return;
    }
    const std::optional<Vec3> from = Navigation::SamplePosition(Owner().Position(), kOnSurface);
    const std::optional<Vec3> to = Navigation::SamplePosition(targetDestination->Position(), kOnSurface);
    if (!from || !to) {
        // The agent's end is tested first, so when both ends are off the mesh only the agent is
        // named.
        Report(!from ? "FAILED: Agent is not on the navigation mesh!" : "FAILED: Target is not on the navigation mesh!",
               true);
        return;
    }
    const NavigationPath path = Navigation::CalculatePath(*from, *to);
    // Placed before the status is looked at, so a partial path also shows how far it gets.
    PlaceMarkers(path.corners);
    if (path.status == PathStatus::Complete)
        Report("SUCCESS: Agent can reach target!");
    else
        Report(fmt::format("{}: Cannot reach target completely!",
                           path.status == PathStatus::Partial ? "PARTIAL" : "FAILED"));
}

void NavigationAgentTester::MoveToTarget() {
    if (!_agent || !targetDestination)
        return;
    _agent->SetDestination(targetDestination->Position());
    Report("Moving to target...");
}

void NavigationAgentTester::Report(std::string_view status, bool isError) {
    if (statusText)
        statusText->SetText(status);
    // Only the log level depends on isError. An unreachable target is logged as information, since
    // it is a valid test result; errors are for tests that could not run.
    if (isError)
        Log::Error("{}", status);
    else
        Log::Info("{}", status);
}

void NavigationAgentTester::PlaceMarkers(std::span<const Vec3> corners) {
    // The exchange empties the list before the old markers are destroyed. This comes before the
    // check for a template, so clearing pathMarker still removes the markers of the last run. A
    // marker may already be gone, hence the check on each handle.
    for (const Handle<SceneObject>& marker : std::exchange(_markers, {}))
        if (marker)
            marker->Destroy();
    if (!pathMarker)
        return;
    for (std::size_t index = 0; index < corners.size(); ++index) {
        SceneObject& marker = Instantiate(*pathMarker);
        marker.SetName(fmt::format("PathPoint_{}", index));
        marker.SetPosition(corners[index]);
        _markers.emplace_back(&marker);
    }
}

} // namespace varnel
