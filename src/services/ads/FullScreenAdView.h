#pragma once

#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/text/Text.h"
#include "services/ads/AdRecords.h"
#include "services/core/Callbacks.h"

namespace ORV {

/// A house ad over the whole screen. It outlasts scenes, counts down in real time, and only then offers its close
/// button. The two kinds supply the media, and what else happens when the count-down ends.
class FullScreenAdView : public engine::Component {
public:
    /// Reports the click and opens the ad's link. The view stays.
    void OnClickAds();
    void OnClickClose();

protected:
    FullScreenAdView(ORVAdsData adsData, int waitTime, Action onClose)
        : adsData(std::move(adsData)), waitTime(waitTime), onClose(std::move(onClose)) {}

    /// The canvas that a new view goes on.
    static engine::Node& AddCanvas(std::string name);

    virtual void ShowMedia(engine::Node& picture) = 0;
    virtual void OnCountDownEnded() {}

    const ORVAdsData adsData;
    engine::Ref<engine::Node> installBtn;

private:
    void OnCreated() override;
    void OnStarted() override;
    engine::Routine CountDown();

    int waitTime;
    Action onClose;
    engine::Ref<engine::Node> media;
    engine::Ref<engine::Node> closeBtn;
    engine::Ref<engine::Node> countDown;
    engine::Ref<engine::Image> countDownCircle;
    engine::Ref<engine::Text> countDownText;
};

}  // namespace ORV
