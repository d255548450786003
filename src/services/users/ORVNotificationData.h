#pragma once

#include <optional>
#include <vector>

#include "services/core/Callbacks.h"

namespace ORV {

/// The receipt for a claim. The back end puts nothing into it yet.
struct NotificationDataItem {
    void Fields(auto&) {}
};

/// Claims the data that the back end attached to notifications.
class ORVNotificationData {
public:
    static void ClaimNotificationData(const std::string& notificationId,
                                      std::function<void(const std::optional<NotificationDataItem>&)> onSuccess,
                                      const ErrorCallback& errorCallBack);
    static void ClaimNotificationDatas(const std::vector<std::string>& notificationIds,
                                       std::function<void(const std::vector<NotificationDataItem>&)> onSuccess,
                                       const ErrorCallback& errorCallBack);
};

}  // namespace ORV
