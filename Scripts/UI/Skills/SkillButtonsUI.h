#pragma once

#include "Scripts/Core/Variables/GameVariables.h"
#include "Scripts/UI/Skills/AbilityItemUI.h"

namespace varnel {

/// The HUD's skill buttons, one per active slot: each shows its slot's skill and hides while the slot is empty. A tap
/// makes that skill the active one and fires the swing-skill trigger, as the swing-skill key does. The buttons follow
/// the slots on the first frame, when an item is added to or removed from the list, and on UpdateButtonsLayout.
class SkillButtonsUI : public Component {
public:
    void UpdateButtonsLayout();
    /// Switches only the taps: icons and visibility stay.
    void EnableButtons(bool enable);
    /// An empty slot only warns.
    void SelectSkill(int index);

private:
    void Start() override;
    void OnDestroy() override;
    void OnItemAdded() { UpdateButtonsLayout(); }
    void OnItemRemoved() { UpdateButtonsLayout(); }

    Handle<BoolTriggerVariable> _swingSkillTriggerVariable;
    Handle<SkillDataVariable> _activeSkill;
    /// The active slots; the same list as SkillManagerSO's ActiveSkills.
    Handle<ScriptableListSkillData> _skills;
    /// In slot order.
    std::vector<Handle<AbilityItemUI>> _buttonObjects;

    VARNEL_CLASS(SkillButtonsUI, Component, _swingSkillTriggerVariable, _activeSkill, _skills, _buttonObjects,
                 UpdateButtonsLayout, SelectSkill)
};

} // namespace varnel
