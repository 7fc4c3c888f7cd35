/*
 * Chains timelines: each one started is subscribed to, and its OnStopped starts the next until the
 * list runs out. Apart from that, Update moves the letterbox progress towards 1 while playing and
 * towards 0 otherwise.
 */
#include "Engine/Sequencer/SequencePlayer.h"

#include "Engine/Loop/Time.h"

namespace varnel {

VARNEL_REGISTER(SequencePlayer)

Event<float>& SequencePlayer::OnAnyLetterboxProgress() {
    return Service<Event<float>>();
}

void SequencePlayer::Play() {
    if (_isPlaying) {
        Log::Info("SequencePlayer: already playing; the new start is ignored");
        return;
    }
    if (cutscenes.empty()) {
        Log::Info("SequencePlayer: no cutscenes to play");
        return;
    }
    _index = 0;
    _isPlaying = true;
    PlayNextCutscene();
}

void SequencePlayer::Stop() {
    _isPlaying = false;
    // The subscription goes before the stop, because Timeline::Stop raises OnStopped even when it
    // is stopped early.
    if (const Handle<Timeline> current = std::exchange(_current, nullptr)) {
        current->OnStopped.Unsubscribe(this);
        current->Stop();
    }
}

void SequencePlayer::PlayNextCutscene() {
    if (_current)
        _current->OnStopped.Unsubscribe(this);
    _current = nullptr;
    while (_index < static_cast<int>(cutscenes.size())) {
        // The index moves on before Play, since a timeline without length stops inside its own
        // Play and leads back into this method.
        const Handle<Timeline> next = cutscenes[_index++];
        if (!next) {
            Log::Warning("SequencePlayer: cutscene {} is gone; skipped", _index - 1);
            continue;
        }
        _current = next;
        next->OnStopped.Subscribe(this, &SequencePlayer::OnCutsceneStopped);
        next->Play();
        return;
    }
    _isPlaying = false;
    OnFinished.Raise();
}

void SequencePlayer::OnCutsceneStopped() {
    if (_isPlaying)
        PlayNextCutscene();
}

void SequencePlayer::Update() {
    // With 0.4 seconds, a frame of 0.1 moves the progress by 0.25. Zero or less jumps straight to
    // the end.
    const float step = letterboxSeconds > 0 ? Time::Delta() / letterboxSeconds : 1.0f;
    SetLetterbox(std::clamp(_letterbox + (_isPlaying ? step : -step), 0.0f, 1.0f));
}

void SequencePlayer::SetLetterbox(float progress) {
    if (progress == _letterbox)
        return;
    _letterbox = progress;
    OnLetterboxProgress.Raise(progress);
    OnAnyLetterboxProgress().Raise(progress);
}

} // namespace varnel
