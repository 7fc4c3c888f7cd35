#pragma once

#include "Scripts/Combat/Skills/SkillData.h"
#include "Scripts/Player/States/StateBase.h"

namespace varnel {

/// Runs the active skill on the player from entering to leaving: Play on entering, its per-frame and late hooks
/// while active, Exit on leaving. Unless a subclass says otherwise it finishes when the skill reports its end.
/// The skill that was started is the one exited, even if the active skill changed meanwhile.
class SkillState : public StateBase {
public:
    /// A skill state keeps nothing between uses, so there is nothing to reset.
    void ResetValues() {}

protected:
    void OnEnter() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnExit() override;
    void OnDrawGizmos() override;
    void OnDrawGUI() override;

    [[nodiscard]] virtual bool FinishOnSkillAnimationEnds() const { return true; }
    /// The skill started on entering; absent outside the state or when none was active.
    [[nodiscard]] Handle<SkillData> RunningSkill() const { return m_runningSkill; }
    /// Re-read at every call, as the target may change during the use.
    [[nodiscard]] Handle<SceneObject> Target() const;

private:
    void OnSkillFinished(SkillData& skillData, SceneObject& user);
    void StopListening();
    /// Taps on the HUD's skill buttons stop while a skill plays.
    void EnableSkillButtons(bool enable);

    /// The target handed to the skill.
    Param<Handle<TransformVariable>> _enemyTargetVariable;
    /// The active skill.
    Param<Handle<SkillDataVariable>> _skillDataVariable;

    Handle<SkillData> m_runningSkill;
    /// The HUD's skill buttons, looked up on entry until found.
    Handle<Component> m_skillButtonsUI;

    VARNEL_CLASS(SkillState, StateBase, _enemyTargetVariable, _skillDataVariable)
};

} // namespace varnel
