/*
 * Prepares a dialogue for the screen and cleans up after it. Start registers the aliases, resolves
 * each speaker to a character and passes the lines to the menu; Finish undoes the registrations,
 * and Abort closes the menu first. The running flag decides whether there is anything to undo.
 */
#include "Scripts/MissionSystem/Dialogue/DialoguePlayback.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Scenes.h"
#include "Scripts/MissionSystem/Entities/EntityManager.h"
#include "Scripts/UI/Dialogue/DialogueMenu.h"

namespace varnel {

namespace {

constexpr std::string_view kPlayerTag = "Player";

} // namespace

bool DialoguePlayback::Start(const IDialogueProvider& provider, const std::function<void()>& onEnd) {
    // Ends an earlier dialogue first, so its aliases are gone before new ones are registered.
    Finish();
    const Handle<DialogueMenu> menu = DialogueMenu::Show();
    if (!menu) {
        Log::Warning("The dialogue screen cannot be opened; dialogue '{}' is skipped", provider.DialogueName());
        return false;
    }
    menu->Characters = {};
    // Aliases must exist before the speakers are gathered below, because GetNPC finds them by
    // those ids. The flag is set before the data check, or the Finish in that branch would do
    // nothing.
    MapIDs(provider.GetNPCIDMapper());
    m_isRunning = true;
    const DialogueData* data = provider.GetDialogueData();
    if (!data || !data->IsValid()) {
        Log::Error("No valid dialogue data found!");
        menu->Abort();
        Finish();
        return false;
    }
    for (const std::string& id : data->Speakers()) {
        if (id != kPlayerEntityID) {
            menu->Characters[id] = EntityManager::Instance().GetNPC(id);
            continue;
        }
        const Handle<SceneObject> player = Scenes().FindWithTag(kPlayerTag);
        if (!player) {
            menu->Characters[id] = {};
            continue;
        }
        // A cinematic that placed the player has given it a character part already; the dialogue speaks through it.
        Handle<CinematicsCharacter> speaker = player->GetComponent<CinematicsCharacter>();
        if (!speaker) {
            speaker = player->AddComponent<CinematicsCharacter>();
            // Only a part added here is remembered, so Finish never destroys one that the player
            // already had.
            m_playerSpeaker = speaker;
        }
        speaker->SetID(std::string(kPlayerEntityID));
        menu->Characters[id] = speaker;
    }
    // The menu receives just onEnd: aliases and speaker part stay until Finish, Abort or the next
    // Start.
    menu->StartDialogue(provider, onEnd);
    return true;
}

void DialoguePlayback::Finish() {
    if (!std::exchange(m_isRunning, false))
        return;
    UnmapIDs();
    if (m_playerSpeaker)
        m_playerSpeaker->Destroy();
    m_playerSpeaker = {};
}

void DialoguePlayback::Abort() {
    if (!m_isRunning)
        return;
    if (const Handle<DialogueMenu> menu = DialogueMenu::Instance())
        menu->Abort();
    Finish();
}

void DialoguePlayback::MapIDs(const OrderedMap<std::string, std::string>& mapper) {
    EntityManager& entities = EntityManager::Instance();
    for (const auto& [registered, alias] : mapper)
        if (entities.AddNPC(alias, entities.GetNPC(registered)))
            m_aliases.push_back(alias);
}

void DialoguePlayback::UnmapIDs() {
    EntityManager& entities = EntityManager::Instance();
    for (const std::string& alias : m_aliases)
        entities.RemoveEntity(alias, false);
    m_aliases.clear();
}

} // namespace varnel
