#pragma once

#include "Engine/Scene/Component.h"

namespace varnel {

/// Hands each blow the player survives to the player's state graph on the same object as the event "OnHitEvent",
/// and marks the blow as taken up.
class PlayerHitRelay : public Component {
public:
    static constexpr std::string_view kHitEvent = "OnHitEvent";

private:
    void Start() override;
    void OnAttacked();

    VARNEL_CLASS(PlayerHitRelay, Component)
};

} // namespace varnel
