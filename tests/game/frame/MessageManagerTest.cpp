/*
 * Checks who hears a message, in what order, and what happens when the listeners change during
 * delivery. Each listener adds its name to one shared string, which Post returns and empties, so
 * the string spells the order of the calls. The second test puts tutorial events behind the same
 * messages and follows their completion into the save file.
 */
#include "game/data/SaveFile.h"
#include "game/frame/MessageManager.h"
#include "game/tutorials/EventManager.h"
#include "platform/files/Files.h"
#include "support/GameFixture.h"

namespace game {
namespace {

constexpr auto kType = TavrenMessageType::OnLoseGame;

/// Notes its name whenever it is called.
struct Listener : GameEvent {
    Listener(std::string name, int id, std::string& calls) : GameEvent(std::move(name), id, kType), calls(calls) {}

    void Handle(const Message&) override {
        calls += name;
        if (then) then();
    }
    using GameEvent::Complete;

    std::string& calls;
    Action then;
};

class MessageManagerTest : public support::GameFixture {
protected:
    std::string Post() {
        MessageManager::SendMessage({kType});
        return std::exchange(calls, "");
    }

    std::string calls;
};

TEST_F(MessageManagerTest, DeliversNewestFirstWhileHandlersComeAndGo) {
    Listener a("A", 1, calls), c("C", 3, calls), late("L", 4, calls);
    auto b = std::make_unique<Listener>("B", 2, calls);
    // The first listener is registered twice, yet it is to be called once and keep its place as
    // the oldest.
    for (Listener* listener : {&a, b.get(), &c, &a}) listener->Register();
    EXPECT_EQ(Post(), "CBA");

    // While the message is being delivered, C leaves, B is destroyed before its turn and L joins.
    // B must not be called any more, and L hears nothing until the next message, where it comes
    // first as the newest.
    c.then = [&] {
        c.UnRegister();
        b.reset();
        late.Register();
    };
    EXPECT_EQ(Post(), "CA");
    EXPECT_EQ(Post(), "LA");
}

TEST_F(MessageManagerTest, TutorialEventsListenUntilTheSaveOrAnOldFileSaysTheyAreDone) {
    Data().CompleteTutorial(901);
    // The old files are found by the event's name. B is done according to its file alone, while
    // C's file says it is still open.
    platform::WriteFile(dataFolder / "GameEvent/Tutorials/B.gev", R"({"id":902,"isCompleted":true})");
    platform::WriteFile(dataFolder / "GameEvent/Tutorials/C.gev", R"({"isCompleted":false})");
    EventManager::Events events;
    events.push_back(std::make_unique<Listener>("A", 901, calls));
    events.push_back(std::make_unique<Listener>("B", 902, calls));
    auto open = std::make_unique<Listener>("C", 903, calls);
    // The plain pointer is taken before the owner moves into the list, and stays valid because the
    // event itself doesn't move.
    open->then = [event = open.get()] { event->Complete(); };
    events.push_back(std::move(open));

    root->Add<EventManager>(std::move(events)).InitiateGameEvent();

    EXPECT_EQ(Post(), "C");
    EXPECT_EQ(Post(), "");
    // 902 was never completed in this run: its old file's mark has been carried over into the
    // save.
    EXPECT_THAT(ReadSaveFile(dataFolder / kSaveFileName)->completedTutorials, testing::ElementsAre(901, 902, 903));
}

}  // namespace
}  // namespace game
