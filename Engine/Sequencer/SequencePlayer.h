#pragma once

#include "Engine/Sequencer/Timeline.h"

namespace varnel {

/// Plays a list of sequences one after the other and says when the last has ended. While it plays, the letterbox
/// comes in over `letterboxSeconds` of game time; it goes out as long after the end.
///
/// The list belongs to whoever fills it; the player only activates and plays what it holds.
class SequencePlayer : public Component {
public:
    std::vector<Handle<Timeline>> cutscenes;
    /// Game seconds for the letterbox bars to come in or go out.
    float letterboxSeconds = 0.4f;

    /// Raised after the last cutscene of the list has ended.
    Event<> OnFinished;
    /// 0 (no bars) to 1 (full bars), every frame in which it changes.
    Event<float> OnLetterboxProgress;
    /// The same progress of every player of the world, for whoever outlives the players or comes before them.
    [[nodiscard]] static Event<float>& OnAnyLetterboxProgress();

    [[nodiscard]] bool IsPlaying() const { return _isPlaying; }
    /// The index of the next cutscene to play.
    [[nodiscard]] int CurrentIndex() const { return _index; }
    [[nodiscard]] float LetterboxProgress() const { return _letterbox; }

    /// From the first cutscene. Refused, with a log line, while playing or with an empty list.
    virtual void Play();
    /// Stops the cutscene that plays, without going on and without OnFinished.
    void Stop();

protected:
    /// Plays the cutscene at the current index and moves the index on; past the end, stops playing and raises
    /// OnFinished. Runs at the start and after each cutscene has ended.
    virtual void PlayNextCutscene();

private:
    void Update() override;
    void OnCutsceneStopped();
    void SetLetterbox(float progress);

    Handle<Timeline> _current;
    int _index = 0;
    bool _isPlaying = false;
    float _letterbox = 0;

    VARNEL_CLASS(SequencePlayer, Component, letterboxSeconds, Play, Stop)
};

} // namespace varnel
