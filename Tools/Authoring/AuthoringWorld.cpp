/*
 * Runs a world over given content for authoring tools, loading scenes through the global scene
 * manager, and turns failed file exports into a logged false.
 */
#include "Tools/Authoring/AuthoringWorld.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Scenes.h"

namespace varnel {

AuthoringWorld::AuthoringWorld(ContentFiles files, bool isPlaying) {
    // _profile is declared before _world, so the folder exists by now and outlives the world that
    // uses it.
    _world.emplace(WorldOptions{.isPlaying = isPlaying, .profileFolder = _profile.Path()});
    Assets().Open(std::move(files));
}

bool AuthoringWorld::LoadScene(std::string_view scene) {
    return Scenes().Load(scene);
}

bool WriteExport(const std::filesystem::path& path, std::string_view text) {
    try {
        if (path.has_parent_path())
            std::filesystem::create_directories(path.parent_path());
        WriteFileAtomically(path, text);
        return true;
    } catch (const std::exception& error) {
        Log::Error("Cannot write {}: {}", path.string(), error.what());
        return false;
    }
}

} // namespace varnel
