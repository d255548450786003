/*
 * Checks when components are told of their creation, start, pause and end, and how scenes,
 * searches and errors behave around that. Most tests put witnesses on nodes, step the frames and
 * compare the journal that the witnesses wrote with the expected order. Taking the journal empties
 * it, so each comparison covers only what happened since the last one.
 */
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Journal = std::vector<std::string>;

// Writes each lifecycle call into the shared journal as its name and the event. Updates are not
// noted, as they would fill the journal; a test that cares sets onUpdate.
class Witness : public Component {
public:
    Witness(Journal& journal, std::string name, int order = 0)
        : journal(journal), name(std::move(name)), order(order) {}

    Action onUpdate;

private:
    void Note(const char* event) { journal.push_back(name + " " + event); }
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStarted() override { Note("started"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
    void OnPause(bool paused) override { Note(paused ? "paused" : "resumed"); }
    void OnQuit() override { Note("quit"); }
    int StartOrder() const override { return order; }
    void Update() override {
        if (onUpdate) onUpdate();
    }

    Journal& journal;
    std::string name;
    int order;
};

// Adds nothing but a type of its own, so that a search for the base can be told from one for the
// derived type.
class SpecialWitness : public Witness {
    using Witness::Witness;
};

// The journal comes first, so that it outlives the application that writes to it.
struct WithJournal {
    Journal journal;
};

class LifecycleTest : protected WithJournal, public support::EngineFixture {
protected:
    Journal Take() { return std::exchange(journal, {}); }
};

TEST_F(LifecycleTest, CreatedRunsAtOnceAndStartedOnlyOnceBeforeTheFirstUpdate) {
    auto& witness = root->AddChild("A").Add<Witness>(journal, "a");
    witness.onUpdate = [this] { journal.emplace_back("update"); };
    EXPECT_THAT(Take(), ElementsAre("a created", "a enabled"));
    Step();
    EXPECT_THAT(Take(), ElementsAre("a started", "update"));
    // Disabling and enabling are told at once, within SetActive. The step between them adds no
    // update, and the step after them no second "started".
    witness.GetNode().SetActive(false);
    Step();
    witness.GetNode().SetActive(true);
    Step();
    EXPECT_THAT(Take(), ElementsAre("a disabled", "a enabled", "update"));
}

TEST_F(LifecycleTest, AnInactiveTreeWaitsAndThenWakesInStartOrder) {
    Node& tree = root->AddChild("Tree", false);
    tree.Add<Witness>(journal, "late");
    // The order -1 puts the child before its parent, whose order is 0. Each witness is created and
    // enabled before the next is created, while starting is a later pass over both.
    tree.AddChild("Child").Add<Witness>(journal, "early", -1);
    tree.AddChild("Hidden", false).Add<Witness>(journal, "hidden");
    Step();
    EXPECT_THAT(Take(), IsEmpty());
    tree.SetActive(true);
    Step();
    EXPECT_THAT(Take(), ElementsAre("early created", "early enabled", "late created", "late enabled", "early started",
                                    "late started"));
    tree.Destroy();
    Step();
    // Destruction goes from parent to child, whatever the start order. "hidden" never woke, so it
    // has nothing to be told.
    EXPECT_THAT(Take(), ElementsAre("late disabled", "late destroyed", "early disabled", "early destroyed"));
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrameAndTakesCallbacksAlong) {
    const Ref<Witness> first = root->AddChild("A").Add<Witness>(journal, "a");
    auto& second = root->AddChild("B").Add<Witness>(journal, "b");
    Signal<> signal;
    signal.Connect(first, [] { FAIL(); });
    After(first, 0.5f, [] { FAIL(); });
    bool seenAlive = false;
    first->onUpdate = [&] { first->GetNode().Destroy(); };
    // This runs after the first witness has asked for its node's destruction in the same frame,
    // and must still find it there.
    second.onUpdate = [&] { seenAlive |= first != nullptr; };
    // A second goes well past the 0.5 s delay, so the delayed callback would have failed the test
    // had it outlived its owner.
    Run(1);
    signal.Emit();
    EXPECT_TRUE(seenAlive);
    EXPECT_FALSE(first);
    EXPECT_THROW(first->GetNode(), std::logic_error);
}

TEST_F(LifecycleTest, AnExceptionIsLoggedWithThePathAndTheFrameGoesOn) {
    bool reached = false;
    root->AddChild("Bad").Add<Witness>(journal, "a").onUpdate = [] { throw std::runtime_error("boom"); };
    root->AddChild("Good").Add<Witness>(journal, "b").onUpdate = [&] { reached = true; };
    Step();
    EXPECT_TRUE(reached);
    // The path starts with the scene's name, "Test", followed by the node's.
    EXPECT_THAT(errors.Take(), ElementsAre("Test/Bad: boom"));
}

TEST_F(LifecycleTest, SearchesSeeActiveNodesOldestFirst) {
    auto& special = root->AddChild("Twin").Add<SpecialWitness>(journal, "a");
    // A search by the base type also finds the derived one, and here it is the older of the two
    // once both exist.
    EXPECT_EQ(Find<Witness>(), &special);
    auto& plain = root->AddChild("Twin").Add<Witness>(journal, "b");
    EXPECT_EQ(FindAll<Witness>().size(), 2u);
    special.GetNode().SetActive(false);
    EXPECT_EQ(Find<Witness>(), &plain);
    EXPECT_EQ(Find<SpecialWitness>(), nullptr);
    EXPECT_EQ(FindNode("Twin"), &plain.GetNode());
    plain.GetNode().Destroy();
    Step();
    EXPECT_EQ(FindNode("Twin"), nullptr);
}

TEST_F(LifecycleTest, ScenesOfOneNameUnloadByHandleAndKeptNodesSurvive) {
    Node& kept = root->AddChild("Kept");
    kept.KeepAcrossScenes();
    // Both scenes are called "Test", so only this handle can say which one to unload.
    const Scene original = root;
    const auto twin = Scenes().Load("Test", LoadMode::Additive);
    // Even an additive load is finished by the next step, not by the call.
    EXPECT_FALSE(twin->isDone);
    Step();
    Scenes().Unload(original);
    Step();
    EXPECT_FALSE(original);
    EXPECT_EQ(Scenes().ActiveScene(), twin->scene);

    // The load of an unknown scene is logged and does not stop the one after it, which replaces
    // the twin.
    Scenes().Load("Nowhere");
    Scenes().Load("Test");
    Step();
    EXPECT_FALSE(twin->scene);
    EXPECT_EQ(FindNode("Kept"), &kept);
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("Nowhere")));
}

