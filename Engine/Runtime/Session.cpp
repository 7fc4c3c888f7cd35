/*
 * Brings up a session by the same steps as GameRun::Start: the content is checked before a world
 * is built, and assets are opened before anything is loaded from them. The caller gets either a
 * session whose first scene has loaded or null.
 */
#include "Engine/Runtime/Session.h"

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

// An empty path selects the shipped content.
ContentFiles ReadContent(const std::filesystem::path& folder) {
    return ContentFiles(folder.empty() ? ContentFiles::ShippedFolder() : folder);
}

} // namespace

std::unique_ptr<Session> Session::Start(const SessionOptions& options) {
    std::filesystem::create_directories(options.world.profileFolder);
    Log::OpenFile(options.world.profileFolder / kLogFile);
    ContentFiles files = ReadContent(options.contentFolder);
    const std::vector<ContentError> errors = AssetLibrary::Validate(files);
    // All errors are logged before giving up, so one start shows every mistake that Validate
    // found.
    for (const ContentError& error : errors)
        Log::Error("{}", error.ToString());
    if (!errors.empty())
        return nullptr;

    auto session = std::unique_ptr<Session>(new Session(options));
    // `files` is moved away here, so Validate has to read it earlier.
    Assets().Open(std::move(files));
    Audio().OpenDevice(options.audio);
    // Preloads come before the first scene, and a single one that fails ends the start.
    for (const std::string& name : ProjectSettings::Current().preloadedAssets)
        if (!Assets().Load(name, Asset::StaticTypeInfo()))
            return nullptr;
    if (!Scenes().Load(options.firstScene))
        return nullptr;
    return session;
}

Session::Session(const SessionOptions& options) : _world(options.world) {}

// The body runs while the members, the world among them, still exist.
Session::~Session() {
    Log::Info("The game has ended");
}

Session::LogFileCloser::~LogFileCloser() {
    Log::CloseFile();
}

void Session::Draw() {
    Service<RenderPipeline>().Draw();
}

// With XDG_DATA_HOME as "/data" this gives "/data/varnel"; an empty variable is passed over like a
// missing one.
std::filesystem::path Session::DefaultProfileFolder() {
    constexpr std::string_view kGame = "varnel";
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::filesystem::path(data) / kGame;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share" / kGame;
    return std::filesystem::current_path() / kGame;
}

} // namespace varnel
