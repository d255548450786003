#pragma once

#include <vector>

#include "game/kitchen/Station.h"

namespace game {

/// Arranges the units of one station to match the player's upgrades, once, before any of them is created.
class StationLayout : public Component {
public:
    explicit StationLayout(const StationData& data) : data(data) {}

protected:
    // Plates are put in place and shown before the machines that fill them.
    enum Order { kPlacePlates = -3, kShowPlates, kShowMachines };

    int StartOrder() const override { return kShowMachines; }
    /// The units of this station, or of another.
    std::vector<Ref<Station>> Units() const { return Units(data.name); }
    std::vector<Ref<Station>> Units(std::string_view station) const;
    static void ShowFirst(const std::vector<Ref<Station>>& units, int count);
    /// Shows a unit that the player does not have yet: greyed, under a padlock.
    void AddLock(size_t unit) const;
    /// Adds the node that the units stand on, behind them.
    Node& AddBase(const char* name) const;

    const StationData& data;
};

}  // namespace game
