#pragma once

#include "Engine/Sequencer/ActionClip.h"

namespace varnel {

class VirtualCamera;

/// An actor of a sequence and the clips it plays.
struct ActorGroup {
    std::string name;
    /// Usually a child of the sequence's object.
    Handle<SceneObject> actor;
    std::vector<std::unique_ptr<ActionClip>> clips;

    VARNEL_RECORD(ActorGroup, name, actor, clips)
};

/// A cutscene of the sequencer: actor groups whose clips run on game time, and a camera shown while it plays. It
/// lasts until the last clip has ended, then stops by itself. Clips start in the order of their start times (the order
/// of the groups and their lists among equal ones) and are all exited when it stops, early or not.
class Timeline : public Component {
public:
    std::vector<ActorGroup> groups;
    /// Enabled from play to stop, so that the camera brain shows it; disabled otherwise.
    Handle<VirtualCamera> camera;

    /// Raised once each time it stops, played through or stopped early.
    Event<> OnStopped;

    /// Seconds: the end of its last clip; 0 without clips.
    [[nodiscard]] float Length() const;
    [[nodiscard]] bool IsPlaying() const { return _isPlaying; }
    /// Seconds since Play.
    [[nodiscard]] float Time() const { return _time; }

    /// From the start; a sequence already playing starts again. Clips due at time 0 enter at once.
    void Play();
    /// Moves the time on by that many seconds; the sequence does it every frame itself while it plays.
    void Advance(float seconds);
    /// Exits the running clips and raises OnStopped; nothing when it is not playing.
    void Stop();

private:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

    void Bind();
    void RunClips(float time, float previousTime);
    void ShowCamera(bool show) const;

    struct Running {
        ActionClip* clip = nullptr;
        bool entered = false;
        bool exited = false;
    };
    std::vector<Running> _clips;
    float _time = 0;
    bool _isPlaying = false;

    VARNEL_CLASS(Timeline, Component, groups, camera, Play, Stop)
};

} // namespace varnel
