#pragma once

#include "Engine/Assets/ContentFiles.h"
#include "Engine/Core/Files.h"
#include "Engine/Loop/World.h"

#include <optional>

namespace varnel {

/// A world over the content for tools that read and change it: nothing plays, no component hook runs, and the
/// profile is a throwaway folder. Only one world may exist at a time.
class AuthoringWorld {
public:
    /// Playing, the scenes that it loads wake as in the game, so that their components find each other; time still
    /// stands still.
    explicit AuthoringWorld(ContentFiles files, bool isPlaying = false);

    /// Loads the scene in addition to those loaded; false, with the scene manager's error, when there is none.
    bool LoadScene(std::string_view scene);

private:
    TemporaryFolder _profile;
    std::optional<World> _world;
};

/// Writes `text` to `path` whole or not at all, making its folder when missing. False, with an error naming the
/// path and the reason, when that fails.
bool WriteExport(const std::filesystem::path& path, std::string_view text);

} // namespace varnel
