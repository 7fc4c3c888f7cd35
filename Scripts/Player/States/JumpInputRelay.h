#pragma once

#include "Engine/Scene/Component.h"

namespace varnel {

/// Hands the jump button to the player's state graph on the same object as the event "OnJumpEvent".
class JumpInputRelay : public Component {
public:
    static constexpr std::string_view kJumpEvent = "OnJumpEvent";

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnJump() const;

    VARNEL_CLASS(JumpInputRelay, Component)
};

} // namespace varnel
