/*
 * Plays a small dialogue tree through the tester and compares the text on the dialogue menu with
 * the stored dialogues. The fixture spawns the cameras and an object holding both the tester and
 * the tree. The test starts the tree, pages through the first dialogue and waits for the second to
 * appear.
 */
#include "Scripts/Development/Dialogue/DialogueTester.h"

#include "Engine/UI/Graphics/TextLabel.h"
#include "Scripts/UI/Dialogue/DialogueMenu.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

class DialogueTesterTest : public WorldTest {
protected:
    DialogueTesterTest() {
        Spawn(R"({"tag": "MainCamera", "components": {"Camera": {}, "CameraBrain": {}}})");
        Spawn(R"({"template": "DialogueCamera"})");
        // The graph owner is disabled so that the tree stays idle until the tester starts it.
        tester = Spawn(R"({"components": {
            "DialogueTester": {"dialogueTreeController": "."},
            "GraphOwner": {"enabled": false, "graph": {"$type": "StateMachine", "states": {
              "Sal": {"$type": "SayDialogueState", "DialogueID": "market_sal",
                      "transitions": [{"to": "Pier", "finished": true}]},
              "Pier": {"$type": "SayDialogueState", "DialogueID": "pier_case"}}}}}})")
                     .GetComponent<DialogueTester>();
        Step();
    }

    // Gives an empty string when there is no menu, no line object or the menu is inactive, so text
    // left on a hidden menu does not count as shown.
    [[nodiscard]] static std::string LineShown() {
        const Handle<DialogueMenu> menu = DialogueMenu::Instance();
        const Handle<SceneObject> line = menu ? menu->Owner().Find("Strip/Line") : nullptr;
        return line && menu->Owner().IsActiveInHierarchy() ? line->GetComponent<TextLabel>()->Text() : "";
    }

    // Expected texts come from the dialogue container, so rewording a dialogue does not break the
    // test. The id must exist, as the result of the lookup is dereferenced unchecked.
    [[nodiscard]] static const std::vector<Dialogue>& Lines(std::string_view id) {
        return DialogueContainerSO::Instance().Find(id)->DialogueData.Dialogues;
    }

    Handle<DialogueTester> tester;
};

// The tree waits to be started, then says its dialogues one after the other as the player reads them.
TEST_F(DialogueTesterTest, StartingTheTreeSaysItsDialoguesInTurn) {
    Run(1);
    EXPECT_EQ(LineShown(), "");

    tester->StartDialogue();
    Step();
    EXPECT_EQ(LineShown(), Lines("market_sal").front().Text);
    // One call for each line reads "Sal" to its end, and its finished transition then leads to
    // "Pier".
    for (std::size_t line = 0; line < Lines("market_sal").size(); ++line)
        DialogueMenu::Instance()->ContinueDialogue();
    EXPECT_TRUE(RunUntil([] { return LineShown() == Lines("pier_case").front().Text; }, 3));
    std::ignore = log.TakeErrors(); // The speakers are not in the world.
}

} // namespace
} // namespace varnel
