/*
 * Renders the clips of a recipe folder to wave files, turning exceptions into logged errors whose
 * count decides the exit code.
 */
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Tools/Synth/Synth.h"

using namespace varnel;

namespace {

void RenderToFile(const AudioClip& clip) {
    try {
        std::filesystem::create_directories(clip.WavePath().parent_path());
        // Rendering finishes before the write starts, so a bad pattern leaves any existing file
        // untouched.
        WriteFileAtomically(clip.WavePath(), synth::Render(clip).Encode());
    } catch (const std::exception& failure) {
        Log::Error("{}: {}", clip.Name(), failure.what());
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "Usage: varnel-synth RECIPE_FOLDER\nRenders every clip into sounds/ beside this program.\n");
        return 2;
    }
    const World world({.isPlaying = false});
    Assets().Open(ContentFiles(argv[1]));
    // Rendering needs cleanly loaded clips, so one logged error, from loading or an earlier clip,
    // skips the rest.
    for (const Handle<AudioClip> clip : Assets().LoadAll<AudioClip>())
        if (Log::ErrorCount() == 0)
            RenderToFile(*clip);
    return Log::ErrorCount() == 0 ? 0 : 1;
}
