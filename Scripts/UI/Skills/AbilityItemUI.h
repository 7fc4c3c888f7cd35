#pragma once

#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Graphics/Image.h"
#include "Engine/UI/Graphics/TextLabel.h"
#include "Scripts/Combat/Skills/SkillData.h"

namespace varnel {

/// A skill's icon with an optional slot label: an item of the abilities screen's list, one of its slots, or a HUD
/// skill button.
class AbilityItemUI : public Component {
public:
    /// The item's control.
    Handle<varnel::Selectable> Selectable;

    /// No skill hides the icon; no label hides the label's holder.
    void Initialize(Handle<varnel::SkillData> skillData, std::optional<std::string> showSkillIndexLabel = {});
    [[nodiscard]] Handle<varnel::SkillData> SkillData() const { return _skillData; }

private:
    Handle<Image> _iconUI;
    Handle<SceneObject> _skillIndexContainer;
    Handle<TextLabel> _skillIndexText;

    Handle<varnel::SkillData> _skillData;

    VARNEL_CLASS(AbilityItemUI, Component, _iconUI, Selectable, _skillIndexContainer, _skillIndexText)
};

} // namespace varnel
