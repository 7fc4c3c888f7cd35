/*
 * Checks scene objects, components and content loading through a component that records its own
 * hooks. Tracer appends each hook's name to the one Trace service, and TakeTrace reads and empties
 * it, so a test compares just what ran since the last take. The scene tests build objects from
 * JSON and advance frames with Step; the content tests validate files without running a scene.
 */
#include "Engine/Loop/Time.h"
#include "Engine/Variables/Variable.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Trace {
    std::string text;
};

// Besides recording hooks, its fields cover the kinds of reference content can hold: an object, a
// component on another object and a shared asset.
class Tracer : public Component {
public:
    Handle<SceneObject> target;
    Handle<Tracer> partner;
    Handle<FloatVariable> shared;
    OrderedMap<std::string, int> scores;
    bool usesTarget = false;

    int Scale(int factor) { return scores["a"] * factor; }

private:
    void Note(std::string_view hook) const { Service<Trace>().text += fmt::format("{} ", hook); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Update() override {
        // With no target set, this use ends the hook at once, so "Update" is not noted.
        if (usesTarget)
            target->SetActive(true);
        Note("Update");
    }

    // Content sets these fields by the names listed here, and Scale is called by name through
    // Invoke.
    VARNEL_CLASS(Tracer, Component, target, partner, shared, scores, usesTarget, Scale)
};

VARNEL_REGISTER(Tracer)

std::string TakeTrace() {
    // Leaves the text empty, so the next take starts afresh.
    return std::exchange(Service<Trace>().text, {});
}

using SceneTest = WorldTest;

TEST_F(SceneTest, HooksRunInTheDocumentedOrder) {
    const Handle<SceneObject> object = Spawn(R"({"active": false, "components": {"Tracer": {}}})");
    Step();
    EXPECT_EQ(TakeTrace(), "");

    object->SetActive(true);
    Step(2);
    // The first frame has no FixedUpdate; in the second it comes before Update.
    EXPECT_EQ(TakeTrace(), "Awake OnEnable Start Update LateUpdate FixedUpdate Update LateUpdate ");

    object->SetActive(false);
    object->SetActive(true);
    object->Destroy();
    // Destroy takes effect later: the object still lives through one more frame's hooks, then gets
    // OnDisable and OnDestroy. The second frame adds nothing. Awake and Start do not run again
    // when it is switched back on.
    EXPECT_TRUE(object);
    Step(2);
    EXPECT_EQ(TakeTrace(), "OnDisable OnEnable FixedUpdate Update LateUpdate OnDisable OnDestroy ");
    EXPECT_FALSE(object);
}

TEST_F(SceneTest, UsingAnAbsentHandleIsLoggedAndTheFrameGoesOn) {
    Spawn(R"({"name": "Careless", "components": {"Tracer": {"usesTarget": true}}})");
    Spawn(R"({"components": {"Tracer": {}}})");
    // Drops the Awake and OnEnable of both objects, so the trace below begins with Start.
    TakeTrace();
    Step();

    // One Update is missing, the careless one's, yet both objects still get LateUpdate.
    EXPECT_EQ(TakeTrace(), "Start Start Update LateUpdate LateUpdate ");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Careless (Tracer): used an absent SceneObject"));
}

TEST_F(SceneTest, ACopyRefersToItsOwnPartsAndSharesAssets) {
    Restart(R"([
        {"$type": "FloatVariable", "$name": "Speed", "value": 4},
        {"$type": "Template", "$name": "Base",
         "components": {"Tracer": {"target": "./Arm/Hand", "partner": "#Hand", "shared": "Speed", "scores": {"a": 1}}},
         "children": [{"name": "Arm", "children": [{"name": "Hand", "components": {"Tracer": {"partner": "/"}}}]}]},
        {"$type": "Template", "$name": "Variant", "template": "Base", "components": {"Tracer": {"scores": {"a": 7}}},
         "children": [{"name": "Arm/Hand", "position": [0, 0, 2]}]}])");

    // Variant builds on Base: its child "Arm/Hand" moves the inherited Hand instead of adding
    // another, and its score replaces the inherited one.
    SceneObject& copy = Instantiate(*Assets().Load<Template>("Variant"), {10, 0, 0}, Euler(0, 90, 0));
    Tracer& tracer = *copy.GetComponent<Tracer>();

