/*
 * Pins the bytes and texts that the client exchanges with its back end. The golden test logs in
 * with a known device and a simulated clock, then compares whole request bodies. The others feed
 * replies of odd lengths, damaged bytes, JSON mail and numbers straight to the serializer and
 * `Parameter`, and check the helpers for times, nonces and random strings.
 */
#include "BackendFixture.h"
#include "platform/outside/Device.h"
#include "services/analytics/ORVAnalytics.h"
#include "services/records/ORVSerializer.h"

namespace ORV {
namespace {

using namespace std::string_literals;
using WireFormatTest = BackendFixture;

struct KnownDevice : platform::Device {
    const platform::DeviceInfo& Info() override { return info; }
    bool OpenLink(const std::string&) override { return false; }
    void Vibrate() override {}

    platform::DeviceInfo info{"dev", "pc", "m1", "Desktop", "Linux 6", "Linux", "cpu", 8, 16000, ',', "1.0", "com.b"};
};

// Expected bytes are written by hand from the MessagePack format. 2027-03-02 10:00 UTC is tick 639395784000000000.
TEST_F(WireFormatTest, GoldenLoginAndEventBatch) {
    // Static, so that it outlives the test body and is still there while the fixture is torn down.
    static KnownDevice device;
    services->Replace<platform::Device>(device);
    // This is -3:30, and the body ends in "-3": the half hour is dropped towards zero, not rounded
    // down to -4.
    clock.SetLocalOffset(-std::chrono::minutes(210));
    Sdk().SetUserClassify("A");
    Sdk().SetInstallChannel("web");
    LogIn();

    // The body is one array of 0x12 = 18 values; "\xcd\x3e\x80" is 16000. Literals are split after
    // an escape because "\xa3dev" would take "de" as further hex digits. The `s` suffix keeps the
    // zero bytes, where a plain C string would end.
    const auto login = server.Requests(kLoginPath).at(0);
    // clang-format off
    EXPECT_EQ(login.body,
              "\xdc\x00\x12" "\xa9" "brinehall" "\xa3" "dev" "\xa3" "1.0" "\x01" "\xa5" "com.b" "\xa7" "1.2.3.9"
              "\xa2" "pc" "\xa2" "m1" "\xa7" "Desktop" "\xa5" "Linux" "\xa3" "cpu" "\x08" "\xcd\x3e\x80" "\xa1" "A"
              "\xcf" "\x08\xdf\x97\x13\xf0\x33\xd0\x00" "\xa2" "VN" "\xa3" "web" "\xa2" "-3"s);
    // clang-format on
    EXPECT_THAT(login.headers,
                IsSupersetOf({Pair("Content-Type", "application/x-msgpack"), Pair("PackageName", "com.b")}));
    EXPECT_FALSE(login.headers.contains("Authorization"));

    ORVAnalytics::LogEvent("e", {{"x", 0.5}});
    Pass(5);
    // One event of two parts, its name and four name and value pairs. The event's own "x" stands
    // second, after `sdkVersion`.
    const auto batch = server.Requests(kBatchPath).at(0);
    // clang-format off
    EXPECT_EQ(batch.body,
              "\x91\x92\xa1" "e" "\x94" "\x92\xaa" "sdkVersion" "\xa7" "1.2.3.9" "\x92\xa1" "x" "\xa3" "0,5"
              "\x92\xa7" "utcTime" "\xb2" "639395784000000000" "\x92\xae" "installChannel" "\xa3" "web"s);
    // clang-format on
    EXPECT_EQ(batch.headers.at("Authorization"), "Bearer secret-token");
    EXPECT_EQ(batch.headers.at("Content-Type"), "application/x-msgpack");
}

TEST_F(WireFormatTest, LoginRepliesOfAnyLengthAreRead) {
    // Three values arrive for ten fields. The nil leaves the third one empty, and the absent ones
    // keep their defaults, such as 10 and 20.
    const auto shorter = FromMessagePack<LoginResponse>("\x93\xa1t\x05\xc0").value();
    EXPECT_THAT(shorter, FieldsAre("t", 5, "", 10, 20, 0, false, false, false, 0));
    const auto longer =
        FromMessagePack<LoginResponse>("\x9c\xa1t\x01\xa1u\x19\x02\x03\xc3\xc2\xc3\x07\x91\x01\x80").value();
    // Twelve values arrive for ten fields; the array and the map at the end are skipped.
    EXPECT_THAT(longer, FieldsAre("t", 1, "u", 25, 2, 3, true, false, true, 7));

    // In turn: nothing, nil, a number in place of the text, an array that claims 2147483647
    // elements and has none, a text of five bytes cut after one, and 100,000 nested arrays. Each
    // must give no value, without a throw, a huge allocation or a stack overflow.
    for (const std::string& bytes :
         {""s, "\xc0"s, "\x91\x01"s, "\xdd\x7f\xff\xff\xff"s, "\x92\xa5t"s, std::string(100'000, '\x91')}) {
        EXPECT_EQ(ORVSerializer::Deserialize<LoginResponse>(bytes, "LoginResponse"), std::nullopt);
    }
}

TEST_F(WireFormatTest, MailKeepsItsLocalFieldsOutOfMessagePack) {
    using Mail = std::vector<MailBoxItem>;
    const Mail mail = ORVSerializer::Deserialize<Mail>(R"([{"id": "a", "type": 2, "read": true}])", "mail").value();
    EXPECT_TRUE(mail.at(0).read);
    // Seven values are written and `read` is not among them, so it comes back as false below.
    EXPECT_EQ(ToMessagePack(mail),
              "\x91\x97\xa1"
              "a"
              "\xa0\xa0\x02\xa0\xa0\x00"s);
    EXPECT_FALSE(FromMessagePack<Mail>(ToMessagePack(mail))->at(0).read);
}

TEST_F(WireFormatTest, NumbersBecomeTextInTheGeneralForm) {
    static KnownDevice device;
    services->Replace<platform::Device>(device);
    // The cases sit on both sides of the switch to an exponent: 1e14 is still written out, 1e15 is
    // not. The sum 0.1 + 0.2 is not exactly 0.3 as a double, so its last digits must be rounded
    // away.
    const std::pair<double, const char*> cases[] = {
        {0.0001, "0,0001"}, {1.2345e-5, "1,2345E-05"}, {1e15, "1E+15"}, {1e14, "100000000000000"}, {0.1 + 0.2, "0,3"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(Parameter("n", number).value, text);
}

TEST(Utils, TimeTextsAndNonces) {
    // One day of seconds gives 2 January 2000, so the count starts at 2000 and not at 1970.
    EXPECT_EQ(Utils::ConvertFromUnixTime(86400), std::chrono::sys_days(std::chrono::year(2000) / 1 / 2));
    // 7199 seconds are 1:59:59; the result is the minutes within the hour, not 119.
    EXPECT_EQ(Utils::GetMinutes(7199), 59);
    // `FormatTime` takes minutes, `FormatTimeSecond` takes seconds.
    EXPECT_EQ(Utils::FormatTime(59), "59:00");
    EXPECT_EQ(Utils::FormatTime(75), "1:15:00");
    EXPECT_EQ(Utils::FormatTimeSecond(3725), "1:02:05");
    // The key repeats: 'a' and 'c' meet the space, which flips their case, and 'b' meets 1 and
    // becomes 'c'.
    EXPECT_EQ(Utils::XOROperator(u"abc", u" \x01"), u"AcC");
    EXPECT_THROW(Utils::XOROperator(u"abc", u""), std::invalid_argument);
    EXPECT_THAT(Utils::GenerateSHA256NonceFromRawNonce("abc"), AllOf(StartsWith("ba7816bf8f01cfea"), SizeIs(64)));
    // The expected alphabet has no capital W. With 500 characters, a W in it would hardly go
    // unseen.
    EXPECT_THAT(Utils::GenerateRandomString(500), MatchesRegex("[0-9A-VX-Za-z._-]{500}"));
    EXPECT_THROW(Utils::GenerateRandomString(0), std::invalid_argument);
}

}  // namespace
}  // namespace ORV
