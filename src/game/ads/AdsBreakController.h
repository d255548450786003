#pragma once

#include "game/Prelude.h"

namespace game {

/// Scales the pieces of an ad break in when it starts.
class AdsBreakController : public Component {
public:
    explicit AdsBreakController(std::vector<Ref<Node>> items) : goItems(std::move(items)) {}

    void SetupItems() {
        // On real time, since the game stands still behind an ad.
        for (const Ref<Node>& item : goItems) Animate(item).RealTime().ScaleTo(item, 1.f, kSeconds, Ease::BackOut);
    }

private:
    static constexpr float kSeconds = 0.5f;

    void OnStarted() override { SetupItems(); }

    std::vector<Ref<Node>> goItems;
};

}  // namespace game
