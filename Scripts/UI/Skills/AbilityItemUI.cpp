/*
 * Shows a skill and an optional label by switching scene objects on and off, passing over parts
 * that are unassigned.
 */
#include "Scripts/UI/Skills/AbilityItemUI.h"

namespace varnel {

VARNEL_REGISTER(AbilityItemUI)

void AbilityItemUI::Initialize(Handle<varnel::SkillData> skillData, std::optional<std::string> showSkillIndexLabel) {
    _skillData = skillData;
    if (_iconUI) {
        _iconUI->sprite = skillData ? skillData->Icon() : nullptr;
        _iconUI->Owner().SetActive(static_cast<bool>(skillData));
    }
    if (_skillIndexContainer) {
        _skillIndexContainer->SetActive(showSkillIndexLabel.has_value());
        // Without a label the old text stays, while its holder is inactive.
        if (_skillIndexText && showSkillIndexLabel)
            _skillIndexText->SetText(*showSkillIndexLabel);
    }
}

} // namespace varnel
