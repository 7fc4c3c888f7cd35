/*
 * Plays a dialogue by handing the step itself to m_playback as the provider of the lines, which
 * come from the step or from the library. The callback given to Start leads to CompleteStep, which
 * finishes the playback before the base completes; CancelStep aborts it instead.
 */
#include "Scripts/MissionSystem/Steps/DialogueMissionStep.h"

#include "Engine/Objects/ContentReader.h"
#include "Scripts/UI/Overlays/ScreenFade.h"

namespace varnel {

VARNEL_REGISTER(DialogueMissionStep)

Handle<DialogueDataSO> DialogueMissionStep::DialogueDataSO() const {
    const Handle<DialogueContainerSO> library = DialogueContainerSO::TryInstance();
    // Inside the class DialogueDataSO names this method, so the type needs its namespace.
    return library ? library->Find(DialogueID) : Handle<varnel::DialogueDataSO>();
}

std::vector<std::string> DialogueMissionStep::GetDialogueKeys() const {
    if (DataSource != DialogueDataSource::DialogueDataSO)
        return {};
    const Handle<DialogueContainerSO> library = DialogueContainerSO::TryInstance();
    return library ? library->GetDialogueKeys() : std::vector<std::string>();
}

void DialogueMissionStep::OnLoaded(ContentReader& reader) {
    MissionStep::OnLoaded(reader);
    // The library is read when the reader runs the deferred check, so this step must still exist
    // by then.
    reader.Defer([this](ContentReader& later) { CheckDialogueID(GetDialogueKeys(), DialogueID, later); });
}

const DialogueData* DialogueMissionStep::GetDialogueData() const {
    switch (DataSource) {
    case DialogueDataSource::OwnData: return &OwnDialogueData;
    case DialogueDataSource::DialogueDataSO:
        if (const Handle<varnel::DialogueDataSO> entry = DialogueDataSO())
            return &entry->DialogueData;
        return nullptr;
    }
    return nullptr;
}

std::string DialogueMissionStep::DialogueName() const {
    return DataSource == DialogueDataSource::DialogueDataSO ? DialogueID : Name() + "'s own lines";
}

bool DialogueMissionStep::StartStep() {
    MissionStep::StartStep();
    // When Start returns false the step completes within its own start, and the fade below still
    // runs.
    if (!m_playback.Start(*this, [this] { CompleteStep(); }))
        CompleteStep();
    ScreenFade::Instance().FadeOut();
    return true;
}

bool DialogueMissionStep::CompleteStep() {
    m_playback.Finish();
    return MissionStep::CompleteStep();
}

void DialogueMissionStep::CancelStep() {
    m_playback.Abort();
}

} // namespace varnel
