/*
 * Runs a cutscene sequence with its own music and puts the surroundings back afterwards. Play
 * moves the building detail and the music over first, then hands control to the base player;
 * PlayNextCutscene likewise does its own work before the base version. Two flags record what was
 * changed, and Restore, reached from OnFinished or from StopAndRestore, uses them to undo just
 * that.
 */
#include "Scripts/MissionSystem/Cutscenes/CustomCutsceneSequencePlayer.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/Template.h"
#include "Scripts/Core/Assets/GameAssetDatabase.h"
#include "Scripts/Core/Audio/AudioManager.h"
#include "Scripts/Environment/City/Buildings/BuildingLODManager.h"
#include "Scripts/Services/Ads/AdBase.h"
#include "Scripts/Services/Ads/AppLovinMaxController.h"

namespace varnel {

VARNEL_REGISTER(CustomCutsceneSequencePlayer)

Handle<CustomCutsceneSequencePlayer> CustomCutsceneSequencePlayer::FindOrCreate() {
    if (const Handle<CustomCutsceneSequencePlayer> player = Instance())
        return player;
    const Handle<Template> made = Assets().Load<Template>(kTemplate);
    if (!made) {
        Log::Error("CustomCutsceneSequencePlayer: no template '{}'", kTemplate);
        return nullptr;
    }
    return Instantiate(*made).GetComponent<CustomCutsceneSequencePlayer>();
}

void CustomCutsceneSequencePlayer::Play() {
    // Refused while playing or with nothing to show: the music and the detail stay as they are.
    if (IsPlaying() || cutscenes.empty()) {
        SequencePlayer::Play(); // Logs the refusal.
        return;
    }
    const Handle<BuildingLODManager> buildings = BuildingLODManager::Instance();
    // Without a camera of its own the cutscene is seen through the main one, and the detail keeps following the player.
    if (buildings && _directorRenderCamera) {
        buildings->SetCustomReference(_directorRenderCamera, _directorRenderCamera->Owner());
        _hasMovedBuildingCamera = true;
    }
    StartMusic();
    // Removing the handler first keeps a single subscription if one is left from an earlier run.
    // Subscribing comes before the base call, so a sequence that ends during it is still restored.
    OnFinished.Unsubscribe(this, &CustomCutsceneSequencePlayer::OnCutsceneFinished);
    OnFinished.Subscribe(this, &CustomCutsceneSequencePlayer::OnCutsceneFinished);
    SequencePlayer::Play();
}

void CustomCutsceneSequencePlayer::StartMusic() {
    // Without a music record or a source this returns before muting, so the game's own music plays
    // on through the cutscene.
    const AudioAsset* music = GameAssetDatabase::Instance().GetAudioAsset(CurrentCutsceneMusic);
    if (!music || !_musicSource)
        return;
    if (const Handle<AudioManager> audio = AudioManager::Existing()) {
        audio->MuteBGM1(true);
        audio->MuteBGM2(true, false);
    }
    _hasMutedMusic = true;
    // Restore leaves the source muted, so each new sequence has to unmute it.
    _musicSource->mute = false;
    _musicSource->SetClip(music->AudioClip());
    _musicSource->volume = music->DefaultVolume();
    _musicSource->Play();
}

void CustomCutsceneSequencePlayer::PlayNextCutscene() {
    const int index = CurrentIndex();
    if (index >= 0 && index < static_cast<int>(cutscenes.size())) {
        // The ad is requested as the last cutscene comes up: at index 2 of three, or at index 0
        // when there is just one.
        if (index == static_cast<int>(cutscenes.size()) - 1)
            if (const Handle<AppLovinMaxController> ads = AppLovinMaxController::Instance(); ads && ads->Interstitial())
                ads->Interstitial()->RequestAndLoadAd();
        // Absent entries are skipped. The current cutscene is active before the base version runs.
        for (int other = 0; other < static_cast<int>(cutscenes.size()); ++other)
            if (cutscenes[other])
                cutscenes[other]->Owner().SetActive(other == index);
    }
    SequencePlayer::PlayNextCutscene();
}

void CustomCutsceneSequencePlayer::OnCutsceneFinished() {
    Restore();
    OnFinished.Unsubscribe(this, &CustomCutsceneSequencePlayer::OnCutsceneFinished);
}

void CustomCutsceneSequencePlayer::StopAndRestore() {
    // Unsubscribed before Stop, so that Restore runs once, from here, even if stopping raises
    // OnFinished.
    OnFinished.Unsubscribe(this, &CustomCutsceneSequencePlayer::OnCutsceneFinished);
    Stop();
    Restore();
}

void CustomCutsceneSequencePlayer::Restore() {
    // The flag keeps this from unmuting channels that the player never muted. Both flags are
    // cleared below, so a second call leaves the channels and the building camera alone.
    if (const Handle<AudioManager> audio = AudioManager::Existing(); audio && _hasMutedMusic) {
        Log::Info("Unmuting BGM");
        audio->MuteBGM1(false);
        audio->MuteBGM2(false, false);
    }
    if (_musicSource)
        _musicSource->mute = true;
    _hasMutedMusic = false;
    if (const Handle<BuildingLODManager> buildings = BuildingLODManager::Instance();
        buildings && _hasMovedBuildingCamera)
        buildings->RestoreDefaultCamera();
    _hasMovedBuildingCamera = false;
}

} // namespace varnel
