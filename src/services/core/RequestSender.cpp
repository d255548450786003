/*
 * Sends a call, waits for its answer frame by frame and reports the outcome through callbacks.
 * Both public routines pass MaySend, build their request and leave the rest to Exchange; they
 * differ in the handler that Exchange runs for a failed response. The transfers in underWay are
 * shared by all running exchanges, so that FinishBeforeQuit can pump them when no further frame
 * will. Errors for the caller go through InvokeErrorCallback, which raises OnApiError first.
 */
#include "services/core/RequestSender.h"

#include <algorithm>
#include <thread>

#include "platform/Services.h"
#include "platform/json/Json.h"
#include "services/core/LogUtil.h"
#include "services/core/ORVBehaviour.h"

namespace ORV {
namespace {

using platform::HttpResponse;
using platform::HttpTransfer;

// The longest time that quitting may block the thread for unfinished requests.
constexpr std::chrono::milliseconds kQuitGrace(300);
constexpr std::chrono::milliseconds kQuitPollInterval(1);

struct ErrorMessage {
    std::optional<std::string> Message;

    void Fields(auto& field) { field("Message", Message); }
};

// Gives nothing for a body that is not JSON, such as a proxy's HTML page. Catching the error here
// matters: in Exchange it would replace the real status with kException.
std::optional<std::string> ServerMessage(const HttpResponse& response) {
    try {
        return platform::FromJsonText<ErrorMessage>(response.body).Message;
    } catch (const platform::JsonError&) {
        return std::nullopt;
    }
}

}  // namespace

void RequestSender::Call::InvokeErrorCallback(std::int64_t status, const std::string& error) const {
    ORVBehaviour::OnApiError().Emit(request.uri, status, error);
    Notify(onError, status, error);
}

// The parameters are taken by value because the routine is suspended over many frames, when
// references to the caller's arguments could be dead.
engine::Routine RequestSender::SendRequest(RequestInfo request, TextCallback onSuccess, ErrorCallback onError,
                                           Authentication authentication) {
    const Call call{std::move(request), std::move(onSuccess), std::move(onError)};
    if (!MaySend(call, authentication, "ORV is not Init")) co_return;
    co_await Exchange(call, call.request.ToWebRequest(sdk.GetAccessToken()), &RequestSender::HandleFailure);
}

engine::Routine RequestSender::SendMultiPartFormData(std::vector<FormPart> form, RequestInfo request,
                                                     TextCallback onSuccess, ErrorCallback onError,
                                                     Authentication authentication) {
    const Call call{std::move(request), std::move(onSuccess), std::move(onError)};
    if (!MaySend(call, authentication, "Not Logged")) co_return;
    co_await Exchange(call, call.request.ToMultiPartRequest(form, sdk.GetAccessToken()),
                      &RequestSender::HandleAnyFailure);
}

void RequestSender::FinishBeforeQuit() {
    platform::HttpClient& http = engine::Platform().Http();
    const auto deadline = std::chrono::steady_clock::now() + kQuitGrace;
    // Polling comes before the first check, so transfers that have just finished are seen. With
    // nothing under way, all_of is true at once and there is no wait.
    for (http.Poll(); !std::ranges::all_of(underWay, &HttpTransfer::IsDone); http.Poll()) {
        if (std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(kQuitPollInterval);
    }
    underWay.clear();
}

// Offline is tested first, so a player who is both offline and logged out gets kOffline. On false
// the error has already been reported, and the routine only has to end.
bool RequestSender::MaySend(const Call& call, Authentication authentication, const char* notLoggedInText) const {
    if (!Utils::IsOnline()) {
        call.InvokeErrorCallback(status::kOffline, "Network is not available");
    } else if (authentication == Authentication::Required && !sdk.IsLoggedIn()) {
        call.InvokeErrorCallback(status::kNotLoggedIn, notLoggedInText);
    } else {
        return true;
    }
    return false;
}

engine::Routine RequestSender::Exchange(Call call, platform::HttpRequest request, FailureHandler handleFailure) {
    request.timeoutSeconds = sdk.GetRequestTimeOut();
    // This is a copy, not a reference into underWay: other exchanges add and erase elements while
    // this one waits, which would leave a reference dangling.
    const HttpTransfer transfer = underWay.emplace_back(engine::Platform().Http().Send(std::move(request)));
    while (!transfer.IsDone()) co_await engine::NextFrame();
    // Removes every finished transfer, not just this one. The exchanges they belong to hold their
    // own copies and can still read their responses.
    std::erase_if(underWay, std::mem_fn(&HttpTransfer::IsDone));

    const HttpResponse& response = transfer.Response();
    // The try spans the log, the handlers and the callbacks, so an exception that leaves onSuccess
    // also ends in onError, with kException.
    try {
        LogUtil::LogRequestInfo(sdk, call.request, response.status);
        if (response.IsSuccess()) {
            Notify(call.onSuccess, response.body);
        } else {
            (this->*handleFailure)(call, response);
        }
    } catch (const std::exception& error) {
        if (sdk.AllowLogRuntime()) Log::Warning("{}: {}", call.request.uri, error.what());
        call.InvokeErrorCallback(status::kException, error.what());
    }
}

// The order of the cases counts: a failed connection is tested before the status is looked at.
// Whatever has no case of its own falls through to HandleAnyFailure.
void RequestSender::HandleFailure(const Call& call, const HttpResponse& response) {
    if (response.ConnectionFailed()) {
        call.InvokeErrorCallback(status::kConnectionError, "Connection Error");
    } else if (response.status == status::kUnauthorized) {
        call.InvokeErrorCallback(response.status, "Unauthorized");
        sdk.Session().LogInAgain();
    } else if (response.status == status::kMaintenance) {
        const std::string notice = ServerMessage(response).value_or("");
        // The token goes before anyone is told, so listeners of OnMaintain and the caller run
        // after the logout.
        sdk.Session().ClearToken();
        ORVBehaviour::OnMaintain().Emit(notice);
        call.InvokeErrorCallback(response.status, notice);
    } else {
        HandleAnyFailure(call, response);
    }
}

void RequestSender::HandleAnyFailure(const Call& call, const HttpResponse& response) {
    // Only multipart calls can end here, since HandleFailure deals with a 401 itself.
    if (response.status == status::kUnauthorized) return sdk.Session().LogInAgain();
    const std::optional<std::string> message = ServerMessage(response);
    if (message) {
        Log::Warning("{}: status {}, {}", call.request.uri, response.status, LogUtil::MessageOf(*message));
    } else {
        Log::Warning("{}: {}", call.request.uri, response.Problem());
    }
    // The server's own text wins, even an empty one; the response's description of the problem is
    // used only when the body held no message.
    call.InvokeErrorCallback(response.status, message.value_or(response.Problem()));
}

}  // namespace ORV
