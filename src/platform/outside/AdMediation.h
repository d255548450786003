#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

enum class AdFormat { Interstitial, Rewarded };

/// What the mediation service knows about one ad.
struct AdInfo {
    std::string adUnitId;
    std::string networkName;
    std::string adFormat;
    std::string placement;
    double revenue = 0;
};

struct AdEvent {
    enum class Kind { Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, ReceivedReward, RevenuePaid, Hidden };

    Kind kind;
    AdFormat format;
    AdInfo info;
    /// Set for the two failures.
    std::string error;
};

/// Full-screen ads: load one for a unit, show it once it is ready, and hear what became of it. Events arrive on a
/// later frame than the call that caused them.
class AdMediation {
public:
    using Listener = std::function<void(const AdEvent&)>;
    /// Keeps a listener subscribed for as long as it is held.
    using Subscription = std::shared_ptr<const Listener>;

    virtual ~AdMediation() = default;

    virtual void Initialize(std::function<void()> done) = 0;
    virtual std::string Version() const = 0;
    [[nodiscard]] virtual Subscription Subscribe(Listener listener) = 0;

    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
    virtual void Show(AdFormat format, const std::string& adUnitId) = 0;
};

}  // namespace platform
