#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Platform/Window.h"
#include "Engine/Runtime/CommandLine.h"
#include "Tools/Authoring/AuthoringCommands.h"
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

ContentFiles Content(const std::filesystem::path& folder) {
    return ContentFiles(folder.empty() ? ContentFiles::ShippedFolder() : folder);
}

/// Runs an authoring verb with its log on stderr, the information lines included.
int RunAuthoring(const std::function<int()>& verb) {
    const LogListener toStderr([](LogLevel, std::string_view text) { fmt::print(stderr, "{}\n", text); });
    try {
        return verb();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}

struct ExportRequest {
    std::filesystem::path output;
    std::string name;
    std::string object;
};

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
    line.AddVerb("bench", "Measures the real game headless while the player swings through traffic (swing), fights\n"
                          "  twelve enemies (fight) and swings through a city of four times the buildings (swing_4x)")
        .Add("--json", benchAsJson, "One JSON object instead of a table")
        .AddSize("--size", bench.width, bench.height, "The picture's size; 960x540 by default")
        .Add("--quality", bench.quality, "A quality level: Low, Medium, High or Ultra")
        .Add("--frames", bench.frames, "Frames measured in each scenario")
        .Add("--scenario", bench.scenario, "Only this scenario: swing, fight or swing_4x");

    std::filesystem::path authoredContent;
    ExportRequest request;
    CommandLine& exports = line.AddVerb("export", "Writes content as indented JSON for reading outside the game");
    exports.RequireVerb();
    std::string assetKind;
    exports.AddVerb("assets", "The asset database: all kinds, each kind's document nested as a string, or one kind")
        .Add("FILE", request.output, "The file to write")
        .Add("--kind", assetKind, "One kind: character, cinematic, cutscene, audio, animation, template or sprite")
        .Add("--content", authoredContent, "The content folder; Content/ by default");
    exports.AddVerb("mission", "A mission and its steps")
        .Add("MISSION", request.name, "The mission's asset name, such as StreetFight")
        .Add("FILE", request.output, "The file to write")
        .Add("--content", authoredContent, "The content folder; Content/ by default");
    exports.AddVerb("cinematics", "A cinematic scene in full, or every scene of the cinematics container")
        .Add("FILE", request.output, "The file to write")
        .Add("--scene", request.name, "The cinematic scene's asset name; all of the container when left out")
        .Add("--content", authoredContent, "The content folder; Content/ by default");
    exports.AddVerb("combat-locations", "The fight locations laid out under one object of a scene")
        .Add("SCENE", request.name, "The scene")
        .Add("OBJECT", request.object, "The object whose children are the locations, such as \"Fight locations\"")
        .Add("FILE", request.output, "The file to write, such as combatLocationConfig.json")
        .Add("--content", authoredContent, "The content folder; Content/ by default");
    exports.AddVerb("skill-config", "The skill price table that the game downloads, at the skills' own prices")
        .Add("FILE", request.output, "The file to write")
        .Add("--content", authoredContent, "The content folder; Content/ by default");

    line.AddVerb("migrate", "Copies the old template table into the asset database in memory and checks the result")
        .Add("--content", authoredContent, "The content folder; Content/ by default");

    Authoring::Operation operation;
    line.AddVerb("invoke", "Calls an operation of an asset, or of a component of a playing scene, and prints its\n"
                           "  result; it fails when the operation answers false or logs an error")
        .Add("TARGET", operation.target, "An asset's name, or with --scene an object's name")
        .Add("METHOD", operation.method, "A method that the class lists")
        .Add("--args", operation.arguments, "The arguments as a JSON array, such as '[\"out.json\"]'")
        .Add("--scene", operation.scene, "The scene that holds the object")
        .Add("--component", operation.component, "The class of the object's component")
        .Add("--content", authoredContent, "The content folder; Content/ by default");

    if (const std::optional<int> status = line.Parse(argc, argv))
        return *status;
    if (line.Chose("export")) {
        const ContentFiles files = Content(authoredContent);
        if (exports.Chose("assets"))
            return RunAuthoring([&] { return Authoring::ExportAssets(files, assetKind, request.output); });
        if (exports.Chose("mission"))
            return RunAuthoring([&] { return Authoring::ExportMission(files, request.name, request.output); });
        if (exports.Chose("cinematics"))
            return RunAuthoring([&] { return Authoring::ExportCinematics(files, request.name, request.output); });
        if (exports.Chose("combat-locations"))
            return RunAuthoring(
                [&] { return Authoring::ExportCombatLocations(files, request.name, request.object, request.output); });
        return RunAuthoring([&] { return Authoring::ExportSkillConfig(files, request.output); });
    }
    if (line.Chose("migrate"))
        return RunAuthoring([&] { return Authoring::Migrate(Content(authoredContent)); });
    if (line.Chose("invoke"))
        return RunAuthoring([&] { return Authoring::Invoke(Content(authoredContent), operation, std::cout); });
    if (line.Chose("validate"))
        return Validate(contentFolder);
    if (line.Chose("bench"))
        return Bench(bench, benchAsJson);
    return Drive(script, drive);
}
