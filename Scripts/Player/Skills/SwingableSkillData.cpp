/*
 * Adds a search for a wall or a swing anchor to the skill's update, run after any force for that
 * frame has been applied.
 */
#include "Scripts/Player/Skills/SwingableSkillData.h"

#include "Scripts/Player/Swing/Anchors/WebSwingOptimalPointCalculator.h"
#include "Scripts/Player/Traversal/WallDetection.h"
#include "Scripts/Player/Traversal/WallRun.h"

namespace varnel {

VARNEL_REGISTER(SwingableSkillData)

void SwingableSkillData::OnUpdate(SceneObject&, Handle<SceneObject>) {
    if (AddForceOnUpdate())
        AddForce();
    LookForWallOrSwing();
}

void SwingableSkillData::LookForWallOrSwing() {
    if (!_swingInputDetected || !_swingInputDetected->Value())
        return;
    // A detected wall rules out the swing search for this frame, even when no wall run is
    // assigned.
    if (_wallDetection && _wallDetection->DetectWall()) {
        if (_wallRun)
            _wallRun->CheckViableToWallRun();
    } else if (_pointCalculator) {
        _pointCalculator->Find();
    }
}

} // namespace varnel
