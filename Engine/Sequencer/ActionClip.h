#pragma once

#include "Engine/Animation/Clips/AnimationTransition.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Scene/SceneObject.h"

#include <utility>

namespace varnel {

class Timeline;

/// A timed action of an actor group. The sequence calls OnEnter when its time reaches `start`, OnUpdate every frame
/// until the clip ends (the last call at the clip's full length), and OnExit once at the end, or when the sequence is
/// stopped while the clip runs. Times handed to a clip are seconds since its own start.
class ActionClip : public Object {
public:
    /// Seconds from the sequence's start.
    float start = 0;

    /// Seconds.
    [[nodiscard]] virtual float Length() const { return length; }
    virtual void SetLength(float seconds) { length = seconds; }
    [[nodiscard]] float End() const { return start + Length(); }

    /// The group's actor; absent when the group has none.
    [[nodiscard]] Handle<SceneObject> Actor() const { return _actor; }
    /// The object of the sequence that plays the clip.
    [[nodiscard]] Handle<SceneObject> Stage() const { return _stage; }

    virtual void OnEnter() {}
    virtual void OnUpdate(float /*time*/, float /*previousTime*/) {}
    virtual void OnExit() {}

private:
    friend class Timeline;

    float length = 1;
    Handle<SceneObject> _actor;
    Handle<SceneObject> _stage;

    VARNEL_CLASS(ActionClip, Object, start, length)
};

/// Plays an animation on the actor's AnimationComponent when it starts.
class AnimatorClip : public ActionClip {
public:
    AnimationTransition animation;

    void OnEnter() override;

    VARNEL_CLASS(AnimatorClip, ActionClip, animation)
};

/// Walks the actor in a straight line from where it stands at the clip's start to `to`, turning it along the way, at
/// an even pace over the clip's length.
class MoveClip : public ActionClip {
public:
    /// In the sequence's space.
    Vec3 to{0, 0, 0};

    void OnEnter() override;
    void OnUpdate(float time, float previousTime) override;

private:
    Vec3 _from{0, 0, 0};

    VARNEL_CLASS(MoveClip, ActionClip, to)
};

/// A camera shot: the actor is the sequence's camera; it travels from `from` to `to` (in the sequence's space) over
/// the clip, easing in and out, and keeps `lookAt` in view. A new shot cuts to its first frame.
class CameraShotClip : public ActionClip {
public:
    Vec3 from{0, 2, -6};
    Vec3 to{0, 2, -6};
    /// Absent keeps the camera's own rotation.
    Handle<SceneObject> lookAt;
    /// World axes, metres; the head of a standing character is about 1.6 up.
    Vec3 lookAtOffset{0, 1.6f, 0};
    /// Vertical degrees.
    float fieldOfView = 40;

    void OnEnter() override;
    void OnUpdate(float time, float previousTime) override;

private:
    void Place(float time) const;

    VARNEL_CLASS(CameraShotClip, ActionClip, from, to, lookAt, lookAtOffset, fieldOfView)
};

/// Plays a sound when it starts and cuts it when it ends, at the actor when `spatial`, heard the same everywhere
/// otherwise. A clip without a sound plays nothing.
class SoundClip : public ActionClip {
public:
    Handle<AudioClip> sound;
    /// 0..1
    float volume = 1;
    bool spatial = false;

    void OnEnter() override;
    void OnExit() override;

    /// Whether its sound is still heard.
    [[nodiscard]] bool IsSounding() const { return Audio().Find(_voice) != nullptr; }

protected:
    /// What it plays, given where the actor stands (absent without one): its own sound unless a kind knows better.
    [[nodiscard]] virtual Voice Sound(std::optional<Vec3> actorPosition) const {
        return {sound, volume, false, spatial ? std::move(actorPosition) : std::nullopt};
    }

private:
    VoiceId _voice{};

    VARNEL_CLASS(SoundClip, ActionClip, sound, volume, spatial)
};

} // namespace varnel
