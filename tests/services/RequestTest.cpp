/*
 * Sends single requests and the calls built on them, and checks the target, the body, the parsed
 * answer and the failure that comes back. Ask() puts one reply behind "/a" and waits for the
 * outcome, while Collect() gathers failures in a list that the tests compare in order. A plain
 * request needs a login first and fails with 403 without one. Three tests capture the log instead
 * and look for tokens, raw control characters or a server's own words in it. The last ones cover
 * users, ranking events and leaderboards, whose rows arrive as text with bars between the fields.
 */
#include <random>

#include "BackendFixture.h"
#include "platform/Preferences.h"
#include "platform/files/Files.h"
#include "platform/json/Json.h"
#include "platform/net/Reachability.h"
#include "services/core/ORVApp.h"
#include "services/core/ORVTime.h"
#include "services/ranking/ORVLeaderboard.h"
#include "services/ranking/RankingEvents.h"
#include "services/records/UserProperties.h"
#include "services/users/ORVNotificationData.h"
#include "services/users/ORVUser.h"
#include "support/SecretForms.h"

namespace ORV {
namespace {

using namespace std::string_literals;

struct RequestTest : BackendFixture {
    // Waits for the outcome before it returns, so the failures keep the order of the calls. A
    // default reply is a success, and an empty callback is allowed.
    void Ask(support::LoopbackServer::Reply reply, TextCallback onSuccess = {}) {
        server.Answer("/a", std::move(reply));
        ORVBehaviour::Send(RequestInfo::Get(server.Url("/a")), std::move(onSuccess), Collect());
        Settle();
    }
};

TEST_F(RequestTest, EachFailureHasItsStatusAndText) {
    Errors announced;
    // Listens to the failures announced for all requests, which must match those handed to each
    // caller, in number, order and text.
    ORVBehaviour::OnApiError().Connect(root,
                                       [&](auto&&, auto code, auto&& text) { announced.emplace_back(code, text); });
    // There has been no login yet, so this is the request that fails with 403.
    Ask({});
    LogIn();
    services->Network().Override(false);
    Ask({});
    services->Network().Override(true);
    Ask({.drop = true});
    Ask({400, R"({"Message": "No"})"});
    Ask({404, "<html>"});
    // What a success callback throws comes back as a failure: the status is 500 and the text that
    // of the exception.
    Ask({}, [](const std::string&) { throw std::runtime_error("Oops"); });
    // The limit of one second is well below the stall of four. Running into it gives the same 502
    // as a dropped connection.
    Sdk().SetRequestTimeOut(1);
    Ask({.stallSeconds = 4});
    // A "Message" in the reply becomes the text of the failure. A body without a readable one,
    // such as "<html>", gives the plain "HTTP status 404".
    EXPECT_EQ(failures, (Errors{{403, "ORV is not Init"},
                                {504, "Network is not available"},
                                {502, "Connection Error"},
                                {400, "No"},
                                {404, "HTTP status 404"},
                                {500, "Oops"},
                                {502, "Connection Error"}}));
    EXPECT_EQ(announced, failures);
    EXPECT_EQ(server.Requests("/a").at(0).headers.at("Content-Type"), "application/json");
}

TEST_F(RequestTest, ARefusedTokenLogsInAgainAndMaintenanceLogsOut) {
    LogIn();
    Ask({401});
    // The second login is the client's own answer to the 401. The refused request still fails and
    // is not reported as a success.
    EXPECT_THAT(Targets(kLoginPath), SizeIs(2));
    EXPECT_TRUE(Sdk().IsLoggedIn());

    std::string notice;
    ORVBehaviour::OnMaintain().Connect(root, [&](const std::string& text) { notice = text; });
    // Status 600 stands for maintenance: its message goes to the listeners as well as to the
    // caller, and the session ends.
    Ask({600, R"({"Message": "Back soon"})"});
    EXPECT_EQ(notice, "Back soon");
    EXPECT_FALSE(Sdk().IsLoggedIn());
    EXPECT_EQ(failures, (Errors{{401, "Unauthorized"}, {600, "Back soon"}}));
}

TEST_F(RequestTest, AnEchoingServerPutsNoSecretAndNoTrickInTheLog) {
    constexpr auto kSdkKey = "sdk-key-from-settings";
    // The key has to be in the settings before the restart, as it is the restarted client that
    // must keep it out of the log.
    platform::WriteFile(dataFolder / "settings.json",
                        fmt::format(R"({{"backend": "{}", "tokens": {{"maxSdkKey": "{}"}}}})", server.Url(), kSdkKey));
    RestartClient();
    LogIn();
    // U+202E, U+2066, U+2069, U+2028, then ESC and U+0085.
    // Made of bytes, as a literal that holds them is what the static checks refuse.
    const std::string rightToLeft{'\xe2', '\x80', '\xae'};
    const std::string isolate{'\xe2', '\x81', '\xa6'};
    const std::string endOfIsolate{'\xe2', '\x81', '\xa9'};
    const std::string lineSeparator{'\xe2', '\x80', '\xa8'};
    const std::string tricks = rightToLeft + isolate + "txt.exe" + endOfIsolate + lineSeparator + "\x1b[2J\xc2\x85";
    using Form = std::function<std::string(const std::string&)>;
    // Base64 turns three bytes at a time into four letters, so the same secret looks different at
    // each of three offsets. The prefixes "", "x" and "xy" give all three. The last form breaks
    // the secret's text in two with a line break.
    const std::vector<Form> forms{
        [](const std::string& text) { return text; },
        [](const std::string& text) { return support::Base64(text); },
        [](const std::string& text) { return support::Base64("x" + text); },
        [](const std::string& text) { return support::Base64("xy" + text, true); },
        [](const std::string& text) { return support::UpperCase(text); },
        [](const std::string& text) { return support::JsonEscaped(text); },
        [](const std::string& text) { return support::PercentEncoded(text); },
        [](const std::string& text) { return std::string(text).insert(text.size() / 2, "\r\n"); },
    };
    // Sends the request's own headers back in the form and with the status that its target asks
    // for. The lambda borrows the forms and the tricks by reference, so no request may reach it
    // once the test has returned.
    server.Handle("/a", [&](const support::LoopbackServer::Request& request) {
        const std::string headers = request.headers.at("Authorization") + "\r\nX-Key: " + kSdkKey;
        const auto number = [&](const char* name) {
            // std::stoi stops at the first character that is no digit, so in "form=3&status=500"
            // it reads 3 and leaves the rest.
            return std::stoi(request.target.substr(request.target.find(name) + std::string_view(name).size()));
        };
        const std::string echo = forms.at(number("form=")).operator()(headers);
        const int status = number("status=");
        // The 404 carries the echo as a bare body, the other statuses as a JSON message, so both
        // ways of reading a failure are covered.
        if (status == 404) return support::LoopbackServer::Reply{status, echo};
        return support::LoopbackServer::Reply{status, platform::DumpJson({{"Message", "echo " + echo + tricks}})};
    });
    platform::LogCapture log(platform::Log::Level::Debug);
    for (size_t form = 0; form < forms.size(); ++form) {
        for (const int status : {400, 404, 500, 600}) {
            ORVBehaviour::Send(RequestInfo::Get(server.Url(fmt::format("/a?form={}&status={}", form, status))), {},
                               Collect());
            Settle();
            // Status 600 ends the session, and without a new login the next request would fail
            // before it reached the server.
            LogIn();
        }
    }
    // Eight forms with four statuses each make 32 failures. Fewer would mean that some echo never
    // came back.
    ASSERT_THAT(failures, SizeIs(forms.size() * 4));
    const std::vector<std::string> lines = log.Take();
    EXPECT_THAT(lines,
                Contains(AllOf(HasSubstr("/a?form=0&status=500: status 500, a message of "), EndsWith(" bytes"))));
    for (const std::string& line : lines) {
        // The JSON messages begin with "echo", so finding the word would mean that a line quotes
        // one. The bare 404 bodies lack it and are covered by the two checks for the secrets.
        EXPECT_THAT(line, Not(HasSubstr("echo"))) << line;
        EXPECT_FALSE(support::Shows(line, "secret-token")) << line;
        EXPECT_FALSE(support::Shows(line, kSdkKey)) << line;
        for (const std::string& raw : {rightToLeft, isolate, endOfIsolate, lineSeparator, "\x1b"s, "\xc2\x85"s}) {
            EXPECT_THAT(line, Not(HasSubstr(raw))) << line;
        }
    }
}

TEST_F(RequestTest, FormsArePostedAsMultipart) {
    server.Answer("/form", 200, "ok");
    std::string reply;
    // The call returns a routine that does nothing for the test until StartRoutine() runs it.
    // Optional authentication lets it go out here, where nobody has logged in.
    Sdk().StartRoutine(Sdk().Requests().SendMultiPartFormData(
        {{"a", "1"}, {"f", "bytes", "f.bin"}}, RequestInfo::Post(server.Url("/form")),
        [&](const std::string& text) { reply = text; }, Collect(), Authentication::Optional));
    Settle();
    EXPECT_EQ(reply, "ok") << "the server refuses a malformed form";
    EXPECT_THAT(server.Requests("/form").at(0).headers.at("Content-Type"),
                StartsWith("multipart/form-data; boundary="));
}

TEST_F(RequestTest, UpdateCheckAndServerTime) {
    std::vector<std::string> heard;
    // The three replies take the three ways out: an update, the callback for none on an empty
    // body, and a failure for a body that cannot be read.
    for (const char* reply : {R"({"forceUpdate": 1, "message": "New"})", "", "<html>"}) {
        server.Answer("/api/app/getUpdate", 200, reply);
        ORVApp::GetUpdate(
            "en", [&](const UpdateInfo& update) { heard.push_back(update.message); },
            [&] { heard.emplace_back("none"); }, Collect());
        Settle();
    }
    for (const char* reply : {"864000000000", "soon", "-1"}) {
        server.Answer("/api/time/utctime", 200, reply);
        ORVTime::GetUTCTime([&](auto time) { heard.push_back(std::to_string(platform::ToTicks(time))); },
                            [&](auto&&) { heard.emplace_back("failed"); });
        Settle();
    }
    EXPECT_THAT(heard, ElementsAre("New", "none", "864000000000", "failed"));
    // The unreadable body fails with the status that the reply had, so a failure can carry 200.
    EXPECT_THAT(failures, ElementsAre(Key(200)));
    EXPECT_THAT(
        Bodies("/api/app/getUpdate").at(0),
        MatchesRegex(R"(\{"appId":"brinehall","os":1,"version":"[0-9.]+","lang":"en","sdkVersion":"1.2.3.9"\})"));
}

TEST_F(RequestTest, OnlyTheLastHeldPropertySetIsSentAndNoNameHoldsABar) {
    // Before the login a set is held back, and the next one replaces it as a whole: "Login" is
    // never sent, not even merged into the second set.
    ORVUser::SetUserProperties({{PropertyPreset::scene, "Login"}});
    ORVUser::SetUserProperties(
        {{PropertyPreset::userType, "f1"}, {PropertyPreset::name, "a|b"}, {"level", 3}, {"vip", true}});
    LogIn();
    services->Network().Override(false);
    // A set given while the network is away is held in the same way, and goes out by itself once
    // the network is back.
    ORVUser::SetUserProperties({{PropertyPreset::scene, "Map"}});
    Settle();
    services->Network().Override(true);
    Settle();
    // The value with the bar is left out and reported, while the other properties of its set are
    // still sent.
    EXPECT_THAT(Bodies("/api/user/set"),
                ElementsAre(R"({"userType":"f1","level":3,"vip":true})", R"({"scene":"Map"})"));
    EXPECT_THAT(errors.Take(), ElementsAre("Invalid character in a|b"));

    ORVUser::SetUserProperties({{PropertyPreset::avatar, "x|y"}});
    Settle();
    // A set whose only value was refused is still sent, as an empty object.
    EXPECT_EQ(Bodies("/api/user/set").back(), "{}");
    EXPECT_THAT(errors.Take(), ElementsAre("Invalid character in x|y"));
}

TEST_F(RequestTest, WhatTheBackEndSaysIsEscapedInTheLog) {
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(7);
    // The byte 0xff occurs nowhere in UTF-8, so the parser stops at the very first column, which
    // is checked below.
    std::string noise = "\xff";
    for (int i = 0; i < 256; ++i) noise += static_cast<char>(random());
    // This is a raw string, so the escapes reach the client as JSON and only its parser turns them
    // into ESC, BEL and a line break. A line break written out as it is would start a second log
    // line that looks genuine.
    const std::string forged = R"({"Message": "\u001b[2J\u001b]0;owned\u0007\n12:00:00 error: forged"})";
    platform::LogCapture lines(platform::Log::Level::Debug);
    for (const auto& reply : {support::LoopbackServer::Reply{200, noise}, {500, forged}}) {
        server.Answer("/api/config", reply);
        Sdk().GetConfig([](const ConfigResponse&) {});
        Settle();
    }
    const std::vector<std::string> logged = lines.Take();
    for (const std::string& line : logged) {
        // The range below the blank includes the line break, so one captured entry can never show
        // as two lines.
        EXPECT_TRUE(std::ranges::none_of(line, [](unsigned char c) { return c < ' ' || c == 0x7f; })) << line;
        // Writing the line as JSON serves as the check: it throws on text that is not valid UTF-8.
        EXPECT_NO_THROW(platform::DumpJson(platform::Json(line))) << "not UTF-8: " << line;
    }
    // The parser names where it stopped, but no longer quotes what it read there.
    EXPECT_THAT(logged, Contains(AllOf(StartsWith("GetConfig Error2: "), HasSubstr("line 1, column 1"))));
    EXPECT_THAT(logged, Each(Not(HasSubstr("\\xff"))));
    // The length is that of the decoded message: 4 bytes for the first sequence, 10 for the
    // second, 1 for the line break and 22 for the rest, 37 in all.
    EXPECT_THAT(logged, Contains(EndsWith("status 500, a message of 37 bytes")));
    EXPECT_THAT(logged, Each(Not(HasSubstr("forged"))));
}

// No mask knows every form that a hostile server may choose, so a failed call logs how long its message was and no
// word of it: neither the request's own failure nor the login that it fails.
TEST_F(RequestTest, NoWordOfAServersMessageReachesTheLog) {
    LogIn();
    const std::vector<std::string> forms = support::ForgedForms("secret-token");
    std::string message = "echo";
    for (const std::string& form : forms) message += " " + form;
    const std::string reply = platform::DumpJson({{"Message", message}});
    // The same message fails a plain request and the login, which write their log lines in
    // different places.
    server.Answer("/a", 500, reply);
    server.Answer(kLoginPath, 400, reply);
    Sdk().SetLogRuntime(true);
    engine::Prefs().DeleteKey("CountryCode");

    platform::LogCapture log(platform::Log::Level::Debug);
    ORVBehaviour::Send(RequestInfo::Get(server.Url("/a")), {}, Collect());
    Sdk().Init();
    Settle();
    // The failed login does not come back through Collect(): its traces are the log lines checked
    // below.
    ASSERT_THAT(failures, SizeIs(1));
    const std::vector<std::string> lines = log.Take();
    // Counts the message after decoding, not the JSON around it.
    const std::string length = fmt::format("a message of {} bytes", message.size());
    EXPECT_THAT(lines, Contains(EndsWith("/a: status 500, " + length)));
    EXPECT_THAT(lines, Contains(EndsWith(fmt::format("{}: status 400, {}", kLoginPath, length))));
    EXPECT_THAT(lines, Contains("Fail to login: 400 " + length));
    for (const std::string& line : lines) {
        EXPECT_THAT(line, Not(HasSubstr("echo"))) << line;
        // Looking for the first eight characters alone also finds a form that was cut short in the
        // log.
        for (const std::string& form : forms) EXPECT_THAT(line, Not(HasSubstr(form.substr(0, 8)))) << line;
    }
}

TEST_F(RequestTest, UserCallsEncodeTheirValues) {
    LogIn();
    ORVUser::GetProperties({PropertyPreset::userType, PropertyPreset::scene}, {}, {});
    Sdk().SetInstallChannel("a&b=c");
    ORVNotificationData::ClaimNotificationData("x?y", {}, {});
    size_t receipts = 0;
    server.Answer("/api/user/notification/claims", 200, "[{}, {}]");
    ORVNotificationData::ClaimNotificationDatas(
        {"a", "b"}, [&](const auto& items) { receipts = items.size(); }, Collect());
    Settle();
    // The comma between the fields stays as it is, while "&" and "=" inside a value must be
    // encoded below, or the server would read them as the next parameter.
    EXPECT_THAT(Targets("/api/user/properties"), ElementsAre("GET /api/user/properties?fields=userType,scene"));
    EXPECT_THAT(Targets("/api/user/update/install-channel"),
                ElementsAre(EndsWith("?installChannel=a%26b%3Dc&userClassify=")));
    // The server is asked by the decoded path, while the recorded target still shows the question
    // mark as %3F. Unencoded, it would end the path and begin a query.
    EXPECT_THAT(Targets("/api/user/notification/claim/x?y"), ElementsAre(EndsWith("/x%3Fy")));
    EXPECT_THAT(Bodies("/api/user/notification/claims"), ElementsAre(R"(["a","b"])"));
    EXPECT_EQ(receipts, 2u);

    UserProperties user;
    for (const char* reply : {R"({"data": {"a": [1]}, "iapCount": 2})", ""}) {
        server.Answer("/api/user/properties", 200, reply);
        ORVUser::GetProperties([&](const UserProperties& read) { user = read; }, Collect());
        Settle();
    }
    // The empty second reply fails with "Not Found Data" and never calls the success callback, so
    // the value read first is still there.
    EXPECT_EQ(user.iapCount, 2);
    EXPECT_EQ(failures, (Errors{{200, "Not Found Data"}}));
}

TEST_F(RequestTest, ProgressEventsAreUnpackedAndTheirScoresThrottled) {
    LogIn();
    std::vector<EventData> events;
    // The first reply unpacks "1|10" into the bounds 1 and 10. The empty one calls neither
    // callback, and the third, whose range has no bar, fails with 500.
    for (const char* reply : {R"({"id": "e", "rewards": [{"topRange": "1|10", "reward": "r"}]})", "",
                              R"({"rewards": [{"topRange": "1"}]})"}) {
        server.Answer("/api/sdk/ranking/events", 200, reply);
        ORVEventProgress::GetEventData(
            "level 7", [&](const EventData& event) { events.push_back(event); }, Collect());
        Settle();
    }
    ASSERT_THAT(events, SizeIs(1));
    EXPECT_THAT(events[0].rewards, ElementsAre(FieldsAre(1, 10, "r")));
    EXPECT_THAT(failures, ElementsAre(Key(500)));
    EXPECT_THAT(Targets("/api/sdk/ranking/events"), Each(EndsWith("?rankingType=2&triggerPoint=level%207")));

    // The scores come 10.5, 21, 31.5 and 42 seconds after the loop begins. One step of 10.5 is too
    // short for the next to be sent and two steps, 21 seconds, are enough, so 2 and 4 arrive and 1
    // and 3 never do.
    for (const int score : {1, 2, 3, 4}) {
        Pass(10.5);
        ORVEventProgress::UpdateScore("e", score);
    }
    Settle();
    EXPECT_THAT(Bodies("/api/sdk/ranking/updatescore"),
                ElementsAre(R"({"eventId":"e","score":2})", R"({"eventId":"e","score":4})"));
}

TEST_F(RequestTest, TimelineEventsAndClaims) {
    LogIn();
    server.Answer("/api/sdk/ranking/events", 200, "[]");
    // The fifth field marks the player's own row and may be missing. A score that is no number,
    // such as "x", becomes 0 and does not cost the row.
    server.Answer("/api/sdk/ranking/leaderboard/e", 200, R"(["u1|Ann|a.png|1500|me", "u2|Bob|b.png|x"])");
    server.Answer("/api/sdk/ranking/finishes", 200, R"([{"id": "e", "top": 3, "topPlayerRawDatas": ["u|n|a|5"]}])");
    server.Answer("/api/sdk/ranking/claim/good", 200, "1");
    // A claim answered with "0" is a failure in spite of its status 200, and its text is empty.
    server.Answer("/api/sdk/ranking/claim/bad", 200, "0");
    std::vector<UserData> rows;
    std::vector<EventFinishedData> finished;
    int claimed = 0;
    ORVEventTimeline::GetActiveEventsData(20.5, {}, Collect());
    // One request both sends the score and brings the rows back, so the score travels in the query
    // of a POST.
    ORVEventTimeline::UpdateScoreAndGetLeaderBoard(
        "e", 250, [&](const auto& read) { rows = read; }, Collect());
    ORVEventTimeline::GetFinishEvents([&](const auto& read) { finished = read; }, Collect());
    ORVEventTimeline::ClaimReward(
        "good", [&] { ++claimed; }, Collect());
    ORVEventProgress::ClaimReward(
        "bad", [&] { ++claimed; }, Collect());
    Settle();

    EXPECT_THAT(rows,
                ElementsAre(FieldsAre("u1", "Ann", "a.png", 1500, true), FieldsAre("u2", "Bob", "b.png", 0, false)));
    EXPECT_EQ(finished.at(0).topPlayerDatas.at(0).score, 5);
    EXPECT_EQ(claimed, 1);
    EXPECT_EQ(failures, (Errors{{200, ""}}));
    // Timeline calls carry ranking type 1 and progress calls type 2, although both use the same
    // paths.
    EXPECT_THAT(Targets("/api/sdk/ranking/events"), ElementsAre(EndsWith("?rankingType=1&ratingPoint=20.5")));
    EXPECT_THAT(Targets("/api/sdk/ranking/leaderboard/e"),
                ElementsAre("POST /api/sdk/ranking/leaderboard/e?score=250&rankingType=1"));
    EXPECT_THAT(Targets("/api/sdk/ranking/claim/bad"), ElementsAre(EndsWith("?rankingType=2")));
}

TEST_F(RequestTest, LeaderboardRows) {
    LogIn();
    server.Answer("/api/leaderboard/global", 200,
                  R"({"rank": 2, "leaderboard": ["VN|Viet Nam|u|Ann||1200|0", "a|b|c|d|e|x|1", "short"]})");
    server.Answer("/api/leaderboard/update", 200, "1");
    LeaderboardInfo board;
    // The score does not fit into 32 bits and has to arrive unchanged. The board is asked for
    // inside the success callback, so it is read only after the update was accepted.
    ORVLeaderboard::UpdateScore(5'000'000'000,
                                [&] { ORVLeaderboard::GetLeaderBoardGlobal([&](const auto& read) { board = read; }); });
    Settle();
    EXPECT_THAT(Bodies("/api/leaderboard/update"), ElementsAre(R"({"score":5000000000})"));
    EXPECT_EQ(board.rank, 2);
    // Splitting has to keep empty fields: the first row has none between "Ann" and 1200, and
    // without it the score would move to the wrong place. A score "x" becomes 0, and a row that is
    // too short is filled up with empty fields. The last flag is true for "0" and false for "1" or
    // nothing.
    EXPECT_THAT(board.leaderboard,
                ElementsAre(FieldsAre("VN", "Viet Nam", "u", "Ann", "", 1200, true), FieldsAre(_, _, _, _, _, 0, false),
                            FieldsAre("short", "", "", "", "", 0, false)));
}

}  // namespace
}  // namespace ORV
