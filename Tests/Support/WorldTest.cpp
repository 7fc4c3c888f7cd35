/*
 * Gives tests a fresh world over content that is parsed once, advances it by fixed frames, and
 * turns error lines left in the log into test failures.
 */
#include "Tests/Support/WorldTest.h"

namespace varnel {

LogRecorder::LogRecorder()
    : _listener([this](LogLevel level, std::string_view text) {
          // A repeated line is only counted, so that logging stays free of allocations here too.
          const auto known = _lines.find(text);
          ++(known == _lines.end() ? _lines[std::string(text)] : known->second);
          if (level == LogLevel::Error)
              _errors.emplace_back(text);
      }) {}

LogRecorder::~LogRecorder() {
    EXPECT_THAT(_errors, testing::IsEmpty()) << "Errors were logged";
}

int LogRecorder::Count(std::string_view text) const {
    int count = 0;
    // Adds up the repeats of each distinct line that contains the text, so a short text can count
    // several different lines.
    for (const auto& [line, times] : _lines)
        count += line.find(text) == std::basic_string<char>::npos ? 0 : times;
    return count;
}

const ContentFiles& ShippedContent() {
    static const ContentFiles files(ContentFiles::ShippedFolder());
    return files;
}

void WorldTest::Restart(std::string_view assets) {
    // A copy, so that the override reaches this world only and not the content shared by all
    // tests.
    ContentFiles files = ShippedContent();
    files.Override("Data/Test.json", assets);
    world.emplace(options);
    Assets().Open(std::move(files));
}

SceneObject& WorldTest::Spawn(std::string_view json) {
    return Instantiate(*Assets().Create<Template>(Json::Parse(json)));
}

void WorldTest::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        world->Tick(1.0 / framesPerSecond);
}

void WorldTest::Run(float seconds) {
    Step(RoundToInt(seconds * static_cast<float>(framesPerSecond)));
}

bool WorldTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // At 50 frames a second, 2 seconds allow 100 steps; a condition that already holds takes none.
    for (int left = RoundToInt(seconds * static_cast<float>(framesPerSecond)); left > 0 && !condition(); --left)
        Step();
    return condition();
}

} // namespace varnel
