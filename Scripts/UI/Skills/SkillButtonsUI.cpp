/*
 * Mirrors a list of skills onto a fixed row of buttons by index. Changes to the list lead to
 * UpdateButtonsLayout, which reads each slot again; clicks lead to SelectSkill, which publishes
 * the skill through shared variables.
 */
#include "Scripts/UI/Skills/SkillButtonsUI.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneObject.h"

namespace varnel {

VARNEL_REGISTER(SkillButtonsUI)

void SkillButtonsUI::Start() {
    if (_skills) {
        _skills->OnItemAdded.Subscribe(this, &SkillButtonsUI::OnItemAdded);
        _skills->OnItemRemoved.Subscribe(this, &SkillButtonsUI::OnItemRemoved);
    }
    UpdateButtonsLayout();
    for (std::size_t i = 0; i < _buttonObjects.size(); ++i) {
        const Handle<AbilityItemUI>& button = _buttonObjects[i];
        if (!button)
            continue;
        // The index is captured, not the skill: SelectSkill looks the slot up at the click, so a
        // changed list needs no new subscription.
        if (const Handle<Button> control = button->Selectable.As<Button>())
            control->OnClick.Subscribe(this, [this, index = static_cast<int>(i)] { SelectSkill(index); });
    }
}

void SkillButtonsUI::OnDestroy() {
    if (_skills) {
        _skills->OnItemAdded.Unsubscribe(this);
        _skills->OnItemRemoved.Unsubscribe(this);
    }
}

void SkillButtonsUI::UpdateButtonsLayout() {
    const std::size_t slots = _skills ? _skills->Count() : 0;
    for (std::size_t i = 0; i < _buttonObjects.size(); ++i) {
        const Handle<AbilityItemUI>& button = _buttonObjects[i];
        if (!button)
            continue;
        // Buttons past the end of the list count as empty slots: with two skills and four buttons,
        // the last two hide.
        const Handle<SkillData> skill = i < slots ? (*_skills)[i] : nullptr;
        button->Owner().SetActive(static_cast<bool>(skill));
        if (skill)
            button->Initialize(skill);
    }
}

void SkillButtonsUI::EnableButtons(bool enable) {
    for (const Handle<AbilityItemUI>& button : _buttonObjects)
        if (button && button->Selectable)
            button->Selectable->SetEnabled(enable);
}

void SkillButtonsUI::SelectSkill(int index) {
    // The sign is tested before the cast, which would turn -1 into a huge index.
    const bool isInRange = _skills && index >= 0 && static_cast<std::size_t>(index) < _skills->Count();
    const Handle<SkillData> skill = isInRange ? (*_skills)[static_cast<std::size_t>(index)] : nullptr;
    if (!skill) {
        Log::Warning("Skill at index {} is null.", index);
        return;
    }
    // The skill is set before the trigger fires, so whoever reacts to the trigger finds the new
    // one.
    if (_activeSkill)
        _activeSkill->SetValue(skill);
    Log::Info("Selected skill {}", index);
    if (_swingSkillTriggerVariable)
        _swingSkillTriggerVariable->SetValue(true);
}

} // namespace varnel
