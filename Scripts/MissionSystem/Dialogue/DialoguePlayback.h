#pragma once

#include "Scripts/MissionSystem/Dialogue/DialogueData.h"
#include "Scripts/MissionSystem/Entities/SpawnableEntity.h"

#include <functional>

namespace varnel {

/// The work that the dialogue step and the dialogue cinematic share: it opens the dialogue screen, registers the
/// provider's aliases, gathers the speakers and hands the lines over; when they are done it takes the aliases and the
/// player's speaker part away again. Aliases are unregistered without destroying anything: the character stays under
/// its own id and keeps the alias as its name. One playback runs one dialogue at a time.
class DialoguePlayback {
public:
    /// Calls `onEnd` when the player has read the last line and the screen is black. Without a valid dialogue it
    /// logs "No valid dialogue data found!", closes the screen, undoes the aliases and returns false; without a
    /// dialogue screen it warns, naming the dialogue, and returns false. `onEnd` is not called then.
    bool Start(const IDialogueProvider& provider, const std::function<void()>& onEnd);
    /// Undoes the aliases and removes the speaker part it gave the player. Safe to call twice.
    void Finish();
    /// The mission ended mid-dialogue: closes the screen at once, gives the camera back, then Finish.
    void Abort();

private:
    /// Registers each alias of the mapper; an alias the registry refuses is left alone when undoing.
    void MapIDs(const OrderedMap<std::string, std::string>& mapper);
    void UnmapIDs();

    /// The aliases this playback registered, and only those.
    std::vector<std::string> m_aliases;
    /// Made for the dialogue when the player had no character part of its own.
    Handle<CinematicsCharacter> m_playerSpeaker;
    bool m_isRunning = false;
};

} // namespace varnel
