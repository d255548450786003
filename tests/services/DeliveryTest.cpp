#include <unistd.h>

#include <random>
#include <set>

#include "BackendFixture.h"
#include "platform/files/Files.h"
#include "platform/files/Folders.h"
#include "platform/net/Reachability.h"
#include "services/analytics/ORVAnalytics.h"
#include "services/records/MessagePack.h"
#include "support/SecretForms.h"

namespace ORV {
namespace {

using Reply = support::LoopbackServer::Reply;

struct DeliveryTest : BackendFixture {
    /// Each event is named by its number.
    void LogEvents(int count) {
        for (; count > 0; --count) ORVAnalytics::LogEvent(std::to_string(logged++), {});
    }
    std::vector<std::filesystem::path> Files() const { return platform::ListFiles(dataFolder / "EventData"); }

    int logged = 0;
};

TEST_F(DeliveryTest, AFailedPageSendsTheRestToFilesWhichTheSameTickReplays) {
    server.Handle(kBatchPath, [count = 0](const auto&) mutable { return Reply{++count == 2 ? 503 : 200}; });
    LogIn();
    LogEvents(25);
    Pass(5);
    EXPECT_THAT(ReceivedPages(), ElementsAre(SizeIs(10), SizeIs(10), SizeIs(15)));
    EXPECT_EQ(ReceivedPages().back().front().eventName, "10");
    EXPECT_THAT(Files(), IsEmpty());
}

TEST_F(DeliveryTest, AFailedTickWaitsLonger) {
    server.Answer(kBatchPath, 503);
    LogIn();
    LogEvents(25);
    Pass(14);
    EXPECT_THAT(ReceivedPages(), SizeIs(1));
    EXPECT_THAT(Files(), ElementsAre(dataFolder / "EventData/20270302_100005_000.jsonl"));
    server.Answer(kBatchPath, 200);
    Pass(2);
    EXPECT_THAT(Files(), IsEmpty());
}

// What an event carries may come from outside; the files that wait for the back end hold none of the secrets.
TEST_F(DeliveryTest, EventsThatWaitInFilesHoldNoSecret) {
    constexpr const char* kSecret = "Wait/Pg4Hs+2xQzLmV8nTrE";
    platform::Log::AddSecret(kSecret);
    server.Answer(kBatchPath, 503);
    LogIn();
    ORVAnalytics::LogEvent(std::string("ad ") + kSecret, {{support::Base64(kSecret), support::UpperCase(kSecret)}});
    LogEvents(24);
    Pass(14);
    ASSERT_THAT(Files(), SizeIs(1));
    const std::string text = platform::ReadFile(Files().front()).value_or("");
    EXPECT_THAT(text, HasSubstr("[secret]"));
    EXPECT_FALSE(support::Shows(text, kSecret)) << text;
}

TEST_F(DeliveryTest, EventsStayQueuedWhileNoFileCanBeWritten) {
    platform::WriteFile(dataFolder / "EventData", "a file in the folder's place");
    LogEvents(12);
    Pass(5);
    EXPECT_THAT(errors.Take(), ElementsAre(StartsWith("Write file error: ")));
    LogIn();
    Pass(10);
    EXPECT_THAT(ReceivedPages(), ElementsAre(SizeIs(10), SizeIs(2)));
    EXPECT_THAT(ReceivedPages().at(0).at(0).parameters, SizeIs(3)) << "the install channel is stamped once";
}

// A link in the folder's place would have the events written into another folder, what it holds sent, and whatever
// there looks like an old event deleted: the link is kept aside, and the events wait in a folder of their own.
TEST_F(DeliveryTest, ALinkedEventFolderIsKeptAsideAndWhatItLinksToIsLeftAlone) {
    const platform::TempFolder theirs;
    const std::string theirEvent = R"({"eventName": "theirs"})"
                                   "\n";
    ASSERT_TRUE(platform::WriteFile(theirs / "20200101_000000_000.jsonl", theirEvent));
    ASSERT_EQ(symlink(theirs.Path().c_str(), (dataFolder / "EventData").c_str()), 0);
    server.Answer(kBatchPath, 503);
    LogIn();
    LogEvents(25);
    Pass(14);
    EXPECT_THAT(errors.Take(), ElementsAre(AllOf(HasSubstr("EventData"), HasSubstr("symbolic link"))));
    EXPECT_TRUE(std::filesystem::is_symlink(dataFolder / "EventData.damaged"));
    EXPECT_THAT(Files(), SizeIs(1));

    server.Answer(kBatchPath, 200);
    Pass(2);
    RestartClient();
    EXPECT_THAT(Files(), IsEmpty());
    for (const EventPage& page : ReceivedPages()) {
        for (const EventItem& event : page) EXPECT_NE(event.eventName, "theirs");
    }
    EXPECT_THAT(platform::ListFiles(theirs.Path()), ElementsAre(theirs / "20200101_000000_000.jsonl"));
    EXPECT_EQ(platform::ReadFile(theirs / "20200101_000000_000.jsonl"), theirEvent);
}

TEST_F(DeliveryTest, ReplaySkipsBadLinesAndDropsOldFiles) {
    const auto write = [this](const std::string& name, const std::string& text) {
        platform::WriteFile(dataFolder / "EventData" / name, text);
    };
    write("20270215_100004_999.jsonl", R"({"eventName": "too old"})");
    write("20270215_100005_000.jsonl", R"({"eventName": "fifteen days"})");
    write("0 blank", " \n\n");
    write("1 other name", "{\"eventName\": \"a\"}\n{\"eventNa\nnull\n[1]\n\n{\"eventName\": \"b\"}");
    LogIn();
    Pass(5.5);
    EXPECT_EQ(ReceivedPages(), (std::vector<EventPage>{{{"a"}, {"b"}}, {{"fifteen days"}}}));
    EXPECT_THAT(Files(), ElementsAre(dataFolder / "EventData/0 blank"));

    write("20200101_000000_000.jsonl", "{}");
    RestartClient();
    EXPECT_THAT(Files(), SizeIs(1)) << "files expire without a login too";
}

TEST_F(DeliveryTest, ARefusedTokenAsksForOneLoginInFiveSeconds) {
    LogIn();
    Sdk().SetBackgroundIntervalMax(3000);
    server.Answer(kBatchPath, 401);
    for (const size_t logins : {2, 2, 3}) {
        LogEvents(1);
        Pass(logged == 1 ? 5.5 : 3);
        EXPECT_THAT(Targets(kLoginPath), SizeIs(logins));
    }
}

TEST_F(DeliveryTest, QuittingKeepsTheQueueAndTheTickUnderWay) {
    LogIn();
    server.Answer(kBatchPath, {.stallSeconds = 60});
    LogEvents(15);
    while (Targets(kBatchPath).empty()) Step();
    LogEvents(3);
    RestartClient();

    server.Answer(kBatchPath, 200);
    LogIn();
    Pass(6);
    EXPECT_THAT(ReceivedPages().back(), SizeIs(18));
}

TEST_F(DeliveryTest, EveryEventArrivesThroughFaultsPausesAndRestarts) {
    constexpr size_t kEvents = 10'000;
    const auto arrived = std::make_shared<std::set<std::string>>();
    const auto accept = [arrived](const support::LoopbackServer::Request& request) {
        const EventPage page = FromMessagePack<EventPage>(request.body).value();
        for (const EventItem& event : page) arrived->insert(event.eventName);
        return Reply();
    };
    server.Handle(kBatchPath, [accept, chance = std::mt19937(1)](const auto& request) mutable {
        const Reply faults[] = {{500}, {401}, {600}, {.drop = true}, {.status = 503, .stallSeconds = 0.05}};
        const size_t draw = chance() % (4 * std::size(faults));
        return draw < std::size(faults) ? faults[draw] : accept(request);
    });

    std::mt19937 chance(2);
    LogIn();
    while (logged < static_cast<int>(kEvents)) {
        LogEvents(50);
        // Frames that do not wait for the network, so that the next blow falls in the middle of a tick.
        for (auto frames = chance() % 12; frames > 0; --frames) clock.Advance(1), app->Step(1);
        switch (chance() % 8) {
            case 0: RestartClient(), LogIn(); break;
            case 1: app->SetPaused(true), app->SetPaused(false); break;
            case 2: services->Network().Override(false); break;
            default: services->Network().Override(true), Settle();
        }
    }

    server.Handle(kBatchPath, accept);
    services->Network().Override(true);
    Pass(30);
    EXPECT_THAT(Files(), IsEmpty());
    server.Answer(kBatchPath, 200);
    EXPECT_EQ(arrived->size(), kEvents);
}

}  // namespace
}  // namespace ORV
