#pragma once

#include <deque>
#include <optional>

#include "platform/WallClock.h"
#include "services/core/RequestInfo.h"
#include "services/delivery/ScheduledTaskRunnerService.h"
#include "services/records/EventItem.h"
#include "services/records/LoginInfo.h"

namespace ORV {

class ORVBehaviour;

/// Delivers the queued analytics events. Each tick posts them in pages; from the first page that fails, the rest go
/// to files, which later ticks replay together with the cached logins. An event leaves memory only once it is
/// delivered or on disk, so it may arrive twice but is not lost.
class EventBackgroundService {
public:
    explicit EventBackgroundService(ORVBehaviour& sdk) : sdk(sdk) {}

    /// The events that wait for the next tick. It exists before the component does.
    static std::deque<EventItem>& Queue();

    /// The waits after a good and after a failed tick. A value that is not positive is ignored.
    void SetInterval(int milliseconds);
    void SetIntervalAfterFailure(int milliseconds);

    void Start();
    /// Ends the loop and writes every undelivered event to files, those of an interrupted tick included.
    void Stop();
    /// For a pause: writes the queue to files. A tick under way keeps its own pages.
    void SaveEventQueueToFileSync();

private:
    using Pages = std::deque<EventPage>;
    struct SendResult {
        bool ok = false;
        int status = 0;
    };

    engine::Routine DoWorkBackgroundAsync();
    engine::Routine SendOrSaveEventQueueToFile(bool& ok);
    engine::Routine ReplayFiles();
    Pages DrainQueue();
    /// Stamps the event with the install channel.
    void AddToBatch(EventPage& page, EventItem event);
    void Save(const Pages& pages);

    bool CanSendEvents() const;
    engine::Routine SendEventBatchBackgroundThread(const EventPage& page, bool& delivered);
    engine::Routine SendLoginBackGround(const LoginInfo& login, bool& delivered);
    engine::Routine SendRequestAsync(RequestInfo request, SendResult& result);

    ORVBehaviour& sdk;
    int _backgroundInterval = 5000;
    int _backgroundIntervalMax = 10000;
    ScheduledTaskRunnerService _backgroundTaskRuner{_backgroundInterval};
    engine::RoutineHandle loop;
    /// Taken from the queue by the running tick, and not yet delivered.
    Pages batch;
    std::optional<platform::Instant> lastSweep;
};

}  // namespace ORV
