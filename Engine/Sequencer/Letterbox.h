#pragma once

#include "Engine/Sequencer/SequencePlayer.h"

namespace varnel {

class RectTransform;

/// The bars above and below the picture while a sequence player plays: their height follows the player's letterbox
/// progress. Without a player it shows no bars.
class Letterbox : public Component {
public:
    Handle<SequencePlayer> player;
    Handle<RectTransform> top;
    Handle<RectTransform> bottom;
    /// Canvas units, each bar at full progress.
    float barHeight = 90;

    void SetProgress(float progress);

private:
    void OnEnable() override;
    void OnDisable() override;

    VARNEL_CLASS(Letterbox, Component, player, top, bottom, barHeight)
};

} // namespace varnel
