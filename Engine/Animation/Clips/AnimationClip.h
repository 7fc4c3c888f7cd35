#pragma once

#include "Engine/Animation/Clips/PoseSpline.h"
#include "Engine/Animation/Skeleton/NamedPose.h"

namespace varnel {

/// Calls the listed method of that name on every component of the animated object and of its model that has one.
/// In content: [time, "Method", arguments...].
struct AnimationEvent {
    float time = 0;
    std::string method;
    std::vector<Json> arguments;

    void ReadJson(const Json& json, ContentReader& reader);
    [[nodiscard]] Json WriteJson() const;
    bool operator==(const AnimationEvent&) const = default;

    VARNEL_RECORD(AnimationEvent, time, method, arguments)
};

/// A humanoid motion through key poses, with its events. Times are seconds. See docs/animation.md.
class AnimationClip : public Asset {
public:
    /// Above 0.
    [[nodiscard]] float Length() const { return _length; }
    [[nodiscard]] bool IsLooping() const { return loop; }
    [[nodiscard]] std::span<const AnimationEvent> Events() const { return events; }
    /// A looping clip repeats; any other holds its last pose.
    [[nodiscard]] Pose Sample(float seconds) const;

    void OnLoaded(ContentReader& reader) override;

private:
    struct Key {
        float at = 0;
        KeyEase ease = KeyEase::Smooth;
        PoseEdit edit;

        void ReadJson(const Json& json, ContentReader& reader);

        VARNEL_RECORD(Key, at, ease)
    };
    using PosedKeys = std::vector<PoseSpline::Key>;

    void Build(ContentReader& reader);
    [[nodiscard]] PosedKeys PoseKeys(ContentReader& reader) const;
    void AddMirroredHalf(PosedKeys& posed);
    void CloseLoop(PosedKeys& posed) const;

    std::vector<Key> keys;
    /// Takes the keys of that clip instead, stretched to this one's length.
    Handle<AnimationClip> keysOf;
    /// By default, the time of the last key.
    std::optional<float> length;
    bool loop = false;
    /// The keys and events cover the first half; the second is its mirror image.
    bool symmetric = false;
    bool mirror = false;
    bool reverse = false;
    std::vector<AnimationEvent> events;

    float _length = 1;
    PoseSpline _spline;

    VARNEL_CLASS(AnimationClip, Asset, keys, keysOf, length, loop, symmetric, mirror, reverse, events)
};

} // namespace varnel
