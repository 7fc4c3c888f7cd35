#pragma once

#include "Scripts/MissionSystem/Dialogue/DialoguePlayback.h"
#include "Scripts/MissionSystem/Steps/StepBase.h"

namespace varnel {

/// Plays a dialogue on the dialogue screen and completes when the player has read the last line, on a black screen
/// that the next step fades in. The speakers are the player ("player") and registered characters, which
/// NPCIDMapper may let speak under the dialogue's own ids for the span of the dialogue. Without a valid dialogue it
/// logs "No valid dialogue data found!" and completes at once. No time-out: it waits for the player.
class DialogueMissionStep : public MissionStep, public IDialogueProvider {
public:
    /// Registered id -> the id under which the dialogue knows that character.
    OrderedMap<std::string, std::string> NPCIDMapper;
    DialogueDataSource DataSource = DialogueDataSource::DialogueDataSO;
    /// Key into the dialogue library.
    std::string DialogueID = "dialogue_1";
    DialogueData OwnDialogueData;

    /// The library's entry for DialogueID; absent when it has none.
    [[nodiscard]] Handle<varnel::DialogueDataSO> DialogueDataSO() const;
    [[nodiscard]] const DialogueData* GetDialogueData() const override;
    /// The library's dialogue ids when the lines come from it, the choices for DialogueID; otherwise empty.
    [[nodiscard]] std::vector<std::string> GetDialogueKeys() const;
    [[nodiscard]] const OrderedMap<std::string, std::string>& GetNPCIDMapper() const override { return NPCIDMapper; }
    /// DialogueID when the lines come from the library.
    [[nodiscard]] std::string DialogueName() const override;

    /// The dialogue screen frames the speakers with the dialogue camera.
    [[nodiscard]] bool UsesDialogueCamera() const override { return true; }
    bool StartStep() override;
    bool CompleteStep() override;
    void CancelStep() override;

protected:
    /// A DialogueID that the library lacks is a content error.
    void OnLoaded(ContentReader& reader) override;

private:
    DialoguePlayback m_playback;

    VARNEL_CLASS(DialogueMissionStep, MissionStep, NPCIDMapper, DataSource, DialogueID, OwnDialogueData)
};

} // namespace varnel
