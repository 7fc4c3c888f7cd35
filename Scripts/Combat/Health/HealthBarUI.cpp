/*
 * Keeps a health bar in step with its character by listening to the character's events, from the
 * first reading in Start to hiding and showing.
 */
#include "Scripts/Combat/Health/HealthBarUI.h"

#include "Engine/UI/Controls/Slider.h"

namespace varnel {

VARNEL_REGISTER(HealthBarUI)

void HealthBarUI::Awake() {
    if (!_character) {
        Log::Error("HealthBarUI on {} has no character to show", Name());
        return;
    }
    _character->OnHealthChange.Subscribe(this, &HealthBarUI::UpdateUI);
    _character->OnDeath.Subscribe(this, [this] { OnCharacterDeath(); });
    _character->OnHealthReset.Subscribe(this, &HealthBarUI::OnRevived);
}

// Reads the health once, since changes raised before Awake subscribed never reached the bar.
void HealthBarUI::Start() {
    if (_character)
        UpdateUI(_character->CurrentHealth, _character->MaxHealth());
}

void HealthBarUI::UpdateUI(float curHealth, float maxHealth) {
    // 25 of 100 health gives 0.25; the test avoids dividing by zero.
    const float fraction = maxHealth > 0 ? curHealth / maxHealth : 0.0f;
    if (_slider)
        _slider->fillAmount = fraction;
    if (_slider2)
        _slider2->SetValue(fraction);
}

void HealthBarUI::OnCharacterDeath() {
    Owner().SetActive(false);
}

// ResetHealth raises OnHealthChange before OnHealthReset, so the bar is already updated when it
// reappears.
void HealthBarUI::OnRevived() {
    Owner().SetActive(true);
}

} // namespace varnel
