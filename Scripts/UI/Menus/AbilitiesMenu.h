#pragma once

#include "Engine/Scene/Template.h"
#include "Engine/UI/Menu.h"
#include "Scripts/Player/Skills/SwingSkillID.h"
#include "Scripts/UI/Settings/CustomToggle.h"
#include "Scripts/UI/Skills/AbilityItemUI.h"

namespace varnel {

/// The skill shop and loadout: the buyable skills with their icons, the stars, a preview of the selected skill with
/// its price, buying it with stars, and equipping owned skills into the three slots I, II and III. A skill sits in at
/// most one slot. Wrong use only shows a notification. Its second list, the combat skills, is not bought or equipped:
/// the one previewed last is the one the skill key plays in a fight.
class AbilitiesMenu : public Menu<AbilitiesMenu> {
public:
    void PurchaseSkill();
    /// Into the selected slot.
    void AssignSkill();
    void UnassignSkill();
    void ShowCombatSkills();

    void RefreshUI();
    void ShowAerialSkills();
    void InitializeSkills(std::span<const Handle<SkillData>> skills);
    void PreviewSkill(Handle<SkillData> skillData);
    [[nodiscard]] static std::optional<SwingSkillID> FindSwingSkillID(const Handle<SkillData>& skillData);
    void UpdateSkillPreviewUI();
    /// No skill empties the slot. Without `specificIndex` it takes the selected slot.
    void AssignSkillToSlot(Handle<SkillData> skillData, std::optional<int> specificIndex);
    [[nodiscard]] static bool IsSkillAlreadyAssigned(const Handle<SkillData>& skillData);
    void RefreshActiveSkillsDisplay();
    void RefreshStarsDisplay();
    void UpdateStarsDisplay(int newValue);

private:
    void OnEnable() override { RefreshUI(); }
    void Start() override;
    void OnDestroy() override;
    [[nodiscard]] std::vector<Handle<AbilityItemUI>> SlotItems() const;
    [[nodiscard]] std::optional<int> SelectedSlot() const;
    [[nodiscard]] bool IsCombatSkill(const Handle<SkillData>& skill) const;
    /// Under a list item: the price or "Owned" of a skill for sale, "In use" under the combat skill that the key plays.
    [[nodiscard]] std::string ItemLabel(const Handle<SkillData>& skill) const;

    Handle<SceneObject> _skillDescriptionUI;
    Handle<TextLabel> _skillName;
    Handle<TextLabel> _skillDescription;
    Handle<Button> _assignSkillButton;
    Handle<Image> _skillIcon;
    Handle<Button> _unassignSkillButton;
    Handle<SceneObject> _content;
    Handle<CustomToggleGroup> _skillToggleGroup;
    /// Has an AbilityItemUI and a CustomToggle on its root.
    Handle<Template> _skillSelectionItemTemplate;
    /// Its children with an AbilityItemUI are the slots, in order.
    Handle<CustomToggleGroup> _activeSkillsToggleGroup;
    Handle<ScriptableListSkillData> _combatSkills;
    Handle<TextLabel> _starsDisplayText;
    Handle<Button> _purchaseButton;
    Handle<TextLabel> _purchaseButtonText;
    Handle<TextLabel> _skillCostText;
    Handle<SceneObject> _purchaseUI;
    Handle<SceneObject> _assignUI;
    Handle<SceneObject> _unassignUI;
    /// The combat skill that the skill key plays.
    Handle<SkillDataVariable> _combatSkill;

    Handle<SkillData> m_previewedSkillData;
    std::optional<SwingSkillID> m_previewedSkillId;

    VARNEL_CLASS(AbilitiesMenu, MenuBase, _skillDescriptionUI, _skillName, _skillDescription, _assignSkillButton,
                 _skillIcon, _unassignSkillButton, _content, _skillToggleGroup, _skillSelectionItemTemplate,
                 _activeSkillsToggleGroup, _combatSkills, _starsDisplayText, _purchaseButton, _purchaseButtonText,
                 _skillCostText, _purchaseUI, _assignUI, _unassignUI, _combatSkill, PurchaseSkill, AssignSkill,
                 UnassignSkill, ShowCombatSkills, ShowAerialSkills)
};

} // namespace varnel
