/*
 * Carries events from the shared queue to the back end, with files as the fallback. A tick drains
 * the queue into pages, keeps them in batch while it sends them one after another, and saves what
 * is left from the first failure on. Only a good tick goes on to the files and cached logins of
 * earlier times. Its outcome also picks the wait before the next tick. The sending steps are
 * routines that yield a frame while they wait, so the queue can grow, or a pause can save it, in
 * the middle of a tick.
 */
#include "services/delivery/EventBackgroundService.h"

#include "platform/Services.h"
#include "services/core/DomainHelper.h"
#include "services/core/LogUtil.h"
#include "services/core/ORVBehaviour.h"
#include "services/core/ORVRequestResolver.h"
#include "services/delivery/EventFiles.h"
#include "services/delivery/LoginCache.h"

namespace ORV {
namespace {

// Applies both to the replay and to the sweep that runs when events cannot be sent.
constexpr std::chrono::days kFileLimit(15);
constexpr std::chrono::hours kOfflineSweepInterval(1);

struct EventQueue {
    std::deque<EventItem> requestQueue;
};

}  // namespace

std::deque<EventItem>& EventBackgroundService::Queue() {
    return engine::App().Shared<EventQueue>().requestQueue;
}

void EventBackgroundService::SetInterval(int milliseconds) {
    if (milliseconds > 0) _backgroundInterval = milliseconds;
    // Runs for an ignored value too, so a longer wait set by a failed tick falls back to the
    // normal one until the next tick decides.
    _backgroundTaskRuner.SetDelayMiliseconds(_backgroundInterval);
}

void EventBackgroundService::SetIntervalAfterFailure(int milliseconds) {
    if (milliseconds > 0) _backgroundIntervalMax = milliseconds;
}

void EventBackgroundService::Start() {
    loop = sdk.StartRoutine(_backgroundTaskRuner.StartAsync([this] { return DoWorkBackgroundAsync(); }));
}

void EventBackgroundService::Stop() {
    // The loop must end first, because a running tick still works on batch.front(). The batch is
    // saved before the queue as its events are older; pages that cannot be written return to the
    // queue and are tried once more by the last call.
    loop.Stop();
    Save(std::exchange(batch, {}));
    SaveEventQueueToFileSync();
}

void EventBackgroundService::SaveEventQueueToFileSync() {
    Save(DrainQueue());
}

engine::Routine EventBackgroundService::DoWorkBackgroundAsync() {
    bool ok = false;
    co_await SendOrSaveEventQueueToFile(ok);
    _backgroundTaskRuner.SetDelayMiliseconds(ok ? _backgroundInterval : _backgroundIntervalMax);
    // After a failed tick the files are left alone, since sending them would most likely fail as
    // well. An empty queue counts as good, so an idle game still replays its files.
    if (ok) co_await ReplayFiles();
}

// `ok` when there was nothing to send, or at least one page was delivered.
engine::Routine EventBackgroundService::SendOrSaveEventQueueToFile(bool& ok) {
    for (EventPage& page : DrainQueue()) batch.push_back(std::move(page));  // Behind any that a failed tick left.
    ok = batch.empty();
    // With three pages of which the second fails, the first is gone, the other two are written to
    // files and ok stays true. A page is removed only after its delivery, so Stop still finds it
    // in batch if it interrupts the send.
    while (!batch.empty()) {
        bool delivered = false;
        co_await SendEventBatchBackgroundThread(batch.front(), delivered);
        if (!delivered) break;
        batch.pop_front();
        ok = true;
    }
    Save(std::exchange(batch, {}));
}

engine::Routine EventBackgroundService::ReplayFiles() {
    const std::filesystem::path& folder = sdk.GetApplicationFolder();
    // Files are read only when they could be sent; otherwise just the expired ones are removed, at
    // most once an hour. The absolute difference keeps this going when the clock is set back: a
    // jump of an hour or more triggers a sweep instead of blocking it.
    if (CanSendEvents()) {
        co_await ReadFileService::ReadFiles(
            folder, std::bind_front(&EventBackgroundService::SendEventBatchBackgroundThread, this), kFileLimit);
    } else if (!lastSweep || std::chrono::abs(Utils::UtcNow() - *lastSweep) >= kOfflineSweepInterval) {
        // Weeks of offline play leave thousands of files; going through them at every tick would cost frames.
        lastSweep = Utils::UtcNow();
        ReadFileService::DeleteExpired(folder, kFileLimit);
    }
    // Unlike events, cached logins are sent without a login as well.
    co_await ReadLoginService::ReadFile(folder, std::bind_front(&EventBackgroundService::SendLoginBackGround, this),
                                        sdk.IsLoggedIn());
}

// Empties the queue in one step and cuts it into pages: 250 events at a batch size of 100 give
// 100, 100 and 50. A page is opened only for an event that goes into it, so none is ever empty.
EventBackgroundService::Pages EventBackgroundService::DrainQueue() {
    Pages pages;
    for (EventItem& event : std::exchange(Queue(), {})) {
        if (pages.empty() || std::ssize(pages.back()) >= Constants::LogBatchSize()) pages.emplace_back();
        AddToBatch(pages.back(), std::move(event));
    }
    return pages;
}

void EventBackgroundService::AddToBatch(EventPage& page, EventItem event) {
    event.AddParameter({"installChannel", sdk.GetInstallChannel()});
    page.push_back(std::move(event));
}

// After the first failed write no other is tried, and that page and all later ones go back to the
// queue. The pages must not be empty, because WriteFileSync answers false for an empty one.
void EventBackgroundService::Save(const Pages& pages) {
    bool writable = true;
    for (const EventPage& page : pages) {
        writable = writable && WriteFileService::WriteFileSync(sdk.GetApplicationFolder(), page);
        if (!writable) Queue().insert(Queue().end(), page.begin(), page.end());
    }
}

bool EventBackgroundService::CanSendEvents() const {
    return Utils::IsOnline() && sdk.IsLoggedIn();
}

engine::Routine EventBackgroundService::SendEventBatchBackgroundThread(const EventPage& page, bool& delivered) {
    // If events cannot be sent, the result keeps its default and the page counts as undelivered.
    SendResult result;
    if (CanSendEvents())
        co_await SendRequestAsync(ORVRequestResolver::Resolve(DomainHelper::GetLogEventUrl(), page), result);
    delivered = result.ok;
}

// The reply is not read: a cached login only tells the back end that the player was there.
engine::Routine EventBackgroundService::SendLoginBackGround(const LoginInfo& login, bool& delivered) {
    SendResult result;
    co_await SendRequestAsync(ORVRequestResolver::Resolve(DomainHelper::GetLoginUrl(), login), result);
    delivered = result.ok || result.status == status::kException;
}

// The result belongs to the awaiting routine, which stays suspended, and so alive, until this one
// ends.
engine::Routine EventBackgroundService::SendRequestAsync(RequestInfo request, SendResult& result) {
    if (!Utils::IsOnline()) {
        result = {false, status::kConnectionError};
        co_return;
    }
    const platform::HttpTransfer transfer =
        engine::Platform().Http().Send(request.ToHttpRequestMessage(sdk.GetAccessToken()));
    while (!transfer.IsDone()) co_await engine::NextFrame();

    const platform::HttpResponse& response = transfer.Response();
    LogUtil::LogRequestInfo(sdk, request, response.status);
    result = {response.IsSuccess(), response.ConnectionFailed() ? status::kException : response.status};
    // A 401 asks for a new login and is still a failure, so the events are kept for a later try.
    // Other HTTP errors are logged in any case, failed connections only if runtime logging is
    // allowed.
    if (response.status == status::kUnauthorized) {
        sdk.Session().RequestRelogin();
    } else if (!result.ok && (!response.ConnectionFailed() || sdk.AllowLogRuntime())) {
        Log::Warning("{}: {}", request.uri, response.Problem());
    }
}

}  // namespace ORV
