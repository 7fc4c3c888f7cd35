/*
 * Offers the developer's tools as verbs of one command line. The Add...Verbs functions tie each
 * option to a field of one ToolArguments, parsing fills those fields, and main then runs the
 * function for the chosen verb and returns its exit status. Drive, Bench and RunAuthoring catch
 * exceptions, print them on stderr and answer 1. A new verb needs both its registration and its
 * own branch in main or Export, because the last verb in each is reached without a test.
 */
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

// Shared by the verbs that take a content folder; the default it names comes from Content, which
// replaces an empty path.
constexpr const char* kContentHelp = "The content folder; Content/ by default";

// An empty path means that the option was left out, and the shipped folder is used.
ContentFiles Content(const std::filesystem::path& folder) {
    return ContentFiles(folder.empty() ? ContentFiles::ShippedFolder() : folder);
}

int Validate(const std::filesystem::path& folder) {
    // Collects the errors first and prints them all, so one run shows everything there is to mend.
    // The report goes to stderr, and the exit status tells a script the result.
    const auto errors = AssetLibrary::Validate(Content(folder));
    for (const ContentError& error : errors)
        fmt::print(stderr, "{}\n", error.ToString());
    if (errors.empty())
        fmt::print(stderr, "The content is sound\n");
    return errors.empty() ? 0 : 1;
}

