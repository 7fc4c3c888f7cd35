#include "Scripts/UI/Dialogue/DialogueMenu.h"

#include "Engine/UI/Widget.h"
#include "Scripts/MissionSystem/Steps/DialogueMissionStep.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

class DialogueMenuTest : public WorldTest {
protected:
    DialogueMenuTest() {
        Spawn(R"({"tag": "MainCamera", "components": {"Camera": {}, "CameraBrain": {}}})");
        Spawn(R"({"template": "DialogueCamera"})");
        Step();
    }

    static std::unique_ptr<DialogueMissionStep> Lines(std::vector<Dialogue> lines) {
        auto provider = std::make_unique<DialogueMissionStep>();
        provider->DataSource = DialogueDataSource::OwnData;
        provider->OwnDialogueData = {{"Sal"}, std::move(lines)};
        return provider;
    }
};

// A screen without a panel fade closes at once; a caller that opens the next dialogue from the end callback keeps it.
TEST_F(DialogueMenuTest, TheNextDialogueOpenedFromTheEndCallbackKeepsPlaying) {
    const auto first = Lines({{"Sal", "One."}});
    const auto second = Lines({{"Sal", "Two."}, {"Sal", "Three."}});
    Handle<DialogueMenu> menu = DialogueMenu::Show();
    ASSERT_TRUE(menu);
    menu->Owner().GetComponent<CanvasGroup>()->Destroy();
    Step();
    bool secondEnded = false;
    menu->StartDialogue(*first, [&] {
        const Handle<DialogueMenu> next = DialogueMenu::Show();
        next->StartDialogue(*second, [&] { secondEnded = true; });
    });
    menu->ContinueDialogue();
    Run(3);
    menu = DialogueMenu::Instance();
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->IsPlaying());
    EXPECT_FALSE(secondEnded);
    (void)log.TakeErrors(); // Nobody named Sal stands in this world.
}

} // namespace
} // namespace varnel
