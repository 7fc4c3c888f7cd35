#pragma once

#include "Scripts/MissionSystem/Cinematics/Cinematic.h"
#include "Scripts/MissionSystem/Dialogue/DialoguePlayback.h"

namespace varnel {

/// Plays a dialogue inside a cinematic scene and completes when the player has read the last line. NPCIDMapper lets
/// the scene's entities speak a dialogue written for other ids. The dialogue screen ends on black; when something
/// follows in the scene this fades the picture back in, so that it is seen. Without a dialogue it logs "No valid
/// dialogue data found!" and completes at once.
class DialogueCinematic : public Cinematic, public IDialogueProvider {
public:
    static constexpr float kFadeInSeconds = 0.25f;

    /// Entity id in the scene -> the speaker id under which the dialogue knows it.
    OrderedMap<std::string, std::string> NPCIDMapper;
    /// For the authoring tools; what plays is DialogueData.
    std::string DialogueID = "dialogue_1";
    Handle<DialogueDataSO> DialogueData;
    /// Set by the scene before the start; not content. Off when the dialogue ends the scene, whose closing fade keeps
    /// the screen black: lifting it for a frame would flicker.
    bool FadesInAfterwards = true;

    [[nodiscard]] const varnel::DialogueData* GetDialogueData() const override;
    /// The dialogue ids of the library, the choices for DialogueID; empty without a library.
    [[nodiscard]] static std::vector<std::string> GetDialogueKeys();
    [[nodiscard]] const OrderedMap<std::string, std::string>& GetNPCIDMapper() const override { return NPCIDMapper; }
    /// The dialogue asset's name, or DialogueID without one.
    [[nodiscard]] std::string DialogueName() const override;

    bool StartStep() override;
    bool CompleteStep() override;
    /// The scene ended mid-dialogue: the screen closes without calling back.
    void CancelStep() override { m_playback.Abort(); }

protected:
    /// A DialogueID that the library lacks is a content error, as for the dialogue step.
    void OnLoaded(ContentReader& reader) override;

private:
    DialoguePlayback m_playback;

    VARNEL_CLASS(DialogueCinematic, Cinematic, NPCIDMapper, DialogueID, DialogueData)
};

} // namespace varnel