// Status 1 stands for a game that did not start, a script that cannot be read and a script in
// which some command failed; the text on stderr or the answers tell which.
int Drive(const std::filesystem::path& script, const DriveOptions& options) {
    try {
        Driver driver(options);
        // Nothing and "-" both mean standard input, which lets another program send commands one
        // at a time and read each answer before the next.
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
        // The results are JSON in either case; the table is made from that same object, so both
        // forms show one measurement.
        fmt::print("{}\n", asJson ? results.Dump() : Benchmark::Table(results));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}

/// Runs an authoring verb with its log on stderr, the information lines included.
int RunAuthoring(const std::function<int()>& verb) {
    // Declared outside the `try`, so it listens for as long as the verb runs. With the log on
    // stderr, standard output is left to what the verb itself prints, such as the result of
    // `invoke`.
    const LogListener toStderr([](LogLevel, std::string_view text) { fmt::print(stderr, "{}\n", text); });
    try {
        return verb();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}

/// Everything the command line can set, each verb's options in one place.
struct ToolArguments {
    // Read by `validate` alone; the export and authoring verbs use `authoredContent`.
    std::filesystem::path contentFolder;
    // The initial values of DriveOptions and BenchOptions are what the verbs work with when an
    // option is left out.
    DriveOptions drive;
    std::filesystem::path script;
    BenchOptions bench;
    bool benchAsJson = false;
    std::filesystem::path authoredContent;
    // Shared by all the export verbs, which is fine because one run carries out one of them.
    std::filesystem::path output;
    // What it names depends on the export verb: a mission, a cinematic scene, or the scene that
    // holds the fight locations.
    std::string name;
    std::string object;
    std::string assetKind;
    Authoring::Operation operation;
};

// The options are bound to the fields by reference and filled later by Parse, so `arguments` must
// outlive the parsing and must not be moved or copied in between.
void AddPlayVerbs(CommandLine& line, ToolArguments& arguments) {
    line.AddVerb("validate", "Loads all content and reports what is wrong with it, by file and field")
        .Add("DIR", arguments.contentFolder, kContentHelp);

    // A reference and not a copy: the options have to write into `arguments`, which is still there
    // after this function returns.
    DriveOptions& drive = arguments.drive;
    line.AddVerb("drive", "Plays the game without a display on simulated time, one command a line:\n"
                          "  wait SECONDS | key NAME down|up | pad BUTTON down|up | stick left|right X Y\n"
                          "  touch ID down|move|up X Y | click TEXT | shot FILE.png | state\n"
                          "Screen positions are pixels from the bottom left. Each command answers one JSON line.")
        .Add("SCRIPT", arguments.script, "A file of commands, or - (the default) for standard input")
        .Add("--seed", drive.seed, "Seed of the game's random choices")
        .Add("--fps", drive.framesPerSecond, "Simulated frames a second")
        .Add("--profile", drive.profile, "Profile folder; a throwaway one by default")
        .Add("--editor", drive.isEditor, "Runs as the editor build")
        .AddSize("--size", drive.width, drive.height, "The picture's size, such as 1280x720")
        .Add("--scene", drive.scene, "The first scene");

    BenchOptions& bench = arguments.bench;
    line.AddVerb("bench", "Measures the real game headless while the player swings through traffic (swing), fights\n"
                          "  twelve enemies (fight) and swings through a city of four times the buildings (swing_4x)")
        .Add("--json", arguments.benchAsJson, "One JSON object instead of a table")
        .AddSize("--size", bench.width, bench.height, "The picture's size; 960x540 by default")
        .Add("--quality", bench.quality, "A quality level: Low, Medium, High or Ultra")
        .Add("--frames", bench.frames, "Frames measured in each scenario")
        .Add("--scenario", bench.scenario, "Only this scenario: swing, fight or swing_4x")
        .Add("--shot", bench.shot, "Saves each scenario's last frame as SHOT-SCENARIO.png");
}

/// Adds the export verbs and answers their group, for the caller to ask which one was chosen.
CommandLine& AddExportVerbs(CommandLine& line, ToolArguments& arguments) {
    // Refers to the field in `arguments`, so binding it to several verbs fills one place whichever
    // of them is chosen.
    std::filesystem::path& content = arguments.authoredContent;
    CommandLine& exports = line.AddVerb("export", "Writes content as indented JSON for reading outside the game");
    // Export relies on this: it takes `skill-config` for granted when none of its tests match.
    exports.RequireVerb();
    exports.AddVerb("assets", "The asset database: all kinds, each kind's document nested as a string, or one kind")
        .Add("FILE", arguments.output, "The file to write")
        .Add("--kind", arguments.assetKind,
             "One kind: character, cinematic, cutscene, audio, animation, template or sprite")
        .Add("--content", content, kContentHelp);
    exports.AddVerb("mission", "A mission and its steps")
        .Add("MISSION", arguments.name, "The mission's asset name, such as Downtown_FirstLight")
        .Add("FILE", arguments.output, "The file to write")
        .Add("--content", content, kContentHelp);
    exports.AddVerb("cinematics", "A cinematic scene in full, or every scene of the cinematics container")
        .Add("FILE", arguments.output, "The file to write")
        .Add("--scene", arguments.name, "The cinematic scene's asset name; all of the container when left out")
        .Add("--content", content, kContentHelp);
    exports.AddVerb("combat-locations", "The fight locations laid out under one object of a scene")
        .Add("SCENE", arguments.name, "The scene")
        .Add("OBJECT", arguments.object, "The object whose children are the locations, such as \"Fight locations\"")
        .Add("FILE", arguments.output, "The file to write, such as combatLocationConfig.json")
        .Add("--content", content, kContentHelp);
    exports.AddVerb("skill-config", "The skill price table that the game downloads, at the skills' own prices")
        .Add("FILE", arguments.output, "The file to write")
        .Add("--content", content, kContentHelp);
    // The group belongs to `line`, so the reference lasts no longer than that object.
    return exports;
}

void AddAuthoringVerbs(CommandLine& line, ToolArguments& arguments) {
    line.AddVerb("migrate", "Copies the old template table into the asset database in memory and checks the result")
        .Add("--content", arguments.authoredContent, kContentHelp);

    Authoring::Operation& operation = arguments.operation;
    // Without `--scene` the target is an asset; with it, an object in that scene, whose component
    // `--component` names.
    line.AddVerb("invoke", "Calls an operation of an asset, or of a component of a playing scene, and prints its\n"
                           "  result; it fails when the operation answers false or logs an error")
        .Add("TARGET", operation.target, "An asset's name, or with --scene an object's name")
        .Add("METHOD", operation.method, "A method that the class lists")
        .Add("--args", operation.arguments, "The arguments as a JSON array, such as '[\"out.json\"]'")
        .Add("--scene", operation.scene, "The scene that holds the object")
        .Add("--component", operation.component, "The class of the object's component")
        .Add("--content", arguments.authoredContent, kContentHelp);
}

// `exports` is the group that AddExportVerbs returned, since the verbs below `export` are asked of
// it and not of the top line.
int Export(const CommandLine& exports, const ToolArguments& arguments) {
    const ContentFiles files = Content(arguments.authoredContent);
    const std::filesystem::path& output = arguments.output;
    // The functions passed on capture by reference, which holds because RunAuthoring calls them
    // before it returns and while `files` still exists.
    if (exports.Chose("assets"))
        return RunAuthoring([&] { return Authoring::ExportAssets(files, arguments.assetKind, output); });
    if (exports.Chose("mission"))
        return RunAuthoring([&] { return Authoring::ExportMission(files, arguments.name, output); });
    if (exports.Chose("cinematics"))
        return RunAuthoring([&] { return Authoring::ExportCinematics(files, arguments.name, output); });
    if (exports.Chose("combat-locations"))
        return RunAuthoring(
            [&] { return Authoring::ExportCombatLocations(files, arguments.name, arguments.object, output); });
    // Reached for `skill-config`. A further export verb needs its test above this line, or it
    // would write the price table instead.
    return RunAuthoring([&] { return Authoring::ExportSkillConfig(files, output); });
}

} // namespace

int main(int argc, char** argv) {
    CommandLine line("The developer's program for Varnel.");
    line.RequireVerb();
    // Must exist before the verbs are added, since they keep references to its fields.
    ToolArguments arguments;
    AddPlayVerbs(line, arguments);
    // The reference is taken before more verbs are added to `line` and used after parsing, so
    // adding verbs must leave the existing groups where they are.
    const CommandLine& exports = AddExportVerbs(line, arguments);
    AddAuthoringVerbs(line, arguments);

    // A status means that the run ends here, before any verb is carried out; with none, the fields
    // are filled and the choice below can be made.
    if (const std::optional<int> status = line.Parse(argc, argv))
        return *status;
    if (line.Chose("export"))
        return Export(exports, arguments);
    if (line.Chose("migrate"))
        return RunAuthoring([&] { return Authoring::Migrate(Content(arguments.authoredContent)); });
    if (line.Chose("invoke"))
        return RunAuthoring(
            [&] { return Authoring::Invoke(Content(arguments.authoredContent), arguments.operation, std::cout); });
    if (line.Chose("validate"))
        return Validate(arguments.contentFolder);
    if (line.Chose("bench"))
        return Bench(arguments.bench, arguments.benchAsJson);
    // What remains is `drive`, as a verb is required and the others have returned above.
    return Drive(arguments.script, arguments.drive);
}
