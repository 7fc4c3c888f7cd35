#pragma once

#include "Scripts/Player/Skills/SkillState.h"

namespace varnel {

/// A skill fired in the air. It runs for the skill's own duration, whatever its animation does, and counts as an
/// aerial skill for the missions' experience.
class SwingSkillState : public SkillState {
protected:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    [[nodiscard]] bool FinishOnSkillAnimationEnds() const override { return false; }

    VARNEL_CLASS(SwingSkillState, SkillState)
};

} // namespace varnel
