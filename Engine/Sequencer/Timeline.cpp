/*
 * Runs the clips of all groups against one clock. Play binds them into a list sorted by start time
 * and advances by zero; Update then adds the game time of each frame, and RunClips enters, updates
 * and exits what is due. Reaching the full length and being disabled both go through Stop, which
 * exits the clips still running, disables the camera and raises OnStopped.
 */
#include "Engine/Sequencer/Timeline.h"

#include "Engine/Cameras/VirtualCamera.h"
#include "Engine/Loop/Time.h"

#include <algorithm>

namespace varnel {

VARNEL_REGISTER(Timeline)

float Timeline::Length() const {
    float length = 0;
    for (const ActorGroup& group : groups)
        for (const std::unique_ptr<ActionClip>& clip : group.clips)
            if (clip)
                length = std::max(length, clip->End());
    return length;
}

void Timeline::Awake() {
    ShowCamera(false);
}

void Timeline::Play() {
    if (_isPlaying)
        Stop();
    Bind();
    _time = 0;
    _isPlaying = true;
    ShowCamera(true);
    // A timeline of zero length already stops here, before Play returns.
    Advance(0);
}

void Timeline::Advance(float seconds) {
    if (!_isPlaying)
        return;
    const float previousTime = _time;
    _time += seconds;
    RunClips(_time, previousTime);
    // Asked again because a clip's hook may have stopped the timeline.
    if (_isPlaying && _time >= Length())
        Stop();
}

void Timeline::Stop() {
    if (!_isPlaying)
        return;
    // Cleared first, so that a clip or listener calling Stop from here finds nothing left to do.
    _isPlaying = false;
    for (Running& running : _clips) {
        if (running.entered && !running.exited) {
            running.exited = true;
            running.clip->OnExit();
        }
    }
    ShowCamera(false);
    OnStopped.Raise();
}

void Timeline::Update() {
    Advance(Time::Delta());
}

void Timeline::OnDisable() {
    Stop();
}

/// Tells each clip its actor and stage, and orders them by start time. Groups may have been re-pointed since the
/// last play, so this runs at every start.
void Timeline::Bind() {
    _clips.clear();
    for (ActorGroup& group : groups) {
        for (const std::unique_ptr<ActionClip>& clip : group.clips) {
            if (!clip)
                continue;
            clip->_actor = group.actor;
            clip->_stage = Owner();
            // The entry only points at the clip; the group still owns it and must keep it while
            // the timeline plays.
            _clips.push_back({.clip = clip.get()});
        }
    }
    std::ranges::stable_sort(_clips, {}, [](const Running& running) { return running.clip->start; });
}

void Timeline::RunClips(float time, float previousTime) {
    for (Running& running : _clips) {
        ActionClip& clip = *running.clip;
        if (running.exited || time < clip.start)
            continue;
        if (!running.entered) {
            running.entered = true;
            clip.OnEnter();
        }
        // With a clip of 1 second starting at 2, a frame from 1.9 to 3.2 enters it, updates it
        // with time 1 and previous time 0, and exits it.
        const float local = std::min(time - clip.start, clip.Length());
        clip.OnUpdate(local, std::clamp(previousTime - clip.start, 0.0f, local));
        if (time >= clip.End()) {
            running.exited = true;
            clip.OnExit();
        }
    }
}

void Timeline::ShowCamera(bool show) const {
    if (camera)
        camera->SetEnabled(show);
}

} // namespace varnel
