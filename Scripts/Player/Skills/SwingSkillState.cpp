/*
 * Wraps the base skill state with a time limit: entering announces the skill, and updating
 * finishes the state once the skill's elapsed time reaches its duration.
 */
#include "Scripts/Player/Skills/SwingSkillState.h"

#include "Scripts/Core/Debug/DebugUtils.h"
#include "Scripts/Core/Variables/StaticVariables.h"

namespace varnel {

VARNEL_REGISTER(SwingSkillState)

void SwingSkillState::OnEnter() {
    DebugUtils::Log("Entering swing skill state");
    SkillState::OnEnter();
    // Empty when no skill was active; the base has then already finished the state, and nothing is
    // announced.
    if (const Handle<SkillData> skill = RunningSkill())
        StaticVariables::InvokeAerialSkillPerformed(*skill);
}

void SwingSkillState::OnUpdate() {
    // The skill updates before the time check, so it still acts on its last frame.
    SkillState::OnUpdate();
    const Handle<SkillData> skill = RunningSkill();
    if (skill && skill->ElapsedTime() >= skill->Duration()) {
        DebugUtils::LogFormat("Swing skill {0} ran its {1} s", skill->SkillName(), skill->Duration());
        Finish();
    }
}

void SwingSkillState::OnExit() {
    DebugUtils::Log("Exiting swing skill state");
    SkillState::OnExit();
}

} // namespace varnel
