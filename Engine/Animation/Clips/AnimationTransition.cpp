/*
 * Reads transitions and their entries from content, and tells which kind of playback a transition
 * asks for. Sequence entries and whole transitions accept a bare clip name as well as an object. A
 * mixer entry of the wrong size throws, while the other checks report to the reader and carry on.
 */
#include "Engine/Animation/Clips/AnimationTransition.h"

namespace varnel {

void MixerClip::ReadJson(const Json& json, ContentReader& reader) {
    const Json::Array& items = json.AsArray();
    if (items.size() < 2 || items.size() > 3)
        throw JsonError(R"(expected ["Clip", x] or ["Clip", x, y])");
    reader.Read(clip, items[0]);
    reader.Read(x, items[1]);
    // With two items y stays absent, and WriteJson then writes two items again.
    if (items.size() > 2)
        reader.Read(y, items[2]);
}

Json MixerClip::WriteJson() const {
    return y ? Json::Array{ToJson(clip), x, *y} : Json::Array{ToJson(clip), x};
}

void SequenceClip::ReadJson(const Json& json, ContentReader& reader) {
    if (json.IsObject())
        reader.ReadRecord(*this, json);
    else
        reader.Read(clip, json);
    // Length divides by the speed, so a value of 0 or less is replaced as well as reported.
    if (speed <= 0) {
        speed = 1;
        reader.Error("speed", "must be above 0");
    }
}

AnimationTransition AnimationTransition::Of(Handle<AnimationClip> clip) {
    AnimationTransition transition;
    transition.clip = clip;
    return transition;
}

AnimationKind AnimationTransition::Kind() const {
    // The first entry decides for the whole mixer.
    if (!mixer.empty())
        return mixer.front().y ? AnimationKind::DirectionalMixer : AnimationKind::LinearMixer;
    if (!sequence.empty())
        return AnimationKind::Sequence;
    return clip ? AnimationKind::Clip : AnimationKind::None;
}

std::string_view AnimationTransition::Name() const {
    const Handle<AnimationClip> first = !mixer.empty()      ? mixer.front().clip
                                        : !sequence.empty() ? sequence.front().clip
                                                            : clip;
    return first ? std::string_view(first->Name()) : std::string_view();
}

void AnimationTransition::ReadJson(const Json& json, ContentReader& reader) {
    *this = {};
    if (json.IsObject())
        reader.ReadRecord(*this, json);
    else
        reader.Read(clip, json);

    const auto hasNoClip = [](const auto& entry) { return !entry.clip; };
    // Playback dereferences the clip of every entry, so entries without one are dropped. The sum
    // makes both lists get cleaned, where a short-circuiting "or" could skip the second.
    if (std::erase_if(mixer, hasNoClip) + std::erase_if(sequence, hasNoClip) > 0)
        reader.Error("every entry needs a clip");
    // Counted after the clean-up, so a list that lost all its entries does not count.
    if (static_cast<bool>(clip) + !mixer.empty() + !sequence.empty() > 1)
        reader.Error("give only one of clip, mixer and sequence");
    if (std::ranges::any_of(events, [](const AnimationEvent& event) { return event.time > 1; }))
        reader.Error("events", "times are normalized here, from 0 to 1");
}

} // namespace varnel
