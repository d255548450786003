#include "game/analytics/ORVController.h"

// TODO(unbuilt): neutral bodies.
namespace game {

void ORVController::SetProperty(const std::string&, const std::string&) {}
void ORVController::SetUserProperty() {}
void ORVController::LogScene(const std::string&) {}
void ORVController::LogUserType(const std::string&) {}
void ORVController::LevelLog(int, int, LevelTrackingStatus, int) {}
int ORVController::LevelCountChange(int, int) {
    return {};
}
void ORVController::TaskQuestStartLog(int, const std::string&, int, int, const std::string&) {}
void ORVController::TaskQuestDoneLog(int, const std::string&, int, int, const std::string&) {}
void ORVController::LogResourceEarn(int, const std::string&, const std::string&, int) {}
void ORVController::LogResourceSpend(int, const std::string&, const std::string&, int) {}
void ORVController::AdsLogReward(int, const std::string&, const std::string&) {}
void ORVController::AdsLogInterstitial(int, const std::string&, const std::string&) {}
void ORVController::FunnelLog(const std::string&, int, const std::string&, const std::string&, const std::string&) {}
void ORVController::FunnelLogStart(const std::string&, int, const std::string&, const std::string&, const std::string&,
                                   const std::string&) {}
void ORVController::AdjustLog_Level(Milestone) {}

}  // namespace game
