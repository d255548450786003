/*
 * Builds one web request for each public call, a GET with the id in its path or a request made
 * from the list of ids, and passes it to a shared template. The template refuses at once without
 * an ORVBehaviour, and otherwise sends the request and reads the reply as the type that the
 * caller's callback takes.
 */
#include "services/users/ORVNotificationData.h"

#include "services/core/DomainHelper.h"
#include "services/core/ORVBehaviour.h"
#include "services/core/ORVRequestResolver.h"

namespace ORV {
namespace {

template <class Receipt>
// NOLINTNEXTLINE(performance-unnecessary-value-param): it misses the move of `request` in a template.
void Claim(RequestInfo request, std::function<void(const Receipt&)> onSuccess, const ErrorCallback& onError) {
    if (!ORVBehaviour::GetInstance()) return Notify(onError, status::kRefused, "ORV is not Init");
    const auto handle = [onSuccess](const std::string& reply) {
        // An empty reply still counts as success: the caller gets an empty optional for one id, or
        // an empty vector for several.
        Notify(onSuccess, reply.empty() ? Receipt() : platform::FromJsonText<Receipt>(reply));
    };
    ORVBehaviour::Send(std::move(request), RefuseOnFailure(onError, handle), onError);
}

}  // namespace

void ORVNotificationData::ClaimNotificationData(
    const std::string& notificationId, std::function<void(const std::optional<NotificationDataItem>&)> onSuccess,
    const ErrorCallback& errorCallBack) {
    const std::string url =
        DomainHelper::FormatUrl(DomainHelper::Active().domainORV, "/api/user/notification/claim/{}", notificationId);
    Claim(RequestInfo::Get(url), std::move(onSuccess), errorCallBack);
}

void ORVNotificationData::ClaimNotificationDatas(
    const std::vector<std::string>& notificationIds,
    std::function<void(const std::vector<NotificationDataItem>&)> onSuccess, const ErrorCallback& errorCallBack) {
    const std::string url = DomainHelper::Active().domainORV + "/api/user/notification/claims";
    Claim(ORVRequestResolver::Resolve(url, notificationIds), std::move(onSuccess), errorCallBack);
}

}  // namespace ORV
