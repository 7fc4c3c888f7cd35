#include "Scripts/Development/Dialogue/DialogueTester.h"

#include "Engine/Core/Log.h"

namespace varnel {

VARNEL_REGISTER(DialogueTester)
VARNEL_REGISTER(SayDialogueState)

void DialogueTester::StartDialogue() {
    if (!dialogueTreeController)
        return Log::Error("DialogueTester: no dialogue tree to start on {}", Owner().Name());
    // A controller starts its graph anew each time it is enabled.
    dialogueTreeController->SetEnabled(false);
    dialogueTreeController->SetEnabled(true);
}

const DialogueData* SayDialogueState::GetDialogueData() const {
    const Handle<DialogueContainerSO> library = DialogueContainerSO::TryInstance();
    const Handle<DialogueDataSO> entry = library ? library->Find(DialogueID) : Handle<DialogueDataSO>();
    return entry ? &entry->DialogueData : nullptr;
}

void SayDialogueState::OnEnter() {
    const auto onEnd = [this] {
        _playback.Finish();
        Finish();
    };
    if (!_playback.Start(*this, onEnd))
        Finish(false);
}

// Left before the last line: the screen closes at once.
void SayDialogueState::OnExit() {
    _playback.Abort();
}

} // namespace varnel
