#pragma once

#include "Scripts/Player/Skills/SwingSkillData.h"

namespace varnel {

class WallDetection;
class WallRun;
class WebSwingOptimalPointCalculator;

/// A movement skill the player can leave for a wall run or a new swing: while the swing button is held, each frame
/// looks for a wall to run on and, without one, for an anchor to swing from, as the aerial state does. The graph
/// leaves the skill on the flags those searches raise. Missing references only skip the search they serve.
class SwingableSkillData : public SwingSkillData {
public:
    void OnUpdate(SceneObject& source, Handle<SceneObject> targetToAttack) override;

protected:
    /// The wall run or the swing search, while the swing button is held.
    void LookForWallOrSwing();

private:
    Handle<BoolVariable> _swingInputDetected;
    Handle<WallDetection> _wallDetection;
    Handle<WallRun> _wallRun;
    Handle<WebSwingOptimalPointCalculator> _pointCalculator;
    Handle<BoolVariable> _swingSkillTriggered;

    VARNEL_CLASS(SwingableSkillData, SwingSkillData, _swingInputDetected, _wallDetection, _wallRun, _pointCalculator,
                 _swingSkillTriggered)
};

} // namespace varnel
