/*
 * Looks up dialogues by id, lists the library's ids and a dialogue's distinct speakers, and checks
 * ids while content is read.
 */
#include "Scripts/MissionSystem/Dialogue/DialogueData.h"

#include "Engine/Objects/ContentReader.h"

#include <algorithm>

namespace varnel {

VARNEL_REGISTER(DialogueDataSO)
VARNEL_REGISTER(DialogueContainerSO)

std::vector<std::string> DialogueData::Speakers() const {
    std::vector<std::string> speakers;
    // The first occurrence sets the order: "a", "b", "a" gives "a", "b".
    for (const std::string& id : NPCIDs)
        if (std::ranges::find(speakers, id) == speakers.end())
            speakers.push_back(id);
    return speakers;
}

Handle<DialogueDataSO> DialogueContainerSO::Find(std::string_view id) const {
    const Handle<DialogueDataSO>* found = DialogueData.Find(id);
    return found ? *found : Handle<DialogueDataSO>();
}

void CheckDialogueID(const std::vector<std::string>& keys, const std::string& id, ContentReader& reader) {
    // Empty keys stand for no library, so nothing is reported then; otherwise the id must match a
    // key exactly.
    if (!keys.empty() && std::ranges::find(keys, id) == keys.end())
        reader.Error("DialogueID", fmt::format("the dialogue library has no \"{}\"", id));
}

std::vector<std::string> DialogueContainerSO::GetDialogueKeys() const {
    std::vector<std::string> keys;
    for (const auto& [id, dialogue] : DialogueData)
        keys.push_back(id);
    return keys;
}

} // namespace varnel
