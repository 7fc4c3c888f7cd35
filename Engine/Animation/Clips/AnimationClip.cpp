/*
 * Reads animation clips and turns their keys into a spline that Sample evaluates. OnLoaded defers
 * Build, which takes the keys of this clip or of the one in keysOf, fits them to this clip's
 * length, adds the mirrored half, closes the loop and only then makes the spline. That order
 * matters, because the later steps work in this clip's own time.
 */
#include "Engine/Animation/Clips/AnimationClip.h"

namespace varnel {

VARNEL_REGISTER(AnimationClip)

void AnimationEvent::ReadJson(const Json& json, ContentReader&) {
    // For example, [0.5, "Step", 2] calls Step at 0.5 seconds with the argument 2.
    const Json::Array& items = json.AsArray();
    if (items.size() < 2 || items[0].AsNumber() < 0)
        throw JsonError("expected [time, \"Method\", arguments...] with a time of 0 or more");
    *this = {static_cast<float>(items[0].AsNumber()), items[1].AsString(), {items.begin() + 2, items.end()}};
}

Json AnimationEvent::WriteJson() const {
    Json::Array items{time, method};
    items.insert(items.end(), arguments.begin(), arguments.end());
    return items;
}

void AnimationClip::Key::ReadJson(const Json& json, ContentReader& reader) {
    reader.ReadField("at", at, json);
    reader.ReadField("ease", ease, json);
    edit.Read(json, reader, {"at", "ease"});
}

Pose AnimationClip::Sample(float seconds) const {
    // With a length of 2, a looping clip asked for 4.5 seconds samples at 0.5, or at 1.5 when
    // reversed.
    const float time = loop ? Repeat(seconds, _length) : seconds;
    const Pose pose = _spline.Sample(reverse ? _length - time : time);
    return mirror ? pose.Mirrored() : pose;
}

void AnimationClip::OnLoaded(ContentReader& reader) {
    reader.Defer([this](ContentReader& later) { Build(later); });
}

void AnimationClip::Build(ContentReader& reader) {
    const AnimationClip& source = keysOf ? *keysOf : *this;
    if (source.keys.empty())
        return reader.Error(keysOf ? "keysOf" : "keys", "no keys");
    const float lastKey = source.keys.back().at;
    const float sourceLength = source.length.value_or(lastKey);
    if (sourceLength <= 0 || length.value_or(sourceLength) <= 0)
        return reader.Error("length", "must be above 0");
    // Mirrored copies start at half the length, so in a symmetric clip of length 2 the last key
    // must come before 1, where the copy of a key at 0 lands.
    if (source.symmetric ? lastKey >= sourceLength / 2 : lastKey > sourceLength)
        return reader.Error("length", "too short for the keys");

    _length = length.value_or(sourceLength);
    PosedKeys posed = source.PoseKeys(reader);
    // A key at 0.5 in a source of length 2 moves to 0.25 when this clip's length is 1.
    for (PoseSpline::Key& key : posed)
        key.time = key.time / sourceLength * _length;
    if (source.symmetric)
        AddMirroredHalf(posed);
    if (loop)
        CloseLoop(posed);
    _spline = PoseSpline(posed, loop);

    // Runs after mirroring, so the copied events are checked as well.
    for (const AnimationEvent& event : events)
        if (event.time > _length)
            reader.Error("events", fmt::format("{} comes after the clip's end", event.method));
}

AnimationClip::PosedKeys AnimationClip::PoseKeys(ContentReader& reader) const {
    PosedKeys posed;
    for (const Key& key : keys) {
        // A key that does not come later is reported and dropped. Each edit builds on the pose of
        // the last key that was kept, so a key needs to name only what changes.
        if (!posed.empty() && key.at <= posed.back().time)
            reader.Error("keys", fmt::format("the key at {} is not later than the one before", key.at));
        else
            posed.push_back({key.at, key.edit.ApplyTo(posed.empty() ? Pose{} : posed.back().pose, reader), key.ease});
    }
    return posed;
}

void AnimationClip::AddMirroredHalf(PosedKeys& posed) {
    // Walks a copy, because push_back may move the list's storage. With a length of 2, a key at
    // 0.25 gains a mirrored one at 1.25.
    for (const PoseSpline::Key& key : PosedKeys(posed))
        posed.push_back({key.time + _length / 2, key.pose.Mirrored(), key.ease});
    for (const AnimationEvent& event : std::vector(events))
        events.push_back({event.time + _length / 2, event.method, event.arguments});
}

void AnimationClip::CloseLoop(PosedKeys& posed) const {
    // A key at the very end already gives the closing pose, and a second one at that time would
    // break the rising order of the keys.
    if (posed.back().time >= _length)
        return;
    // This is the first pose with as many whole turns as the last one has, so that a roll keeps rolling.
    const Pose first = Blend(posed.front().pose, posed.back().pose, 0);
    posed.push_back({_length, first, posed.front().ease});
}

} // namespace varnel
