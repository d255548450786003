#pragma once

#include <optional>
#include <vector>

#include "engine/ui/ScrollView.h"
#include "game/menu/map/RestaurantButton.h"

namespace game {

/// The map of one zone: a stretch of coast that scrolls sideways, with the zone's restaurants, the ferry to the next
/// zone and a place for the ice-cream truck.
///
/// A map position is how far right the map is pushed: 1070 shows its left end, and less shows more of its right.
class RestaurantCollection final : public Component {
public:
    static RestaurantCollection& AddTo(Node& scene, int zone);
    /// The position that lies so many steps along the coast.
    static float SteppedPosition(int steps) { return 925 - static_cast<float>(steps) * 100; }

    explicit RestaurantCollection(int zone) : zone(zone) {}

    /// Brings the tints and banners up to date with the player's keys.
    void InitiateResBtns();
    /// Null for a restaurant of another zone, except that the ferry stands for restaurant 7.
    Node* GetRestaurantById(int resIndex) const;
    Node& TruckPlace() const { return *truckPlace; }
    void SetMapPosition(float x);
    /// In the world: the top of the highest plate of a building that reaches in between `left` and `right`.
    std::optional<float> HighestPlate(float left, float right) const;
    /// Plays where the restaurant stands, and leaves the map where it is. Does nothing for a restaurant that is not on
    /// this map.
    void CelebrateOpening(int resIndex);
    void ShowSwitchZoneTutorial();

private:
    void Build();
    void AddFerry(Vec2 place);
    void Update() override { FitScreen(); }
    void FitScreen();
    void OnScrollValueChange(float value);
    void PlayZoneIntroduction() const;

    int zone;
    Ref<ScrollView> resBackground;
    Ref<Node> map;
    Ref<Node> truckPlace;
    Ref<Node> switchZoneBtn;
    Ref<Image> ferry;
    std::vector<Ref<RestaurantButton>> restaurantButtons;
    Vec2 fittedSize;
};

}  // namespace game
