#pragma once

#include "Engine/Tween/Tween.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Graphics/Image.h"
#include "Engine/UI/Graphics/TextLabel.h"
#include "Engine/UI/Menu.h"
#include "Engine/UI/Widget.h"
#include "Scripts/Core/Variables/GameVariables.h"
#include "Scripts/MissionSystem/Dialogue/DialogueData.h"
#include "Scripts/MissionSystem/Entities/SpawnableEntity.h"

namespace varnel {

class VirtualCamera;

/// The dialogue screen: the speaker's portrait and name, the line being said, and a button to go on. Each line is
/// revealed over the same time whatever its length, and the dialogue camera jumps in front of the speaker. After
/// the last line the whole screen fades to black, the caller is told, and the panel fades out and the screen closes
/// (the screens beneath it, the HUD among them, come back then). The screen is left black for the caller to fade in.
class DialogueMenu : public Menu<DialogueMenu> {
public:
    using Speakers = OrderedMap<std::string, Handle<CinematicsCharacter>>;

    /// Speaker id -> character; filled by the caller before StartDialogue, emptied when the dialogue ends. An absent
    /// character is reported when its line comes, and the line is still shown.
    Speakers Characters;

    /// Plays the provider's lines; `onComplete` is called once when the dialogue has ended. Invalid data logs
    /// "No valid dialogue data found!" and calls back at once, leaving the screen as it was.
    void StartDialogue(const IDialogueProvider& dialogueProvider, std::function<void()> onComplete);
    /// Bound to the continue button. Taps after the last line do nothing.
    void ContinueDialogue();
    /// Closes the screen at once without calling back, and switches the dialogue camera off.
    void Abort();

    [[nodiscard]] int CurrentDialogueIndex() const { return m_currentDialogueIndex; }
    [[nodiscard]] bool IsPlaying() const { return !m_currentDialogues.empty(); }

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void StartDialogueInternal(std::vector<Dialogue> dialogues, std::function<void()> onComplete);
    void DisplayCurrentDialogue();
    void FocusCameraOnSpeaker(const std::string& speakerID);
    /// In front of the speaker, swung round it as far as it takes for no other speaker to stand in the shot.
    [[nodiscard]] Vec3 ShotPosition(const SceneObject& speaker) const;
    void ShowPortrait(const CinematicsCharacter& speaker, const std::string& name);
    [[nodiscard]] const std::string& SpeakerName(const CinematicsCharacter& speaker) const;
    void EndDialogue();
    void CleanUp();
    void SetDialogueCameraActive(bool isActive) const;
    [[nodiscard]] Handle<SceneObject> DialogueCamera() const;

    Handle<TransformVariable> _dialogueCameraTransform;
    Handle<TextLabel> _speakerNameText;
    Handle<TextLabel> _dialogueText;
    Handle<Button> _continueButton;
    /// The badge behind the speaker's initial, tinted by speaker id; other speakers keep the last tint.
    Handle<Image> _portrait;
    Handle<TextLabel> _portraitInitial;
    OrderedMap<std::string, Color> _portraitColors;
    /// The name shown for a speaker id, and its initial on the badge; a speaker without one shows its id.
    OrderedMap<std::string, std::string> _speakerNames;
    /// In front of the speaker, metres.
    float _cameraDistance = 3;
    /// Above the speaker's feet, metres.
    float _cameraHeight = 1.5f;
    /// Seconds to reveal one line, whatever its length.
    float _textRevealDuration = 0.5f;
    /// Seconds. Kept for authored screens; the camera cuts from speaker to speaker.
    float _cameraTransitionDuration = 1;
    float _uiFadeDuration = 0.3f;

    std::vector<Dialogue> m_currentDialogues;
    int m_currentDialogueIndex = 0;
    bool m_isClosing = false;
    /// Whether the dialogue camera was on before the dialogue took it. The clean-up switches off only a camera that
    /// the dialogue switched on, so that a cinematic scene going on after its dialogue keeps its camera.
    std::optional<bool> m_cameraWasActive;
    Handle<CinematicsCharacter> m_currentSpeaker;
    Handle<CanvasGroup> m_canvasGroup;
    Tween m_currentTextSequence;
    Tween m_panelFade;
    std::vector<std::function<void()>> OnDialogueComplete;

    VARNEL_CLASS(DialogueMenu, MenuBase, _dialogueCameraTransform, _speakerNameText, _dialogueText, _continueButton,
                 _portrait, _portraitInitial, _portraitColors, _speakerNames, _cameraDistance, _cameraHeight,
                 _textRevealDuration, _cameraTransitionDuration, _uiFadeDuration, ContinueDialogue)
};

} // namespace varnel
