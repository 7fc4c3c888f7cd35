#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Enemy/Stealth/EnemyInvestigation.h"

namespace varnel {

class Image;
class Indicator;

/// Paints an enemy's stealth meter into the indicator that the HUD places for the enemy's marker: the image fills
/// with the meter and turns red while the enemy sees the player, yellow while it holds or drains. It keeps its
/// authored colour until the meter's colour first changes. The marker sits on a child of the enemy.
class PlayerInvestigationIndicator : public Component {
private:
    void LateUpdate() override;

    Handle<Indicator> _indicator;
    Handle<Image> _image;
    FillColorType m_currentFillColor = FillColorType::Red;

    VARNEL_CLASS(PlayerInvestigationIndicator, Component, _indicator, _image)
};

} // namespace varnel
