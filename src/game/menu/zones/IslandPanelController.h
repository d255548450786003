#pragma once

#include <vector>

#include "engine/input/TapArea.h"
#include "game/menu/zones/IslandElement.h"

namespace game {

/// The scene "Zones": a circle of islands that can be dragged round and snaps to one. A tap brings an island to the
/// centre, and a tap on the one there enters its zone.
class IslandPanelController final : public TapArea {
public:
    static void BuildScene(Node& root);

    void SelectCell(int index);

private:
    /// The three zones and one that is still to come.
    static constexpr int kIslands = 4;

    void OnStarted() override;
    void Update() override;
    bool OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;
    void UpdatePosition(float position);
    void ScrollTo(int index);
    void GoBack();
    static int CircularIndex(int i, int size) { return (i % size + size) % size; }

    std::vector<Ref<IslandElement>> pool;
    int selectedIndex = 0;
    float currentPosition = 0;
    bool isQuit = false;
};

}  // namespace game
