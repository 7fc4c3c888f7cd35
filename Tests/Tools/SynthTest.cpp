/*
 * Checks the synthesizer from both ends: small songs built from JSON show how a pattern becomes
 * timed notes and how errors are worded, and the shipped clips are decoded from their wave files
 * and measured for length, loudness and a smooth end.
 */
#include "Tools/Synth/Synth.h"

#include "Tests/Support/WorldTest.h"
#include "Tools/Synth/Score.h"

namespace varnel {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

class SynthTest : public WorldTest {
protected:
    // Wraps the pattern in a song of one section with two chords, where each pattern step is 4
    // units long. The pattern goes into the JSON text unescaped, so it must hold no quotes or
    // backslashes.
    static const Song& SongPlaying(std::string_view pattern) {
        const std::string json = R"({"song": {"parts": {"lead": {"instrument": "Keys", "step": 4}}, "form": ["a"],
            "sections": {"a": {"chords": ["C4 E4 G4", "D4 F#4 A4"], "play": {"lead": ")" +
                                 std::string(pattern) + R"("}}}}})";
        return *Assets().Create<AudioClip>(Json::Parse(json))->song;
    }
};

// The fields begin with start, length and pitch. Degree 5 of C4 E4 G4 counts on into the next
// octave, to E5 or 76, and the dash stretches it to 8 units. After the rest at 8, Bb3 sounds at 12
// as 58. The second round starts at 16 on the D chord, so degree 5 becomes F#5, 78, while the
// named note stays 58.
TEST_F(SynthTest, PatternsFollowTheChordsAndRepeatToFillTheSection) {
    EXPECT_THAT(
        synth::ReadPart(SongPlaying("5- | .Bb3"), "lead"),
        ElementsAre(FieldsAre(0, 8, 76, 1), FieldsAre(12, 4, 58, 1), FieldsAre(16, 8, 78, 1), FieldsAre(28, 4, 58, 1)));
}

TEST_F(SynthTest, BadPatternsNameTheirSectionAndPart) {
    for (const std::string_view pattern : {"1..", "H...", "...C", "...C#"})
        EXPECT_THAT([&] { std::ignore = synth::ReadPart(SongPlaying(pattern), "lead"); },
                    testing::ThrowsMessage<std::invalid_argument>(HasSubstr("sections.a.play.lead")))
            << pattern;
}

TEST_F(SynthTest, EveryShippedClipIsAudibleUnclippedAndEndsWithoutAClick) {
    for (const Handle<AudioClip> clip : Assets().LoadAll<AudioClip>()) {
        SCOPED_TRACE(clip->Name());
        const std::optional<Wave> wave = Wave::Decode(ReadFile(clip->WavePath()).value_or(""));
        ASSERT_TRUE(wave);
        const std::vector<std::int16_t>& samples = wave->samples;
        // The samples of all channels are interleaved, so the division gives frames, which is what
        // length times sample rate counts.
        EXPECT_NEAR(static_cast<double>(samples.size()) / wave->channels, clip->Length() * Wave::kSampleRate, 2);
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // The minus sign promotes the 16-bit value to int, so even -32768 can be negated without
        // overflow.
        EXPECT_THAT(std::max<int>(-lowest, highest), testing::AllOf(testing::Gt(4000), testing::Lt(31000)));
        // A looping clip runs on into its first frame, a single one into silence. Index channels -
        // 1 is the last channel of the first frame, the same channel that back() reads from the
        // last frame; in stereo that is sample 1.
        const int next = clip->loops ? samples[wave->channels - 1] : 0;
        EXPECT_NEAR(samples.back(), next, clip->loops ? 2000 : 10);
    }
}

} // namespace
} // namespace varnel
