#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Platform/Window.h"
#include "Engine/Runtime/CommandLine.h"
#include "Tools/Bench/Benchmark.h"
#include "Tools/Drive/Driver.h"

#include <fstream>
#include <iostream>

using namespace varnel;

namespace {

int Validate(const std::filesystem::path& folder) {
    const auto errors = AssetLibrary::Validate(ContentFiles(folder.empty() ? ContentFiles::ShippedFolder() : folder));
    for (const ContentError& error : errors)
        fmt::print(stderr, "{}\n", error.ToString());
    if (errors.empty())
        fmt::print(stderr, "The content is sound\n");
    return errors.empty() ? 0 : 1;
}

int Drive(const std::filesystem::path& script, const DriveOptions& options) {
    try {
        Driver driver(options);
        if (script.empty() || script == "-")
            return driver.RunScript(std::cin, std::cout);
        std::ifstream file(script);
        if (!file) {
            fmt::print(stderr, "Cannot read {}\n", script.string());
            return 1;
        }
        return driver.RunScript(file, std::cout);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}

int Bench(const BenchOptions& options, bool asJson) {
    try {
        const Json results = Benchmark(options).Run();
        fmt::print("{}\n", asJson ? results.Dump() : Benchmark::Table(results));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}

} // namespace

int main(int argc, char** argv) {
    CommandLine line("The developer's program for Varnel.");
    line.RequireVerb();

    std::filesystem::path contentFolder;
    line.AddVerb("validate", "Loads all content and reports what is wrong with it, by file and field")
        .Add("DIR", contentFolder, "The content folder; Content/ by default");

    DriveOptions drive;
    std::filesystem::path script;
    line.AddVerb("drive", "Plays the game without a display on simulated time, one command a line:\n"
                          "  wait SECONDS | key NAME down|up | pad BUTTON down|up | stick left|right X Y\n"
                          "  touch ID down|move|up X Y | click TEXT | shot FILE.png | state\n"
                          "Screen positions are pixels from the bottom left. Each command answers one JSON line.")
        .Add("SCRIPT", script, "A file of commands, or - (the default) for standard input")
        .Add("--seed", drive.seed, "Seed of the game's random choices")
        .Add("--fps", drive.framesPerSecond, "Simulated frames a second")
        .Add("--profile", drive.profile, "Profile folder; a throwaway one by default")
        .Add("--editor", drive.isEditor, "Runs as the editor build")
        .AddSize("--size", drive.width, drive.height, "The picture's size, such as 1280x720")
        .Add("--scene", drive.scene, "The first scene");

    BenchOptions bench;
    bool benchAsJson = false;
    line.AddVerb("bench", "Measures the game headless while the camera flies down an avenue")
        .Add("--json", benchAsJson, "One JSON object instead of a table")
        .AddSize("--size", bench.width, bench.height, "The picture's size; 960x540 by default")
        .Add("--quality", bench.quality, "A quality level: Low, Medium, High or Ultra")
        .Add("--frames", bench.frames, "Frames measured");

    if (const std::optional<int> status = line.Parse(argc, argv))
        return *status;
    if (line.Chose("validate"))
        return Validate(contentFolder);
    if (line.Chose("bench"))
        return Bench(bench, benchAsJson);
    return Drive(script, drive);
}
