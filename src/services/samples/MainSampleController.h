#pragma once

#include "services/records/ConfigResponse.h"
#include "services/samples/SamplePage.h"

namespace ORV::samples {

/// The first sample: configuration, update check and login in that order, and the way to the other samples.
class MainSampleController : public Sample {
private:
    void OnCreated() override;
    void OnStarted() override;

    void OnConfig(const ConfigResponse& config);
    void OnUpdateChecked(const std::string& message);
    void OnLoggedIn();

    Ref<Text> txtLoginStatus;
    Ref<Text> txtUpdateMessage;
    Ref<Text> txtIAPRevenue;
};

}  // namespace ORV::samples
