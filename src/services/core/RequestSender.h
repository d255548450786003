#pragma once

#include <optional>
#include <vector>

#include "engine/routine/Routine.h"
#include "services/core/Callbacks.h"
#include "services/core/RequestInfo.h"

namespace ORV {

class ORVBehaviour;

enum class Authentication { Optional, Required };

/// The one road of every call whose caller waits for an answer. It refuses to send while offline or without a
/// required login, and turns each failure into a status and a text for `OnApiError` and the caller. It never retries.
class RequestSender {
public:
    explicit RequestSender(ORVBehaviour& sdk) : sdk(sdk) {}

    /// To be run on the client's component. The component's time-out replaces the request's own. A 401 starts a new
    /// login; a 600 logs out and raises `OnMaintain`.
    engine::Routine SendRequest(RequestInfo request, TextCallback onSuccess, ErrorCallback onError,
                                Authentication authentication);

    /// Posts a form. Here a 401 logs in again without telling the caller, and every other failure is passed on as it
    /// is.
    engine::Routine SendMultiPartFormData(std::vector<FormPart> form, RequestInfo request, TextCallback onSuccess,
                                          ErrorCallback onError, Authentication authentication);

    /// Gives the requests under way, the last session report among them, a moment to leave. No callback runs.
    void FinishBeforeQuit();

private:
    struct Call {
        RequestInfo request;
        TextCallback onSuccess;
        ErrorCallback onError;

        void InvokeErrorCallback(std::int64_t status, const std::string& error) const;
    };
    using FailureHandler = void (RequestSender::*)(const Call&, const platform::HttpResponse&);

    bool MaySend(const Call& call, Authentication authentication, const char* notLoggedInText) const;
    engine::Routine Exchange(Call call, platform::HttpRequest request, FailureHandler handleFailure);
    void HandleFailure(const Call& call, const platform::HttpResponse& response);
    void HandleAnyFailure(const Call& call, const platform::HttpResponse& response);

    ORVBehaviour& sdk;
    std::vector<platform::HttpTransfer> underWay;
};

}  // namespace ORV
