/*
 * Walks through the sample scenes by tapping captions, with the loopback server playing the back
 * end. The constructor sets the replies first, then restarts and opens the samples, so the
 * requests of the first page already find them. `Press` finds a node by its caption, taps its
 * centre and lets things settle; `Texts` then gives what the page shows. One test visits the pages
 * and checks texts and requests, the other checks what a failed request leaves in the log.
 */
#include "BackendFixture.h"
#include "engine/scene/SceneManager.h"
#include "platform/json/Json.h"
#include "services/samples/AdSamples.h"
#include "services/samples/SampleScenes.h"
#include "support/SecretForms.h"

namespace ORV::samples {
namespace {

struct SamplesTest : BackendFixture {
    SamplesTest() {
        server.Answer("/api/app/getUpdate", 200, R"({"forceUpdate": 1, "message": "Update now"})");
        server.Answer("/api/leaderboard/global", 200, R"({"leaderboard": ["a|b|c|Ann|e|12"]})");
        Restart();
        StartSamples();
        Settle();
    }

    void Press(const char* caption) {
        // A missing caption ends only this call, so the test runs on, marked as failed.
        ASSERT_TRUE(engine::FindNode(caption)) << caption;
        Tap(engine::FindNode(caption)->WorldRect().Centre());
        Settle();
    }

    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const auto& text : engine::FindAll<Text>()) texts.push_back(text->GetText());
        return texts;
    }
};

TEST_F(SamplesTest, EverySampleCanBeVisitedByTaps) {
    EXPECT_THAT(Texts(), IsSupersetOf({"ORV Logged", "Force: Update now", "OS: 1"}));

    Press("Leaderboard");
    // The row "a|b|c|Ann|e|12" is shown by its fourth and sixth parts.
    EXPECT_THAT(Texts(), Contains("Ann - 12\n"));
    Press("Back");

    Press("Notifications and events");
    for (const char* caption : {"Log in", "Send events", "Parser", "Start watch (S)", "Stop watch (E)"}) Press(caption);
    EXPECT_THAT(Texts(), AllOf(Contains("Parser success"), Contains(StartsWith("Login Success: "))));
    Press("Back");

    for (const char* caption : {"House ads", "Interstitial", "Back", "House ads", "Rewarded video"}) Press(caption);
    EXPECT_THAT(engine::FindAll<CustomAdsController>(), SizeIs(1));
    // One request for each of the two ad pages, in the order of the visits.
    EXPECT_THAT(Targets("/api/ads/getAdSource"), ElementsAre(EndsWith("=5"), EndsWith("=7")));

    for (const char* caption :
         {"Back", "Timers and device", "Start quest (S)", "Back", "Event batch", "Log in", "Log a level"})
        Press(caption);
    Pass(11);
    EXPECT_THAT(ReceivedPages(), Contains(Contains(Field(&EventItem::eventName, "task_quest_log"))));
}

// The page logs what went wrong as the client does: how long the server's message was, and no word of it.
TEST_F(SamplesTest, ThePageLogsNoWordOfAServersMessage) {
    const std::vector<std::string> forms = support::ForgedForms("secret-token");
    std::string message = "echo";
    for (const std::string& form : forms) message += " " + form;
    // Takes the place of the reply set in the constructor, so the next visit to the first page
    // fails.
    server.Answer("/api/app/getUpdate", 500, platform::DumpJson({{"Message", message}}));
    platform::LogCapture log(platform::Log::Level::Warning);
    Press("Leaderboard");
    Press("Back");
    const std::vector<std::string> lines = log.Take();
    const std::string length = fmt::format("a message of {} bytes", message.size());
    EXPECT_THAT(lines, IsSupersetOf({"error: " + length, "Get Update Error: " + length}));
    for (const std::string& line : lines) {
        EXPECT_THAT(line, Not(HasSubstr("echo"))) << line;
        // The first eight characters are enough for a match, so a form that was cut short in the
        // log is caught too.
        for (const std::string& form : forms) EXPECT_THAT(line, Not(HasSubstr(form.substr(0, 8)))) << line;
    }
}

}  // namespace
}  // namespace ORV::samples
