#include "BackendFixture.h"

#include <thread>

#include "platform/files/Files.h"
#include "services/core/ORVInitialization.h"
#include "services/records/MessagePack.h"

namespace ORV {
namespace {

constexpr float kLongFrame = 0.125f;
// So that a busy machine cannot turn an answer into a time-out.
constexpr int kPatientTimeOutSeconds = 60;

}  // namespace

BackendFixture::BackendFixture() {
    platform::WriteFile(dataFolder / "settings.json", fmt::format(R"({{"backend": "{}"}})", server.Url()));
    RestartClient();
    AnswerLogin();
    server.Answer("/api/geo", 200, R"({"country": "VN"})");
    server.Answer("/api/app/setSDKVersion", 200, "1");
    server.Answer(kBatchPath, 200);
}

void BackendFixture::RestartClient() {
    Restart();
    ORVInitialization::LoadSettings();
    Sdk().SetRequestTimeOut(kPatientTimeOutSeconds);
    Settle();
}

void BackendFixture::Settle() {
    constexpr int kQuietFrames = 3;
    for (int quiet = 0; quiet < kQuietFrames;) {
        app->Step(0);
        quiet = services->Http().IsBusy() ? 0 : quiet + 1;
        if (quiet == 0) std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
}

void BackendFixture::Pass(double seconds) {
    for (Settle(); seconds > 0; seconds -= kLongFrame) {
        clock.Advance(kLongFrame);
        app->Step(kLongFrame);
        Settle();
    }
}

void BackendFixture::LogIn() {
    Sdk().Init();
    Settle();
    ASSERT_TRUE(Sdk().IsLoggedIn());
}

void BackendFixture::AnswerLogin(const std::function<void(LoginResponse&)>& edit) {
    LoginResponse reply{.accessToken = "secret-token", .utcTime = platform::ToTicks(clock.UtcNow()), .userId = "u1"};
    Notify(edit, std::ref(reply));
    server.Answer(kLoginPath, 200, ToMessagePack(reply));
}

ErrorCallback BackendFixture::Collect() {
    return [this](std::int64_t status, const std::string& message) { failures.emplace_back(status, message); };
}

std::vector<std::string> BackendFixture::Targets(const std::string& path) const {
    std::vector<std::string> targets;
    for (const auto& request : server.Requests(path)) targets.push_back(request.method + " " + request.target);
    return targets;
}

std::vector<std::string> BackendFixture::Bodies(const std::string& path) const {
    std::vector<std::string> bodies;
    for (const auto& request : server.Requests(path)) bodies.push_back(request.body);
    return bodies;
}

std::vector<EventPage> BackendFixture::ReceivedPages() const {
    std::vector<EventPage> pages;
    for (const std::string& body : Bodies(kBatchPath)) pages.push_back(FromMessagePack<EventPage>(body).value());
    return pages;
}

}  // namespace ORV