TEST_F(LifecycleTest, AnUnloadedSceneLeavesNothingOnRecord) {
    Scenes().Register("Crowd", [this](Node& scene) {
        for (int i = 0; i < 100; ++i) scene.AddChild("Member").Add<Witness>(journal, "member");
    });
    const auto visit = [&] {
        Scenes().Load("Crowd");
        Step();
        Scenes().Load("Test");
        Step();
        return App().GetLifecycle().Registered();
    };
    // Counted after a first visit, so that whatever lasts for good is in both numbers. If one
    // member stayed behind per visit, the eleven later visits would leave 11 more.
    const size_t first = visit();
    for (int round = 0; round < 10; ++round) visit();
    EXPECT_EQ(visit(), first);
}

TEST_F(LifecycleTest, PauseStopsTimeAndIsAnnouncedOnceBeforeQuit) {
    root->Add<Witness>(journal, "a");
    Step();
    // Drops the events of creation and start, which are not looked at here.
    Take();
    const double before = Time::RealNow();
    app->SetPaused(true);
    Step(5);
    app->SetPaused(false);
    EXPECT_EQ(Time::RealNow(), before);
    Restart();
    // The first pair comes from the two SetPaused calls. The restart then announces a pause of its
    // own before the quit, and takes the witness down last.
    EXPECT_THAT(Take(), ElementsAre("a paused", "a resumed", "a paused", "a quit", "a disabled", "a destroyed"));
    EXPECT_EQ(Time::RealNow(), 0);
}

}  // namespace
}  // namespace engine
