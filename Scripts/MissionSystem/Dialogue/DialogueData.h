#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Scripts/Core/Singletons/SingletonAsset.h"

namespace varnel {

/// One line of a dialogue.
struct Dialogue {
    /// The speaker's entity id; "player" is the player character.
    std::string NPCID;
    std::string Text;

    VARNEL_RECORD(Dialogue, NPCID, Text)
};

/// A dialogue: its speakers and its lines in speaking order.
struct DialogueData {
    /// Every speaker of the lines. An id listed twice still counts as one speaker.
    std::vector<std::string> NPCIDs;
    std::vector<Dialogue> Dialogues;

    /// At least one speaker and one line.
    [[nodiscard]] bool IsValid() const { return !NPCIDs.empty() && !Dialogues.empty(); }
    /// NPCIDs in order, each once.
    [[nodiscard]] std::vector<std::string> Speakers() const;

    VARNEL_RECORD(DialogueData, NPCIDs, Dialogues)
};

/// A dialogue kept as an asset of its own, for the library below or for a cinematic to name.
class DialogueDataSO : public CustomAsset {
public:
    varnel::DialogueData DialogueData;

    VARNEL_CLASS(DialogueDataSO, CustomAsset, DialogueData)
};

/// The game's dialogue library, by dialogue id (Data/Dialogues.json).
class DialogueContainerSO : public SingletonAsset<DialogueContainerSO> {
public:
    OrderedMap<std::string, Handle<DialogueDataSO>> DialogueData;

    /// Absent when the library has no such id.
    [[nodiscard]] Handle<DialogueDataSO> Find(std::string_view id) const;
    /// The dialogue ids, in the library's order.
    [[nodiscard]] std::vector<std::string> GetDialogueKeys() const;

    VARNEL_CLASS(DialogueContainerSO, CustomAsset, DialogueData, GetDialogueKeys)
};

/// Reports at DialogueID an id that is not among `keys`, the library's; nothing without a library.
void CheckDialogueID(const std::vector<std::string>& keys, const std::string& id, ContentReader& reader);

/// Where a dialogue step takes its lines from.
VARNEL_DEFINE_ENUM(DialogueDataSource, OwnData, DialogueDataSO)

/// Whatever hands a dialogue to the dialogue screen: the dialogue step and the dialogue cinematic.
class IDialogueProvider {
public:
    virtual ~IDialogueProvider() = default;

    /// None when there is nothing to play. The pointer lasts while the provider does.
    [[nodiscard]] virtual const varnel::DialogueData* GetDialogueData() const = 0;
    /// Registered id -> the speaker id under which the dialogue knows that character.
    [[nodiscard]] virtual const OrderedMap<std::string, std::string>& GetNPCIDMapper() const = 0;
    /// What the log calls the dialogue.
    [[nodiscard]] virtual std::string DialogueName() const { return "unnamed"; }
};

} // namespace varnel
