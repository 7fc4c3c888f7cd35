#pragma once

#include "Scripts/Combat/Health/CharacterBase.h"

namespace varnel {

class Image;
class Slider;

/// Shows one character's health as a fraction; hides when it dies and shows again when its health is reset.
class HealthBarUI : public Component {
public:
    /// Shows `curHealth / maxHealth` on whichever of the two bars is set; a maximum of 0 shows an empty bar.
    void UpdateUI(float curHealth, float maxHealth);

private:
    void Awake() override;
    void Start() override;
    void OnCharacterDeath();
    void OnRevived();

    Handle<CharacterBase> _character;
    Handle<Image> _slider;
    Handle<Slider> _slider2;

    VARNEL_CLASS(HealthBarUI, Component, _character, _slider, _slider2)
};

} // namespace varnel
