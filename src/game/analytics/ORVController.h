#pragma once

#include <string>

#include "game/frame/Singleton.h"
#include "services/analytics/AnalyticsKinds.h"

namespace ORV {
struct ConfigResponse;
struct Parameter;
}  // namespace ORV

namespace game {

using ORV::LevelTrackingStatus;

/// The moments reported to the attribution service. Each has an event token in the settings.
enum class Milestone {
    FirstLevel,
    StartLevel1_7,
    StartLevel1_10,
    StartLevel2_7,
    CompleteRestaurant2,
    CompleteRestaurant6,
    RubyPack7,
    PiggyBank,
    Rewarded5,
    Rewarded10,
    Interstitial5,
    Interstitial10,
};

/// The game's bridge to the services client and the attribution service. When it starts it configures the client and
/// logs in. It adds the player's paying type to every
/// log. The operations are static. `targetLevel` is the highest passed level.
class ORVController final : public Singleton<ORVController> {
public:
    /// Sets a user property of the analytics service.
    static void SetProperty(const std::string& name, const std::string& value);
    /// Reports the retention properties, once a day.
    static void SetUserProperty();
    static void LogScene(const std::string& sceneName);
    static void LogUserType(const std::string& userType);

    static void LevelLog(int chapter, int id, LevelTrackingStatus status, int duration);
    /// The number of a level counted over all chapters; 0 in the event restaurants.
    static int LevelCountChange(int chapter, int id);

    static void TaskQuestStartLog(int targetLevel, const std::string& taskName, int taskPriority = 0, int duration = 0,
                                  const std::string& group = {});
    static void TaskQuestCandoneLog(int targetLevel, const std::string& taskName, int taskPriority = 0,
                                    int duration = 0, const std::string& group = {});
    static void TaskQuestDoneLog(int targetLevel, const std::string& taskName, int taskPriority = 0, int duration = 0,
                                 const std::string& group = {});

    static void LogResourceEarn(int targetLevel, const std::string& currency, const std::string& sourceDetail,
                                int amount);
    static void LogResourceSpend(int targetLevel, const std::string& currency, const std::string& sourceDetail,
                                 int amount);

    static void AdsLogReward(int targetLevel, const std::string& adWhere, const std::string& group = {});
    static void AdsLogInterstitial(int targetLevel, const std::string& adWhere, const std::string& group = {});
    static void AdImpressionLog(int targetLevel, const std::string& adPlatform, const std::string& adSource,
                                const std::string& adType, double value, const std::string& group = {});

    static void FunnelLog(const std::string& funnelName, int priority, const std::string& actionName,
                          const std::string& group = {}, const std::string& subGroup = {});
    /// A funnel step from before the player's paying type is known.
    static void FunnelLogStart(const std::string& funnelName, int priority, const std::string& userType,
                               const std::string& actionName, const std::string& group = {},
                               const std::string& subGroup = {});

    static void LogCustomEvent(const std::string& eventName, const std::vector<ORV::Parameter>& parameters);
    /// Writes the server's time to the log.
    static void LogTime();

    /// Tracks the attribution event whose token the settings give for the milestone.
    static void AdjustLog_Level(Milestone milestone);

private:
    void OnStarted() override;
    void StartClient(const ORV::ConfigResponse& config);
};

}  // namespace game
