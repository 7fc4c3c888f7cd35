#include "Engine/Animation/Skeleton/SpringChain.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Log.h"
#include "Engine/Loop/Time.h"

namespace varnel {

VARNEL_REGISTER(SpringChain)

namespace {

/// Metres a second; anything faster has been teleported.
constexpr float kFastestTravel = 200;
/// More wind than this changes nothing that the eye sees, and would make the chain whip.
constexpr float kStrongestWind = 14;
/// The share of the owner's movement that carries the chain along, instead of leaving it behind.
constexpr float kCarried = 0.9f;

constexpr float kBreeze = 0.6f;
constexpr float kRipplePush = 2.5f;
// Radians.
constexpr float kRipplePerSecond = 4;
constexpr float kRipplePerMetre = 1.3f;
constexpr float kRipplePerLink = 1.2f;

} // namespace

void SpringChain::OnEnable() {
    _lastAnchor.reset();
    World::On(Phase::Presentation).Subscribe(this, &SpringChain::Trail);
}

void SpringChain::OnDisable() {
    World::On(Phase::Presentation).Unsubscribe(this);
}

void SpringChain::FindLinks() {
    Handle<SceneObject> bone = firstBone.empty() ? Handle<SceneObject>(Owner()) : Owner().FindDescendant(firstBone);
    while (bone) {
        const Handle<SceneObject> next = bone->Children().empty() ? nullptr : bone->Children().front().get();
        // The last bone is taken to be as long as the one before it.
        _links.push_back({bone, bone->LocalRotation(), (next ? next : bone)->LocalPosition()});
        bone = next;
    }
    if (const Handle<Animator> animator = Owner().GetComponentInParent<Animator>()) {
        _hips = animator->GetBone(HumanBone::Hips);
        _neck = animator->GetBone(HumanBone::Neck);
    }
}

void SpringChain::Trail() {
    if (_links.empty())
        FindLinks();
    if (_links.empty()) {
        Log::Error("SpringChain: {} has no bone \"{}\"", Name(), firstBone);
        return SetEnabled(false);
    }
    const float seconds = Time::Delta();
    const Vec3 anchor = _links.front().bone->Position();
    const std::optional<Vec3> lastAnchor = std::exchange(_lastAnchor, anchor);
    if (!lastAnchor || Distance(anchor, *lastAnchor) > kFastestTravel * seconds)
        return Settle();
    if (seconds <= 0)
        return;

    // Travel acts as wind, which is steady at any speed and frame rate; being dragged along would not be.
    const Vec3 travel = anchor - *lastAnchor;
    const Vec3 wind = ClampLength(-travel / seconds, kStrongestWind);
    const Vec3 carried = travel + wind * (seconds * (1 - kCarried));
    _ripplePhase = Repeat(_ripplePhase + (kRipplePerSecond + kRipplePerMetre * Length(wind)) * seconds, 4 * kPi);
    const float ripple = flutter * kRipplePush * (kBreeze + Length(wind));
    float phase = _ripplePhase;
    for (Link& link : _links) {
        const Vec3 wave = Owner().Up() * std::sin(phase) + Owner().Right() * (std::sin(phase / 2) / 2);
        link.tip += carried;
        Swing(link, wind * drag + kDown * gravity + wave * ripple, seconds);
        phase -= kRipplePerLink;
    }
}

void SpringChain::Settle() {
    for (Link& link : _links) {
        link.bone->SetLocalRotation(link.restRotation);
        link.tip = link.bone->TransformPoint(link.restTip);
        link.velocity = kZero;
    }
}

void SpringChain::Swing(Link& link, Vec3 push, float seconds) const {
    SceneObject& bone = *link.bone;
    bone.SetLocalRotation(link.restRotation);
    const Vec3 joint = bone.Position();
    const Vec3 rest = bone.TransformPoint(link.restTip) - joint;

    link.velocity = (link.velocity + (push + (joint + rest - link.tip) * stiffness) * seconds) / (1 + drag * seconds);
    // A step longer than the bone would flip it over its joint.
    const Vec3 step = ClampLength(link.velocity * seconds, Length(rest));
    const Vec3 direction = Normalized(OutsideBody(link.tip + step) - joint);
    link.tip = joint + direction * Length(rest);
    link.velocity = ProjectOnPlane(link.velocity, direction);
    bone.SetRotation(FromToRotation(rest, direction) * bone.Rotation());
}

Vec3 SpringChain::OutsideBody(Vec3 point) const {
    if (!_hips || !_neck)
        return point;
    const Vec3 trunk = _neck->Position() - _hips->Position();
    if (!HasDirection(trunk))
        return point;
    const Vec3 nearest = _hips->Position() + trunk * Clamp01(Dot(point - _hips->Position(), trunk) / Dot(trunk, trunk));
    return Distance(point, nearest) < bodyRadius ? nearest + Normalized(point - nearest) * bodyRadius : point;
}

} // namespace varnel
