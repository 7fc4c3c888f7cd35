/*
 * Runs a dialogue as one step of a cinematic scene. Starting hands this object to the playback as
 * the provider of lines and speaker ids, and the playback's callback later completes the step.
 * CompleteStep finishes the playback before the base class marks the step as done.
 */
#include "Scripts/MissionSystem/Cinematics/DialogueCinematic.h"

#include "Engine/Objects/ContentReader.h"
#include "Scripts/UI/Overlays/ScreenFade.h"

namespace varnel {

VARNEL_REGISTER(DialogueCinematic)

const DialogueData* DialogueCinematic::GetDialogueData() const {
    return DialogueData ? &DialogueData->DialogueData : nullptr;
}

std::string DialogueCinematic::DialogueName() const {
    return DialogueData ? DialogueData->Name() : DialogueID;
}

std::vector<std::string> DialogueCinematic::GetDialogueKeys() {
    const Handle<DialogueContainerSO> library = DialogueContainerSO::TryInstance();
    return library ? library->GetDialogueKeys() : std::vector<std::string>();
}

void DialogueCinematic::OnLoaded(ContentReader& reader) {
    Cinematic::OnLoaded(reader);
    reader.Defer([this](ContentReader& later) { CheckDialogueID(GetDialogueKeys(), DialogueID, later); });
}

bool DialogueCinematic::StartStep() {
    Cinematic::StartStep();
    const bool started = m_playback.Start(*this, [this] {
        if (FadesInAfterwards)
            ScreenFade::Instance().FadeOut({}, kFadeInSeconds);
        CompleteStep();
    });
    // A playback that did not start has no last line to call back from, so the step is completed
    // here to let the scene go on.
    if (!started)
        CompleteStep();
    return true;
}

bool DialogueCinematic::CompleteStep() {
    m_playback.Finish();
    return Cinematic::CompleteStep();
}

} // namespace varnel
