/*
 * Starts a run in a fixed order: log, content check, world, assets, audio, preloaded assets, first
 * scene. Content errors, a preload that fails or a first scene that fails make Start return null.
 * After that, Draw passes each frame to the render pipeline.
 */
#include "Engine/Runtime/GameRun.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/RenderPipeline.h"
#include "Engine/Scene/ProjectSettings.h"
#include "Engine/Scene/Scenes.h"

#include <cstdlib>

namespace varnel {
namespace {

constexpr std::string_view kLogFile = "varnel.log";

ContentFiles ReadContent(const std::filesystem::path& folder) {
    return ContentFiles(folder.empty() ? ContentFiles::ShippedFolder() : folder);
}

} // namespace

std::unique_ptr<GameRun> GameRun::Start(const GameRunOptions& options) {
    // The log is opened inside this folder, so it has to exist first.
    std::filesystem::create_directories(options.world.profileFolder);
    Log::OpenFile(options.world.profileFolder / kLogFile);
    ContentFiles files = ReadContent(options.contentFolder);
    const std::vector<ContentError> errors = AssetLibrary::Validate(files);
    for (const ContentError& error : errors)
        Log::Error("{}", error.ToString());
    if (!errors.empty())
        return nullptr;

    // The private constructor is out of make_unique's reach. From here on, an early return
    // destroys `game` and so ends its world.
    auto game = std::unique_ptr<GameRun>(new GameRun(options));
    Assets().Open(std::move(files));
    Audio().OpenDevice(options.audio);
    for (const std::string& name : ProjectSettings::Current().preloadedAssets)
        if (!Assets().Load(name, Asset::StaticTypeInfo()))
            return nullptr;
    if (!Scenes().Load(options.firstScene))
        return nullptr;
    return game;
}

GameRun::GameRun(const GameRunOptions& options) : _world(options.world) {}

// Runs before any member is destroyed. Then `_world` ends, still able to log, and `_logFile`,
// declared ahead of it, closes the file last.
GameRun::~GameRun() {
    Log::Info("The game has ended");
}

GameRun::LogFileCloser::~LogFileCloser() {
    Log::CloseFile();
}

void GameRun::Draw() {
    Service<RenderPipeline>().Draw();
}

std::filesystem::path GameRun::DefaultProfileFolder() {
    constexpr std::string_view kGame = "varnel";
    // A variable that is set but empty counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::filesystem::path(data) / kGame;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share" / kGame;
    return std::filesystem::current_path() / kGame;
}

} // namespace varnel
