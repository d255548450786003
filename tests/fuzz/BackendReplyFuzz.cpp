// Gives the same bytes as the reply to every kind of request that the back-end client makes. The first byte chooses
// the status. Garbage may end in any callback, but never in a crash or a logged error.
#include <cstdlib>

#include "engine/scene/SceneManager.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/files/Folders.h"
#include "services/ads/AdInhouseController.h"
#include "services/ads/ORVAds.h"
#include "services/core/ORVApp.h"
#include "services/core/ORVCore.h"
#include "services/core/ORVTime.h"
#include "services/ranking/ORVLeaderboard.h"
#include "services/ranking/RankingEvents.h"
#include "services/records/ORVSerializer.h"
#include "services/users/ORVNotificationData.h"
#include "services/users/ORVUser.h"

namespace {

using namespace ORV;

// Answers each request at once with whatever the response field holds at that moment, so one
// assignment changes the reply to all later requests. Nothing is ever pending, which is why
// polling does nothing.
struct CannedHttp : platform::HttpClient {
    platform::HttpTransfer Send(platform::HttpRequest) override {
        return platform::HttpTransfer(std::make_shared<platform::HttpTransfer::Slot>(response));
    }
    void Poll() override {}
    bool IsBusy() const override { return false; }

    platform::HttpResponse response;
};

// Expects the reply to be set beforehand. Init runs here a second time, now on the fuzzed reply
// instead of the valid login.
void AskEverything(ORVCore& sdk) {
    // Takes any number of arguments of any type, so it fits every callback below.
    const auto ignore = [](const auto&...) {};
    ORVTime::GetUTCTime(ignore, ignore);
    ORVApp::GetUpdate("en", ignore, ignore, ignore);
    ORVUser::GetProperties(ignore, ignore);
    ORVNotificationData::ClaimNotificationData("id", ignore, ignore);
    ORVNotificationData::ClaimNotificationDatas({"id"}, ignore, ignore);
    ORVEventProgress::GetEventData("point", ignore, ignore);
    ORVEventProgress::GetFinishEvents(ignore, ignore);
    ORVEventTimeline::GetActiveEventsData(1, ignore, ignore);
    ORVEventTimeline::UpdateScoreAndGetLeaderBoard("id", 1, ignore, ignore);
    ORVLeaderboard::GetLeaderBoardGlobal(ignore, ignore);
    ORVAds::GetAdSource(ORVAdsType::Icon, ignore);
    sdk.GetNode().Add<AdInhouseController>();
    engine::App().Step(0);
    sdk.GetConfig(ignore);
    sdk.Init();
    engine::App().Step(0);
    sdk.GetServerUtcTime();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    // Statics are built once per process and destroyed in reverse order, so the folder outlives
    // the services that use it.
    static const platform::TempFolder folder;
    static CannedHttp http;
    static platform::Services services({.dataFolder = folder.Path(), .headless = true});
    // The status needs a first byte to read.
    if (size == 0) return 0;
    platform::Log::SetLevel(platform::Log::Level::Error);
    // Captures from before the first Init, so an error logged there counts too.
    platform::LogCapture errors;
    services.Replace<platform::HttpClient>(http);

    const engine::Application app(services);
    auto& sdk = engine::Scenes().PersistentRoot().AddChild("ORVObject").Add<ORVCore>();
    sdk.SetAppId("fuzz");
    // A well-formed login lets the first Init succeed in reading its reply before the garbage
    // starts.
    http.response = {200, ToMessagePack(LoginResponse{.accessToken = "token"})};
    sdk.Init();

    constexpr std::array kStatuses{200, 200, 200, 200, 200, 400, 401, 600};
    // Byte 13 gives 13 % 8 = 5, so status 400; five of the eight slots are 200, which favours the
    // parsing of bodies. A single byte of input leaves the body empty.
    http.response = {kStatuses[data[0] % kStatuses.size()], std::string(data + 1, data + size)};
    AskEverything(sdk);
    // No request above asks for mail, so its decoding is run directly on the same bytes.
    ORVSerializer::Deserialize<std::vector<MailBoxItem>>(http.response.body, "mail");
    if (!errors.Take().empty()) std::abort();
    return 0;
}
