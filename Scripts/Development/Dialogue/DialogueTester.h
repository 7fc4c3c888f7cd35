#pragma once

#include "Engine/Graphs/GraphOwner.h"
#include "Engine/Graphs/State.h"
#include "Scripts/MissionSystem/Dialogue/DialoguePlayback.h"

namespace varnel {

/// Starts a dialogue tree by hand: the graph that its controller runs, whose states say the lines. Nothing in the
/// game calls it.
class DialogueTester : public Component {
public:
    /// Runs the tree; left disabled until StartDialogue.
    Handle<GraphOwner> dialogueTreeController;

    /// Starts the tree from its first state, also when it is under way. Without a controller it logs an error.
    void StartDialogue();

    VARNEL_CLASS(DialogueTester, Component, dialogueTreeController, StartDialogue)
};

/// A state of a dialogue tree: it plays one dialogue of the library on the dialogue screen and finishes when the
/// player has read the last line; an id that the library lacks fails it at once.
class SayDialogueState : public State, public IDialogueProvider {
public:
    std::string DialogueID;

    [[nodiscard]] const DialogueData* GetDialogueData() const override;
    [[nodiscard]] const OrderedMap<std::string, std::string>& GetNPCIDMapper() const override { return _noAliases; }

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    DialoguePlayback _playback;
    OrderedMap<std::string, std::string> _noAliases;

    VARNEL_CLASS(SayDialogueState, State, DialogueID)
};

} // namespace varnel
