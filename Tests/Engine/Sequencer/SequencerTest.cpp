/*
 * Plays timelines and lists of cutscenes in a test world and checks the order in which clips start
 * and end. MakeTimeline fills a timeline with JournalClips that write to the fixture's one
 * journal, so the order holds across several timelines too. Tests advance time with Run or
 * RunUntil and then compare the journal and the counts of stop and finish events.
 */
#include "Engine/Sequencer/SequencePlayer.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

/// Writes what the timeline asks of it into a shared journal.
class JournalClip : public ActionClip {
public:
    // Keeps the journal's address, so the journal must outlive the clip's last enter or exit.
    JournalClip(std::vector<std::string>& journal, std::string name) : _journal(&journal), _name(std::move(name)) {}

    void OnEnter() override { _journal->push_back(_name + " enter"); }
    void OnUpdate(float time, float) override {
        lastTime = time;
        ++updates;
    }
    void OnExit() override { _journal->push_back(_name + " exit"); }

    // Negative until the first update, as clip time starts from 0.
    float lastTime = -1;
    int updates = 0;

private:
    std::vector<std::string>* _journal;
    std::string _name;
};

class SequencerTest : public WorldTest {
protected:
    /// A timeline of one group whose clips follow one another, each `length` long.
    Timeline& MakeTimeline(const std::vector<std::string>& names, float length = 0.5f) {
        auto& timeline = Spawn("{}").AddComponent<Timeline>();
        ActorGroup& group = timeline.groups.emplace_back();
        float start = 0;
        for (const std::string& name : names) {
            auto clip = std::make_unique<JournalClip>(journal, name);
            // Clips touch without a gap: with a length of 0.5, the second starts at 0.5 and ends
            // at 1.
            clip->start = start;
            clip->SetLength(length);
            start += length;
            group.clips.push_back(std::move(clip));
        }
        return timeline;
    }

    std::vector<std::string> journal;
};

TEST_F(SequencerTest, ClipsEnterUpdateAndExitInTheirOrder) {
    Timeline& timeline = MakeTimeline({"b", "c"});
    auto early = std::make_unique<JournalClip>(journal, "a");
    early->SetLength(0.2f);
    // Taken before the clip is moved into the group; it stays valid because only the owning
    // pointer moves.
    JournalClip& first = *early;
    // Placed second in the list but starting together with "b": clips due at the same moment enter
    // in list order, while exits follow their end times, 0.2 before 0.5.
    timeline.groups.front().clips.insert(timeline.groups.front().clips.begin() + 1, std::move(early));
    int stops = 0;
    timeline.OnStopped.Subscribe(&listener, [&] { ++stops; });

    timeline.Play();
    EXPECT_THAT(journal, testing::ElementsAre("b enter", "a enter"));
    ASSERT_TRUE(RunUntil([&] { return !timeline.IsPlaying(); }, 3));
    EXPECT_THAT(journal, testing::ElementsAre("b enter", "a enter", "a exit", "b exit", "c enter", "c exit"));
    // The last update lands exactly on the clip's end, even when the frame goes past it.
    EXPECT_FLOAT_EQ(first.lastTime, 0.2f);
    EXPECT_GT(first.updates, 2);
    EXPECT_EQ(stops, 1);
}

TEST_F(SequencerTest, StoppingMidwayExitsTheRunningClipOnly) {
    Timeline& timeline = MakeTimeline({"a", "b"});
    timeline.Play();
    Run(0.3f);
    timeline.Stop();
    timeline.Stop();
    // "b" would start at 0.5 and was never entered, so it gets no exit; the second Stop adds
    // nothing.
    EXPECT_THAT(journal, testing::ElementsAre("a enter", "a exit"));
}

TEST_F(SequencerTest, APlayerPlaysItsListInTurnThenFinishesAndLowersTheBars) {
    auto& player = Spawn("{}").AddComponent<SequencePlayer>();
    player.cutscenes = {MakeTimeline({"one"}), MakeTimeline({"two"})};
    int finished = 0;
    std::vector<float> bars;
    player.OnFinished.Subscribe(&listener, [&] { ++finished; });
    player.OnLetterboxProgress.Subscribe(&listener, [&](float progress) { bars.push_back(progress); });

    player.Play();
    player.Play(); // Refused while playing.
    Run(0.45f);
    // The bars are fully in while the first cutscene, 0.5 long, still runs.
    EXPECT_FLOAT_EQ(player.LetterboxProgress(), 1);
    ASSERT_TRUE(RunUntil([&] { return finished > 0; }, 3));
    EXPECT_THAT(journal, testing::ElementsAre("one enter", "one exit", "two enter", "two exit"));
    EXPECT_FALSE(player.IsPlaying());
    // Leaves time for the bars to go down after the finish, and for a wrong second finish to show.
    Run(0.5f);
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(player.LetterboxProgress(), 0);
    // Covers the values up to the first highest one: the bars may pause on their way in but never
    // go back.
    EXPECT_TRUE(std::ranges::is_sorted(bars.begin(), std::ranges::max_element(bars)));
}

TEST_F(SequencerTest, AStoppedPlayerNeitherGoesOnNorFinishes) {
    auto& player = Spawn("{}").AddComponent<SequencePlayer>();
    player.cutscenes = {MakeTimeline({"one"}), MakeTimeline({"two"})};
    int finished = 0;
    player.OnFinished.Subscribe(&listener, [&] { ++finished; });
    player.Play();
    Run(0.2f);
    player.Stop();
    // Long enough for "two" to have played in full, had the player gone on.
    Run(2);
    EXPECT_THAT(journal, testing::ElementsAre("one enter", "one exit"));
    EXPECT_EQ(finished, 0);
}

} // namespace
} // namespace varnel
