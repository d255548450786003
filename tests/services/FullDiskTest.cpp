/*
 * Runs the client on a small mounted disk that is filled while the back end refuses logins and
 * batches, and compares the disk's contents with a snapshot taken before. Once there is room and
 * the server answers, the number of events received must equal the number logged. The fixture
 * counts the logged events itself, so the total spans the client's restarts.
 */
#include "BackendFixture.h"
#include "platform/files/Files.h"
#include "services/analytics/ORVAnalytics.h"
#include "support/SmallDisk.h"

namespace ORV {
namespace {

constexpr int kDiskKilobytes = 300;
constexpr auto kTodaysLogin = "LoginData/2027-03-02.jsonl";

/// The client on a small disk of its own, which the tests fill.
struct ClientFullDiskTest : BackendFixture {
    void SetUp() override {
        if (!disk.IsMounted()) GTEST_SKIP() << "mounting a small disk takes root";
        // The folder changes before the restart at the end, so that the new client starts from the
        // small disk and its settings.
        deviceFolder = disk.Path();
        platform::WriteFile(disk.Path() / "settings.json", fmt::format(R"({{"backend": "{}"}})", server.Url()));
        server.Answer(kLoginPath, 503);
        server.Answer(kBatchPath, 503);
        RestartClient();
    }

    void LogEvents(int count) {
        for (; count > 0; --count) ORVAnalytics::LogEvent(std::to_string(logged++), {});
    }
    int Received() const {
        int events = 0;
        for (const EventPage& page : ReceivedPages()) events += static_cast<int>(page.size());
        return events;
    }

    support::SmallDisk disk{kDiskKilobytes};
    int logged = 0;
};

TEST_F(ClientFullDiskTest, AFullDiskLosesNoFileAndNoEventAndLeavesNothingBehind) {
    Sdk().Init("device");
    LogEvents(5);
    Pass(6);
    ASSERT_TRUE(platform::FileExists(disk.Path() / kTodaysLogin));
    ASSERT_THAT(platform::ListFiles(disk.Path() / "EventData"), SizeIs(1));
    const auto before = disk.Contents();

    disk.Fill();
    RestartClient();
    Sdk().Init("device");
    // 21 rounds of three events make 63, so with the five logged before the disk was full the
    // server must end up with 68.
    for (int tick = 0; tick < 21; ++tick) {
        LogEvents(3);
        Pass(11);
    }
    EXPECT_EQ(disk.Contents(), before) << "every file is whole, and no failed write left one";

    disk.MakeRoom();
    server.Answer(kBatchPath, 200);
    AnswerLogin();
    LogIn();
    Pass(30);
    EXPECT_EQ(Received(), logged) << "what could not be written waited in the queue";
    EXPECT_FALSE(platform::FileExists(disk.Path() / kTodaysLogin)) << "once logged in, today's record is moot";
}

}  // namespace
}  // namespace ORV
