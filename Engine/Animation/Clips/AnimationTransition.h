#pragma once

#include "Engine/Animation/Clips/AnimationClip.h"

namespace varnel {

VARNEL_DEFINE_ENUM(AnimationKind, None, Clip, LinearMixer, DirectionalMixer, Sequence)

/// A clip at its place among a mixer's parameter values. In content: ["Clip", x] or ["Clip", x, y].
struct MixerClip {
    Handle<AnimationClip> clip;
    float x = 0;
    std::optional<float> y;

    [[nodiscard]] Vec2 Point() const { return {x, y.value_or(0)}; }
    void ReadJson(const Json& json, ContentReader& reader);
    [[nodiscard]] Json WriteJson() const;
    bool operator==(const MixerClip&) const = default;

    VARNEL_RECORD(MixerClip, clip, x, y)
};

/// One clip of a sequence. In content: its name, or an object.
struct SequenceClip {
    Handle<AnimationClip> clip;
    /// Seconds over which it takes over from the clip before.
    float fade = 0.1f;
    float speed = 1;

    [[nodiscard]] float Length() const { return clip->Length() / speed; }
    void ReadJson(const Json& json, ContentReader& reader);
    bool operator==(const SequenceClip&) const = default;

    VARNEL_RECORD(SequenceClip, clip, fade, speed)
};

/// What to play and how to begin it: a clip, a mixer or a sequence, or nothing at all. A plain value; equal
/// transitions share one AnimationState on a component. In content: a clip's name, or an object.
struct AnimationTransition {
    Handle<AnimationClip> clip;
    std::vector<MixerClip> mixer;
    std::vector<SequenceClip> sequence;
    /// Seconds.
    float fade = 0.2f;
    float speed = 1;
    /// Normalized. With one, playing the transition always starts it again.
    std::optional<float> start;
    /// In addition to those of the clips, at normalized times.
    std::vector<AnimationEvent> events;

    [[nodiscard]] static AnimationTransition Of(Handle<AnimationClip> clip);

    [[nodiscard]] AnimationKind Kind() const;
    explicit operator bool() const { return Kind() != AnimationKind::None; }
    /// The name of its first clip; empty when it has none.
    [[nodiscard]] std::string_view Name() const;

    void ReadJson(const Json& json, ContentReader& reader);
    bool operator==(const AnimationTransition&) const = default;

    VARNEL_RECORD(AnimationTransition, clip, mixer, sequence, fade, speed, start, events)
};

} // namespace varnel
