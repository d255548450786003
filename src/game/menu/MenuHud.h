#pragma once

#include "engine/ui/ScrollView.h"
#include "game/menu/HudCounter.h"
#include "game/menu/map/RestaurantCollection.h"
#include "game/settings/SandwichPanelController.h"

namespace game {

/// What lies over the map: the player's level and purse along the top, and docks along the other edges in which
/// features put their buttons. A dock is a row or a column, so a hidden button takes no room.
class MenuHud final : public Component {
public:
    /// A column down the left edge, for the live events. It scrolls when it is too full.
    Ref<ScrollView> eventDock;
    /// The same down the right edge, for packs and other offers.
    Ref<ScrollView> offerDock;
    /// A row from the bottom left corner, for places to go: zones, quests and the event restaurants.
    Ref<Node> placesDock;
    /// A row that ends with the shop in the bottom right corner, for the piggy bank and free rubies.
    Ref<Node> shopDock;

    // Where rewards fly to. The events set their own.
    Ref<Node> shopIcon;
    Ref<Node> evPassIcon;
    Ref<Node> christmasNightIcon;
    Ref<Node> collectHeartIcon;

    Ref<HudCounter> gold;
    Ref<HudCounter> ruby;
    Ref<HudCounter> experience;

    /// The map beneath, whose name and key plates the docks keep clear of.
    Ref<RestaurantCollection> map;
    /// The side menu in the top right corner, whose drawer the offers' dock makes way for.
    Ref<SandwichPanelController> sideMenu;

    static MenuHud& AddTo(Node& scene);

private:
    void AddPlayer(Node& row);
    void AddPurse(Node& row);
    void AddDocks();
    void Update() override;
    /// What a dock may take of the screen's height below the top bar, so that it covers no name or key plate.
    float RoomAbovePlates(const ScrollView& dock, float room) const;
    /// Moves what a dock was given towards what it wants, a little each frame.
    static float GlideTo(float shown, float wanted);
    /// How far the offers' dock moves in from the edge to leave the open drawer clear, on the canvas.
    float DrawerRoom() const;
    /// Moves the offers' dock aside while the drawer is open, as fast as the drawer comes down, and back after.
    void MakeWayForDrawer();

    /// What each dock was given at the last frame.
    float eventRoom = 0;
    float offerRoom = 0;
    /// How far the offers' dock stands in from the edge.
    float offerShift = 0;
};

}  // namespace game
