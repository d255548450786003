#pragma once

#include <string>
#include <vector>

#include "game/Prelude.h"

namespace game {

/// A point of a zone's map, in canvas pixels from its centre.
struct MapPlace {
    float x = 0;
    float y = 0;

    Vec2 Position() const { return {x, y}; }

    void Fields(auto& field) {
        field("x", x);
        field("y", y);
    }
};

/// One piece of a map's scenery.
struct MapProp : MapPlace {
    std::string sprite;  ///< Under "menu/".
    float scale = 1;
    bool flip = false;
    /// With a size, the sprite is stretched over it.
    float width = 0;
    float height = 0;
    /// With a distance, there is a copy that far off on either side.
    float repeat = 0;
    std::string motion;  ///< "sway", "bob", "float", "spin", "shimmer", "cloud", "sail" or "glide".
    float speed = 1;
    std::string season;  ///< "winter" shows only around Christmas, and "summer" only outside it.

    void Fields(auto& field) {
        MapPlace::Fields(field);
        field("sprite", sprite);
        field("scale", scale);
        field("flip", flip);
        field("width", width);
        field("height", height);
        field("repeat", repeat);
        field("motion", motion);
        field("speed", speed);
        field("season", season);
    }
};

struct MapRestaurant : MapPlace {
    int id = 0;

    void Fields(auto& field) {
        MapPlace::Fields(field);
        field("id", id);
    }
};

/// What stands where on a zone's map: assets/data/Maps/<name>.json. Lists are drawn in order.
struct MapPlan {
    std::vector<MapProp> scenery;
    std::vector<MapRestaurant> restaurants;
    MapPlace truck;
    MapPlace ferry;
    MapPlace airplane;
    std::vector<MapProp> overhead;

    static MapPlan Load(const std::string& name);

    void Fields(auto& field) {
        field("scenery", scenery);
        field("restaurants", restaurants);
        field("truck", truck);
        field("ferry", ferry);
        field("airplane", airplane);
        field("overhead", overhead);
    }
};

/// Draws the props that are in season, and sets them moving.
void AddProps(Node& parent, const std::vector<MapProp>& props);

}  // namespace game
