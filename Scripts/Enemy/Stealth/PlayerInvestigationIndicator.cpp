/*
 * Shows an enemy's stealth meter in a fill image. Each late update walks from the indicator to its
 * marker, to the marker's parent and to that object's EnemyInvestigation; a gap anywhere leaves
 * the image as it was.
 */
#include "Scripts/Enemy/Stealth/PlayerInvestigationIndicator.h"

#include "Engine/UI/Graphics/Image.h"
#include "Engine/UI/Indicators/Indicator.h"

namespace varnel {
namespace {

constexpr Color kSeeing{1, 0, 0, 1};
constexpr Color kWary{1, 235.0f / 255, 4.0f / 255, 1};

} // namespace

VARNEL_REGISTER(PlayerInvestigationIndicator)

void PlayerInvestigationIndicator::LateUpdate() {
    const Handle<TargetMarker> marker = _indicator ? _indicator->Marker() : nullptr;
    const Handle<SceneObject> enemy = marker ? marker->Owner().Parent() : nullptr;
    const Handle<EnemyInvestigation> investigation = enemy ? enemy->GetComponent<EnemyInvestigation>() : nullptr;
    if (!investigation || !_image)
        return;
    _image->fillAmount = investigation->FillAmount();
    // The colour is written only when it differs from the cached one, while the fill is written
    // every time.
    if (investigation->FillColor() == m_currentFillColor)
        return;
    m_currentFillColor = investigation->FillColor();
    _image->color = m_currentFillColor == FillColorType::Red ? kSeeing : kWary;
}

} // namespace varnel
