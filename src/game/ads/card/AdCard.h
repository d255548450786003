#pragma once

#include "game/ads/card/AdScreen.h"
#include "platform/outside/AdMediation.h"

namespace game {

/// The ad that the desktop shows: a poster for one of the town's attractions, with a short count-down. The game stands
/// still behind it. A rewarded card can be closed early, without the reward; an interstitial must be waited out.
class AdCard : public Component {
public:
    using Closed = std::function<void(bool watchedToEnd)>;

    /// Shows the next poster in turn.
    static void Present(platform::AdFormat format, Closed closed);

    AdCard(bool isRewarded, int poster, Closed closed)
        : isRewarded(isRewarded), poster(poster), closed(std::move(closed)) {}

private:
    void OnCreated() override;
    void LateUpdate() override;
    void Build();
    void ShowCountDown();
    void ShowEnd();
    void Close();

    float Duration() const { return isRewarded ? 5 : 3; }
    bool HasEnded() const { return elapsed >= Duration(); }

    bool isRewarded;
    int poster;
    Closed closed;
    float elapsed = 0;
    std::optional<float> gameTimeScale;

    AdDial dial;
    Ref<Text> status;
    Ref<Node> closeButton;
    Ref<Node> continueButton;
};

}  // namespace game
