#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Files.h"
#include "Scripts/Services/SkillConfig/SkillConfig.h"
#include "Tests/Sturdy/Mutator.h"
#include "Tests/Sturdy/RunLength.h"
#include "Tests/Support/WorldTest.h"
#include "Tools/Authoring/AuthoringCommands.h"
#include "Tools/Drive/Driver.h"

#include <fstream>

namespace varnel {
namespace {

constexpr auto kAllowance = std::chrono::seconds(60);

// Each test takes its number of cases from VARNEL_FUZZ_CASES when set, for the long run by hand, and its first case
// from VARNEL_FUZZ_FIRST, so that a long run can be shared out between processes.
struct Cases {
    explicit Cases(int fallback)
        : first(static_cast<int>(EnvironmentNumber("VARNEL_FUZZ_FIRST", 0))),
          count(static_cast<int>(EnvironmentNumber("VARNEL_FUZZ_CASES", fallback))) {}
    [[nodiscard]] int End() const { return first + count; }

    int first;
    int count;
};

void WriteText(const std::filesystem::path& file, std::string_view text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

std::vector<std::filesystem::path> JsonFilesBelow(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.path().extension() == ".json")
            files.push_back(entry.path());
    std::ranges::sort(files);
    return files;
}

// One shipped content file damaged at a time and the whole content checked as the game checks it at start: every
// case ends in a list of errors that each name a file and say what is wrong, or in none when the damage was
// harmless, and never in a crash, a hang or an exception.
TEST(DamagedFilesTest, DamagedContentFilesAreReportedByFile) {
    const TemporaryFolder copy;
    std::filesystem::copy(ContentFiles::ShippedFolder(), copy.Path(), std::filesystem::copy_options::recursive);
    const std::vector<std::filesystem::path> files = JsonFilesBelow(copy.Path());
    ASSERT_FALSE(files.empty());
    LogRecorder quiet;
    Watchdog watchdog(kAllowance);
    int reported = 0;
    const Cases cases(150);
    for (int index = cases.first; index < cases.End(); ++index) {
        Mutator mutator(static_cast<std::uint64_t>(index));
        const std::filesystem::path& file = files[mutator.Below(files.size())];
        const std::string original = ReadFile(file).value();
        const Mutator::Mutation mutation = mutator.Mutate(original);
        const std::string description =
            fmt::format("case {}: {} {}", index, std::filesystem::relative(file, copy.Path()).string(), mutation.what);
        watchdog.Begin(description);
        WriteText(file, mutation.text);
        try {
            const std::vector<ContentError> errors = AssetLibrary::Validate(ContentFiles(copy.Path()));
            reported += !errors.empty();
            for (const ContentError& error : errors)
                EXPECT_TRUE(!error.file.empty() && !error.message.empty()) << description << ": " << error.ToString();
        } catch (const std::exception& error) {
            ADD_FAILURE() << description << ": " << error.what();
        }
        WriteText(file, original);
        std::ignore = quiet.TakeErrors();
    }
    std::cout << fmt::format("{} damaged content files, {} reported\n", cases.count, reported);
    // Most damage shows: a check that passes everything would not.
    EXPECT_GT(reported, cases.count / 2);
}

// The downloaded price table, damaged: the parser gives a table, or nothing with its warning.
TEST(DamagedFilesTest, DamagedSkillTablesGiveATableOrNothing) {
    const TemporaryFolder folder;
    const std::filesystem::path exported = folder.Path() / "skills.json";
    ASSERT_EQ(Authoring::ExportSkillConfig(ShippedContent(), exported), 0);
    const std::string table = ReadFile(exported).value();
    ASSERT_TRUE(ParseSkillConfig(table));
    LogRecorder log;
    Watchdog watchdog(kAllowance);
    const Cases cases(300);
    for (int index = cases.first; index < cases.End(); ++index) {
        Mutator mutator(static_cast<std::uint64_t>(index));
        const Mutator::Mutation mutation = mutator.Mutate(table);
        watchdog.Begin(fmt::format("case {}: {}", index, mutation.what));
        const int warnings = log.Count("[SkillConfig] JSON parse failed");
        if (!ParseSkillConfig(mutation.text) && !mutation.text.empty()) {
            EXPECT_EQ(log.Count("[SkillConfig] JSON parse failed"), warnings + 1) << mutation.what;
        }
    }
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

/// What a player's profile holds after some play: settings, the chosen skills and the cached price table.
std::string PlayedPreferences(const std::string& table) {
    Json preferences;
    preferences.Set("FPS_Setting", 60);
    preferences.Set("Quality_Setting", 1);
    preferences.Set("DayNight_Setting", "Night");
    preferences.Set("ActiveSkills", R"({"items":["WebDash","Glide"]})");
    preferences.Set("skill_cfg_json", table);
    preferences.Set("skill_cfg_etag", "\"3f\"");
    preferences.Set("skill_cfg_version", 3);
    return preferences.Dump(2);
}

// The real game started on a damaged preferences file: it reaches the consent form, on what it could read and the
// defaults for the rest, with at most a logged error about the damage, and never a crash or a hang.
TEST(DamagedFilesTest, DamagedPreferencesStartTheGameOnDefaults) {
    const TemporaryFolder folder;
    ASSERT_EQ(Authoring::ExportSkillConfig(ShippedContent(), folder.Path() / "skills.json"), 0);
    const std::string preferences = PlayedPreferences(ReadFile(folder.Path() / "skills.json").value());
    LogRecorder log;
    Watchdog watchdog(kAllowance);
    const Cases cases(25);
    for (int index = cases.first; index < cases.End(); ++index) {
        Mutator mutator(static_cast<std::uint64_t>(index));
        const Mutator::Mutation mutation = mutator.Mutate(preferences);
        const std::string description = fmt::format("case {}: {}", index, mutation.what);
        watchdog.Begin(description);
        const TemporaryFolder profile;
        WriteText(profile.Path() / "preferences.json", mutation.text);
        Driver driver(DriveOptions{.profile = profile.Path()});
        driver.Run("wait 3");
        const Json state = driver.Run("state");
        EXPECT_THAT(state["buttons"].Dump(), testing::HasSubstr("Decline")) << description;
        std::ignore = log.TakeErrors();
    }
}

} // namespace
} // namespace varnel
