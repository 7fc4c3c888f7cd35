/*
 * Turns the death and attack events of the base class into graph events, the death menu and hit
 * feedback, through subscriptions made in Start.
 */
#include "Scripts/Player/Character/Player.h"

#include "Engine/Graphs/GraphOwner.h"
#include "Scripts/UI/Menus/DeathMenu.h"

namespace varnel {

VARNEL_REGISTER(Player)

void Player::Start() {
    OnDeath.Subscribe(this, [this] { OnPlayerDeath(); });
    OnAttacked.Subscribe(this, [this] { PlayHitFeedback(); });
}

void Player::PlayHitFeedback() {
    if (_hitFeedback)
        _hitFeedback->PlayFeedbacks();
}

void Player::ResetHealth() {
    // The base resets first, so the graph hears of the revival when health is already restored.
    CharacterBase::ResetHealth();
    SendGraphEvent(kResetHealthEvent);
    SetRagdoll(false);
}

void Player::OnPlayerDeath() {
    SendGraphEvent(kDeathEvent);
    DeathMenu::Show();
}

void Player::SendGraphEvent(std::string_view name) const {
    if (const Handle<GraphOwner> graph = GetComponent<GraphOwner>())
        graph->SendEvent(std::string(name));
}

} // namespace varnel
