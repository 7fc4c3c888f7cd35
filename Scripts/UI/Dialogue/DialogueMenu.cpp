/*
 * Plays a list of spoken lines one at a time. Starting copies the lines and switches the dialogue
 * camera on; each line then restarts the text reveal and moves the camera to its speaker, and a
 * press of the continue button raises the line index. Once the index passes the last line, the
 * screen fades to black, the callbacks run and a clean-up resets the state. The speaker map has to
 * be filled before the start, because the first line looks its speaker up at once.
 */
#include "Scripts/UI/Dialogue/DialogueMenu.h"

#include "Engine/Cameras/VirtualCamera.h"
#include "Engine/Core/Log.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/UI/Overlays/ScreenFade.h"

namespace varnel {

VARNEL_REGISTER(DialogueMenu)

namespace {

constexpr float kNamePop = 1.1f;
constexpr float kNamePopSeconds = 0.2f;
constexpr float kButtonPop = 0.9f;
constexpr float kButtonPopSeconds = 0.1f;
/// The camera aims this far above the speaker's feet: at the face, so that the shot frames head and shoulders.
constexpr float kLookHeight = 1.4f;
/// Degrees the camera swings about the speaker, tried in order, when another speaker would stand in the shot.
constexpr std::array<float, 5> kShotSwings{0, 35, -35, 70, -70};
/// Metres: a character's middle this close to the line of sight blocks it.
constexpr float kShotClearance = 0.7f;
constexpr float kBodyMiddle = 1;

/// Whether `point` is within kShotClearance of the segment from `from` to `to`.
bool Blocks(Vec3 point, Vec3 from, Vec3 to) {
    const Vec3 line = to - from;
    const float lengthSquared = Dot(line, line);
    // The clamp measures somebody behind the camera or beyond the face to the nearer end. With the
    // camera at (0, 1.5, 3), the face at (0, 1.4, 0) and a body middle at (0, 1, 1.5), `along` is
    // about 0.5 and the distance about 0.45, which blocks. A zero-length line counts as the point
    // `from`, avoiding a division by zero.
    const float along = lengthSquared > 0 ? std::clamp(Dot(point - from, line) / lengthSquared, 0.0f, 1.0f) : 0;
    return Distance(point, from + line * along) < kShotClearance;
}

// Scales out and back in two legs of `seconds` each. The scale is set back to 1 first, since a
// killed pop may have stopped halfway and the new one would otherwise return to that size.
void Pop(SceneObject& object, float scale, float seconds) {
    KillTweens(object);
    object.SetLocalScale(Vec3(1));
    TweenScale(object, scale, seconds).SetLoops(2, LoopType::Yoyo);
}

} // namespace

void DialogueMenu::Awake() {
    m_canvasGroup = GetComponent<CanvasGroup>();
}

void DialogueMenu::Start() {
    if (_continueButton)
        _continueButton->OnClick.Subscribe(this, [this] { ContinueDialogue(); });
    // Start may run after a dialogue has begun; hiding the panel or the text then would undo what
    // is already showing.
    if (m_canvasGroup && !IsPlaying())
        m_canvasGroup->SetAlpha(0);
    if (_dialogueText && !IsPlaying())
        _dialogueText->maxVisibleCharacters = 0;
}

void DialogueMenu::OnDestroy() {
    if (m_canvasGroup)
        KillTweens(*m_canvasGroup);
    if (_speakerNameText)
        KillTweens(_speakerNameText->Owner());
    if (_continueButton)
        KillTweens(_continueButton->Owner());
    m_currentTextSequence.Kill();
}

void DialogueMenu::StartDialogue(const IDialogueProvider& dialogueProvider, std::function<void()> onComplete) {
    const DialogueData* data = dialogueProvider.GetDialogueData();
    if (!data || !data->IsValid()) {
        Log::Error("No valid dialogue data found!");
        if (onComplete)
            onComplete();
        return;
    }
    StartDialogueInternal(data->Dialogues, std::move(onComplete));
}

void DialogueMenu::StartDialogueInternal(std::vector<Dialogue> dialogues, std::function<void()> onComplete) {
    // A panel still fading out from the last dialogue stops where it is, and its clean-up never runs.
    m_panelFade.Kill();
    if (onComplete)
        OnDialogueComplete.push_back(std::move(onComplete));
    m_currentDialogues = std::move(dialogues);
    m_currentDialogueIndex = 0;
    m_isClosing = false;
    // Recorded only when no record is held. A dialogue started from an end callback may come
    // before the clean-up, when the camera is on because of the previous dialogue, and reading it
    // again would take that for the scene's own setting.
    if (!m_cameraWasActive) {
        const Handle<SceneObject> camera = DialogueCamera();
        m_cameraWasActive = camera && camera->IsActiveSelf();
    }
    SetDialogueCameraActive(true);
    if (m_canvasGroup)
        m_panelFade = TweenFade(*m_canvasGroup, 1, _uiFadeDuration);
    DisplayCurrentDialogue();
}

void DialogueMenu::DisplayCurrentDialogue() {
    // With three lines the indices are 0 to 2, so the third press brings 3 and ends the dialogue.
    // m_isClosing then blocks further presses, which would otherwise start a second fade.
    if (m_currentDialogueIndex >= static_cast<int>(m_currentDialogues.size())) {
        m_isClosing = true;
        ScreenFade::Instance().FadeToBlack([this](bool) { EndDialogue(); }, {}, true);
        return;
    }
    const Dialogue& line = m_currentDialogues[m_currentDialogueIndex];
    m_currentTextSequence.Kill();
    if (_dialogueText) {
        TextLabel& text = *_dialogueText;
        text.maxVisibleCharacters = 0;
        text.SetText(line.Text);
        // Counted after SetText, so that it is the new line's length. The cast rounds down: 40
        // characters at t = 0.5 show 20, and the last one appears at t = 1.
        const auto length = static_cast<float>(text.CharacterCount());
        m_currentTextSequence = Tween::Sequence(text).Append(
            Tween(
                text, _textRevealDuration, [] {},
                [&text, length](float t) { text.maxVisibleCharacters = static_cast<int>(length * t); })
                .SetEase(Ease::Linear));
    }
    FocusCameraOnSpeaker(line.NPCID);
}

void DialogueMenu::FocusCameraOnSpeaker(const std::string& speakerID) {
    const Handle<CinematicsCharacter>* entry = Characters.Find(speakerID);
    m_currentSpeaker = entry ? *entry : Handle<CinematicsCharacter>();
    // An unknown id and an entry with an absent character end here alike; the name, portrait and
    // camera stay as the previous line left them.
    if (!m_currentSpeaker) {
        Log::Error("Character with ID {} not found", speakerID);
        return;
    }
    const std::string& name = SpeakerName(*m_currentSpeaker);
    if (_speakerNameText) {
        _speakerNameText->SetText(name);
        Pop(_speakerNameText->Owner(), kNamePop, kNamePopSeconds);
    }
    ShowPortrait(*m_currentSpeaker, name);
    const Handle<SceneObject> camera = DialogueCamera();
    if (!camera)
        return;
    SceneObject& speaker = m_currentSpeaker->Owner();
    const Vec3 feet = speaker.Position();
    camera->SetPosition(ShotPosition(speaker));
    camera->LookAt(feet + kUp * kLookHeight);
    if (const Handle<VirtualCamera> virtualCamera = camera->GetComponent<VirtualCamera>()) {
        virtualCamera->lookAt = speaker;
        virtualCamera->lookAtOffset = kUp * kLookHeight;
        virtualCamera->ForgetMotion();
    }
}

const std::string& DialogueMenu::SpeakerName(const CinematicsCharacter& speaker) const {
    const std::string* name = _speakerNames.Find(speaker.ID());
    return name ? *name : speaker.ID();
}

void DialogueMenu::ShowPortrait(const CinematicsCharacter& speaker, const std::string& name) {
    if (_portrait)
        if (const Color* color = _portraitColors.Find(speaker.ID()))
            _portrait->color = *color;
    if (_portraitInitial && !name.empty())
        _portraitInitial->SetText(std::string(1, static_cast<char>(std::toupper(name.front()))));
}

void DialogueMenu::ContinueDialogue() {
    if (_continueButton)
        Pop(_continueButton->Owner(), kButtonPop, kButtonPopSeconds);
    if (m_isClosing || m_currentDialogues.empty())
        return;
    // A press during the reveal does not complete the line; it goes straight on to the next, whose
    // display kills the running reveal.
    ++m_currentDialogueIndex;
    DisplayCurrentDialogue();
}

void DialogueMenu::EndDialogue() {
    // The screen is put away before the callers hear of the end, so that a caller opening the next dialogue from
    // its callback keeps it.
    if (m_canvasGroup)
        m_panelFade = TweenFade(*m_canvasGroup, 0, _uiFadeDuration).OnComplete([this] { CleanUp(); });
    else
        CleanUp();
    // The list and the speaker map are both emptied before the callbacks run. A callback may fill
    // the map and start another dialogue, which appends to OnDialogueComplete; clearing afterwards
    // would wipe that, and appending to the list being looped over could invalidate the loop.
    std::vector<std::function<void()>> callbacks = std::exchange(OnDialogueComplete, {});
    Characters.clear();
    for (const std::function<void()>& callback : callbacks)
        callback();
}

void DialogueMenu::Abort() {
    // Killed first, so that a closing fade cannot finish later and run the clean-up a second time.
    m_panelFade.Kill();
    m_currentTextSequence.Kill();
    OnDialogueComplete.clear();
    Characters.clear();
    CleanUp();
}

void DialogueMenu::CleanUp() {
    // No record counts as off, so the camera is switched off even if no dialogue began. Taking the
    // record out makes the next dialogue read the camera's state anew.
    if (!std::exchange(m_cameraWasActive, std::nullopt).value_or(false))
        SetDialogueCameraActive(false);
    m_currentDialogues.clear();
    m_currentSpeaker = {};
    m_currentDialogueIndex = 0;
    m_isClosing = false;
    Menus().Dismiss(*this);
}

Vec3 DialogueMenu::ShotPosition(const SceneObject& speaker) const {
    const Vec3 feet = speaker.Position();
    const Vec3 face = feet + kUp * kLookHeight;
    // Height is dropped from the facing direction, so a leaning speaker does not raise or lower
    // the camera. With the default settings, a speaker at the origin facing (0, 0, 1) is shot from
    // (0, 1.5, 3).
    const Vec3 forward(speaker.Forward().x, 0, speaker.Forward().z);
    const auto place = [&](float swing) {
        return feet + AngleAxis(swing, kUp) * forward * _cameraDistance + kUp * _cameraHeight;
    };
    for (const float swing : kShotSwings) {
        const Vec3 position = place(swing);
        const bool clear = std::ranges::none_of(Characters, [&](const auto& entry) {
            const Handle<CinematicsCharacter>& other = entry.second;
            return other && &other->Owner() != &speaker &&
                   Blocks(other->Owner().Position() + kUp * kBodyMiddle, position, face);
        });
        if (clear)
            return position;
    }
    // Every angle is blocked, so the unswung view is used, with someone in the shot.
    return place(kShotSwings.front());
}

Handle<SceneObject> DialogueMenu::DialogueCamera() const {
    return _dialogueCameraTransform ? _dialogueCameraTransform->Existing() : Handle<SceneObject>();
}

void DialogueMenu::SetDialogueCameraActive(bool isActive) const {
    if (const Handle<SceneObject> camera = DialogueCamera())
        camera->SetActive(isActive);
}

} // namespace varnel