    EXPECT_EQ(tracer.target, copy.Find("Arm/Hand"));
    // "#Hand" leads to the Tracer on this copy's Hand, and "/" leads from there back to this
    // copy's root.
    EXPECT_EQ(tracer.partner->partner, &tracer);
    EXPECT_EQ(tracer.shared, Assets().Load<FloatVariable>("Speed"));
    // A turn of 90 degrees about y takes the hand's local (0, 0, 2) to (2, 0, 0), added to the
    // copy's (10, 0, 0).
    EXPECT_THAT(tracer.target->Position(), IsNear({12, 0, 0}));
    // 7 times 3; Base's score of 1 would give 3.
    EXPECT_EQ(Assets().Invoke(tracer, "Scale", Json::Array{3}), Json(21));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldTransformAndRefusesCycles) {
    SceneObject& parent = Spawn(R"({"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]})");
    SceneObject& child = Spawn(R"({"position": [5, 2, 3]})");
    child.SetParent(parent);
    // The world offset (4, 0, 0) turned back by 90 degrees is (0, 0, 4), and the parent's scale of
    // 2 halves it.
    EXPECT_THAT(child.LocalPosition(), IsNear({0, 0, 2}));

    parent.SetPosition(kZero);
    EXPECT_THAT(child.Position(), IsNear({4, 0, 0}));

    // The child already hangs below this parent, so the move would close a loop.
    parent.SetParent(child);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("cannot become a child")));
}

TEST_F(SceneTest, UnloadingSparesWhatIsKeptAndEndingTheWorldLeavesNothing) {
    // Counted before any content is loaded, to compare with the empty world at the end: an object
    // left over from Room, the kept Hero included, would raise the count.
    const std::size_t objectsOfAnEmptyWorld = Object::LiveCount();
    Restart(
        R"([{"$type": "Scene", "$name": "Room", "children": [{"name": "Chair"}, {"name": "Hero", "tag": "Player"}]}])");
    ASSERT_TRUE(Scenes().Load("Room"));
    Scenes().KeepAcrossScenes(*Scenes().FindWithTag("Player"));
    Scenes().Unload("Room");
    Step();

    EXPECT_FALSE(Scenes().Find("Chair"));
    EXPECT_TRUE(Scenes().FindWithTag("Player"));
    Restart();
    EXPECT_EQ(Object::LiveCount(), objectsOfAnEmptyWorld);
}

TEST(ContentErrorTest, NamesTheFileAndTheField) {
    // Each text has a single fault, and the expected words need only begin the message. In the
    // first, 22 characters are read, so the error is at column 23, just past the end.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"$type": "Template", )", "Bad.json: parse error at line 1, column 23"},
        {R"({"$type": "Nonsense"})", R"(Bad.json: unknown type "Nonsense")"},
        {R"({"$type": "FloatVariable", "valu": 1})", "Bad.json: valu: unknown field"},
        {R"([{"$type": "FloatVariable", "$name": "A", "value": "x"}])",
         "Bad.json: A.value: expected a number, found a text"},
        {R"({"$type": "Template", "components": {"Tracer": {"shared": "Gone"}}})",
         R"(Bad.json: Tracer.shared: no FloatVariable is named "Gone")"},
        {R"({"$type": "Template", "children": [{"name": "A", "components": {"Tracer": {"partner": ".."}}}]})",
         R"(Bad.json: A.Tracer.partner: the object at ".." has no Tracer)"},
        {R"({"$type": "Template", "children": [{"template": "Bad"}]})", "Bad.json: Bad.template: template cycle"},
        // A pasted line that repeats a field would otherwise win over the one above it without a word.
        {R"({"$type": "FloatVariable", "value": 1, "value": 2})", "Bad.json: value: written twice"},
        {R"({"$type": "Template", "children": [{"name": "A"}, {"name": "B", "components": {"Tracer": {}, "Tracer": {}}}]})",
         "Bad.json: children[].components.Tracer: written twice"},
    };
    for (const auto& [text, expected] : cases) {
        ContentFiles files;
        // Assets without a "$name" go by the file's name, which is how the template cycle case can
        // refer to itself as "Bad".
        files.Override("Bad.json", text);
        const std::vector<ContentError> errors = AssetLibrary::Validate(files);
        // Stops here on an empty list, since front() below needs an element.
        ASSERT_EQ(errors.size(), 1u) << text;
        EXPECT_THAT(errors.front().ToString(), testing::StartsWith(std::string(expected)));
    }
}

TEST(ShippedContentTest, IsValid) {
    for (const ContentError& error : AssetLibrary::Validate(ShippedContent()))
        ADD_FAILURE() << error.ToString();
}

} // namespace
} // namespace varnel
