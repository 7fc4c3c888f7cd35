/*
 * Fires and releases the web lines by pairing a blend of the hand's IK weight with the launcher's
 * grappling state. Firing sets the hand's target and starts the blend, whose completion callback
 * attaches the line; releasing clears the grappling state at once, while the hand is still being
 * lowered.
 */
#include "Scripts/Player/Web/WebShooterManager.h"

#include "Scripts/Core/Audio/AudioManager.h"
#include "Scripts/Player/Character/PlayerIKHandler.h"

namespace varnel {

VARNEL_REGISTER(WebShooterManager)

Handle<PlayerIKHandler> WebShooterManager::IKHandler() {
    // Looked up on first need and then kept. A failed lookup is tried again at the next call, so
    // the player may appear later than this asset.
    if (!m_ikHandler && _player)
        m_ikHandler = _player->ComponentOf<PlayerIKHandler>();
    return m_ikHandler;
}

Handle<WebShooter> WebShooterManager::GetWebShooter(WebShooterHand hand) const {
    const Handle<WebShooterVariable>& variable = hand == WebShooterHand::Right ? _rightShooter : _leftShooter;
    return variable ? variable->Value() : nullptr;
}

void WebShooterManager::StartShooter(WebShooterHand hand, const std::optional<Vec3>& attachPoint,
                                     std::function<void()> onComplete, std::optional<float> duration) {
    const Handle<PlayerIKHandler> handler = IKHandler();
    const Handle<WebShooter> shooter = GetWebShooter(hand);
    if (!handler || !shooter) {
        Log::Error("[WebShooterManager] No {} to fire the {} web", handler ? "launcher" : "player IK handler",
                   EnumName(hand));
        return;
    }
    // Settled once per shot and captured by value below, so a change of `_attachPoint` during the
    // blend does not move where the line attaches.
    const Vec3 point = attachPoint.value_or(_attachPoint ? _attachPoint->Value() : Vec3());
    if (hand == WebShooterHand::Right)
        handler->SetTargetPosition(FullBodyEffector::RightHand, point);
    else
        handler->SetTargetPosition(FullBodyEffector::LeftHand, point);
    // The line attaches before `onComplete` runs, so the caller's code already finds the launcher
    // grappling.
    handler->LerpEffectorWeight(GetBiped(hand), _targetWeight, duration.value_or(_lerpingDuration),
                                [shooter, point, onComplete = std::move(onComplete)] {
                                    if (shooter)
                                        shooter->StartGrappling(point);
                                    if (onComplete)
                                        onComplete();
                                });
    if (const Handle<AudioManager> audio = AudioManager::Existing())
        audio->Play(SoundName::WebShooter, _player->Value()->Position());
}

void WebShooterManager::StopShooter(WebShooterHand hand, std::optional<float> duration) {
    // Comes before the launcher lookup, so the hand is lowered even when there is no launcher.
    StopIK(hand, duration);
    if (const Handle<WebShooter> shooter = GetWebShooter(hand))
        shooter->StopGrappling();
}

void WebShooterManager::StopIK(WebShooterHand hand, std::optional<float> duration) {
    // With no completion callback, this alone leaves the line's grappling state as it was.
    if (const Handle<PlayerIKHandler> handler = IKHandler())
        handler->LerpEffectorWeight(GetBiped(hand), 0, duration.value_or(_lerpingDuration));
}

bool WebShooterManager::IsAnyWebShooterGrappling() const {
    const Handle<WebShooter> left = GetWebShooter(WebShooterHand::Left);
    const Handle<WebShooter> right = GetWebShooter(WebShooterHand::Right);
    return (left && left->IsGrappling()) || (right && right->IsGrappling());
}

} // namespace varnel
