#pragma once

#include "Engine/Sequencer/SequencePlayer.h"
#include "Scripts/Core/Assets/AssetReferences.h"

namespace varnel {

class AudioSource;
class Camera;

/// The game's one cutscene player. Besides playing its list it plays the sequence's own music with the game's music
/// channels muted, points building detail at the cutscene camera, shows only the cutscene that plays, and preloads the
/// interstitial ad before the last cutscene so that it is ready for the fade after it. Everything it changes is put
/// back when the sequence finishes or is stopped.
class CustomCutsceneSequencePlayer : public SequencePlayer {
public:
    static constexpr std::string_view kTemplate = "CutscenePlayer";

    /// The last one created; absent when there is none.
    [[nodiscard]] static Handle<CustomCutsceneSequencePlayer> Instance() { return Registered(); }
    /// The one of the scenes, or a new one made from kTemplate; absent, with an error, without the template.
    [[nodiscard]] static Handle<CustomCutsceneSequencePlayer> FindOrCreate();

    /// The music of the next sequence; may be empty.
    AudioAssetReference CurrentCutsceneMusic;

    void Play() override;
    /// Stops the sequence where it stands and puts back the music and the building camera.
    void StopAndRestore();

    /// Whether the player has the game's music muted for its own.
    [[nodiscard]] bool IsPlayingMusic() const { return _hasMutedMusic; }

protected:
    void PlayNextCutscene() override;

private:
    static Handle<CustomCutsceneSequencePlayer>& Registered() {
        return Service<Handle<CustomCutsceneSequencePlayer>>();
    }

    void Awake() override { Registered() = this; }
    void StartMusic();
    void OnCutsceneFinished();
    void Restore();

    Handle<AudioSource> _musicSource;
    /// Absent means the main camera.
    Handle<Camera> _directorRenderCamera;
    bool _hasMutedMusic = false;
    bool _hasMovedBuildingCamera = false;

    VARNEL_CLASS(CustomCutsceneSequencePlayer, SequencePlayer, _musicSource, _directorRenderCamera,
                 CurrentCutsceneMusic)
};

} // namespace varnel
