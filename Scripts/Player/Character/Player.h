#pragma once

#include "Scripts/Combat/Health/CharacterBase.h"
#include "Scripts/Core/Feedback/FeedbackPlayer.h"

namespace varnel {

/// The player's health: its death and revival become events of the player's state graph, on the same object, and
/// death opens the death screen. Every blow that leaves the player standing plays the hit feedback.
class Player : public CharacterBase {
public:
    static constexpr std::string_view kDeathEvent = "OnDeathEvent";
    static constexpr std::string_view kResetHealthEvent = "OnResetHealthEvent";

    /// Full health, "OnResetHealthEvent" to the graph, and out of the ragdoll.
    void ResetHealth() override;

private:
    void Start() override;
    void OnPlayerDeath();
    void PlayHitFeedback();
    void SendGraphEvent(std::string_view name) const;

    /// Played on every blow; optional.
    Handle<FeedbackPlayer> _hitFeedback;

    VARNEL_CLASS(Player, CharacterBase, _hitFeedback)
};

} // namespace varnel
