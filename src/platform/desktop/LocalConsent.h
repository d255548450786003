#pragma once

#include "platform/desktop/Completions.h"
#include "platform/outside/Consent.h"

namespace platform {

/// The built-in ad card shares no data with anyone, so no form is ever required.
class LocalConsent final : public Consent {
public:
    explicit LocalConsent(Completions& completions) : completions(completions) {}

    void Update(const Request&, Done done) override {
        completions.Post([this, done] {
            isUpdated = true;
            done(std::nullopt);
        });
    }
    void ShowFormIfRequired(Done done) override {
        completions.Post([done] { done(std::nullopt); });
    }
    bool CanRequestAds() const override { return isUpdated; }

private:
    Completions& completions;
    bool isUpdated = false;
};

}  // namespace platform
