#pragma once

#include <stdexcept>
#include <string_view>
#include <vector>

#include "game/kitchen/Station.h"

namespace game {

/// The root of a built kitchen. It finds stations by name, whether or not they are in play.
class Kitchen : public Component {
public:
    explicit Kitchen(const KitchenData& data) : data(data) {}

    /// A unit by its node's name: the station's without blanks, numbered from 1 where there are several ("Toaster1",
    /// "Jam"). Throws std::out_of_range when there is no such unit of that type.
    template <class T>
    T& Get(std::string_view nodeName) const {
        for (const Ref<Station>& unit : units) {
            T* match = unit->GetNode().Name() == nodeName ? dynamic_cast<T*>(unit.Get()) : nullptr;
            if (match) return *match;
        }
        throw std::out_of_range("The kitchen has no " + std::string(nodeName) + " of that kind");
    }

    /// The units of a station, by its name in the kitchen file.
    template <class T>
    std::vector<Ref<T>> UnitsOf(std::string_view stationName) const {
        std::vector<Ref<T>> found;
        for (const Ref<Station>& unit : units) {
            T* match = unit->data.name == stationName ? dynamic_cast<T*>(unit.Get()) : nullptr;
            if (match) found.emplace_back(match);
        }
        return found;
    }

    const KitchenData& data;
    std::vector<Ref<Station>> units;
    /// In front of all stations: for clocks and effects.
    Ref<Node> foreground;
};

}  // namespace game
