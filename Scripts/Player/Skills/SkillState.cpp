#include "Scripts/Player/Skills/SkillState.h"

#include "Engine/Core/Log.h"
#include "Engine/Graphs/Graph.h"
#include "Engine/Scene/Scenes.h"
#include "Scripts/UI/Skills/SkillButtonsUI.h"

namespace varnel {

VARNEL_REGISTER(SkillState)

Handle<SceneObject> SkillState::Target() const {
    return ValueOf(_enemyTargetVariable);
}

void SkillState::OnEnter() {
    StateBase::OnEnter();
    // Looked for until found: a HUD loaded after the first skill, or made again, still has its taps stopped.
    if (!m_skillButtonsUI)
        m_skillButtonsUI = Scenes().FindComponent<SkillButtonsUI>();
    EnableSkillButtons(false);
    const Handle<SkillDataVariable> active = _skillDataVariable.Get();
    m_runningSkill = active ? active->Value() : nullptr;
    // Without a skill there is nothing to play; the exit, which follows at once, says so.
    if (!m_runningSkill)
        return Finish(false);
    m_runningSkill->Play(Agent(), Target());
    if (FinishOnSkillAnimationEnds()) {
        m_runningSkill->OnSkillFinished.Unsubscribe(this, &SkillState::OnSkillFinished);
        m_runningSkill->OnSkillFinished.Subscribe(this, &SkillState::OnSkillFinished);
    }
}

void SkillState::OnUpdate() {
    if (m_runningSkill)
        m_runningSkill->OnUpdate(Agent(), Target());
}

void SkillState::OnLateUpdate() {
    if (m_runningSkill)
        m_runningSkill->OnLateUpdate(Agent(), Target());
}

// The listener goes with the use: a later use of the same skill by another state must not finish this one.
void SkillState::OnExit() {
    StateBase::OnExit();
    EnableSkillButtons(true);
    StopListening();
    const Handle<SkillData> skill = std::exchange(m_runningSkill, nullptr);
    if (!skill) {
        Log::Error("_skillDataVariable.value.Value == null");
        return;
    }
    skill->Exit(Agent(), Target());
}

void SkillState::OnDrawGizmos() {
    if (m_runningSkill)
        m_runningSkill->DrawGizmos();
}

void SkillState::OnDrawGUI() {
    if (m_runningSkill)
        m_runningSkill->DrawGUI();
}

void SkillState::OnSkillFinished(SkillData&, SceneObject& user) {
    if (&user != &Agent())
        return;
    StopListening();
    Finish();
}

void SkillState::EnableSkillButtons(bool enable) {
    if (const Handle<SkillButtonsUI> buttons = m_skillButtonsUI.As<SkillButtonsUI>())
        buttons->EnableButtons(enable);
}

void SkillState::StopListening() {
    if (m_runningSkill)
        m_runningSkill->OnSkillFinished.Unsubscribe(this, &SkillState::OnSkillFinished);
}

} // namespace varnel
