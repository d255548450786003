#pragma once

#include "engine/input/TapArea.h"
#include "engine/render/Image.h"
#include "game/kitchen/KitchenData.h"
#include "game/kitchen/PartTapArea.h"

namespace game {

class Kitchen;

/// A point of the worktop with its depth: what stands lower on the screen is nearer.
Vec3 OnWorktop(Vec2 point);

/// The tap area of a thing of this size in the world, in canvas pixels: never narrower than the least tap size.
Vec2 TapSize(Vec2 worldSize);

/// Adds a child that shows `sprite`, which may be null.
Image& AddPicture(Node& parent, const char* name, const Sprite* sprite);

/// One thing on the worktop: a machine, a plate, a holder or the bin. It has its entry in the kitchen file, a tap area,
/// and the two ways of answering a tap that all stations share.
class Station : public Component {
public:
    explicit Station(const StationData& data) : data(data) {}

    /// The tap.
    virtual void OnSelect() {}
    bool IsInPlay() const { return GetNode().IsActiveInHierarchy(); }
    /// Switches the tap area, where there is one, with the parts that it reaches over.
    void SetTappable(bool tappable);

    const StationData& data;
    /// For a holder: its ingredient is in play. Other stations are not out at all while they are locked.
    bool isIngredientUnlocked = true;

protected:
    void OnCreated() override;
    Kitchen& GetKitchen() const;

    /// Shows the stock of a holder, unless its ingredient is still locked.
    void ShowStock();
    /// Swells for a moment.
    void Swell(float factor = 1.05f);
    /// Jumps, with a buzz, to show the player what is missing.
    void Hop();
    /// Stars that fly apart, when a booster has done something here.
    void Sparkle() const;

    Ref<TapArea> tapArea;
    /// Lets the pictures under `part`, where they show beyond the tap area, take the station's taps too: food is
    /// tapped where it is seen. Nothing happens for a station that has no tap area.
    void ExtendTapArea(Node& part);

private:
    std::vector<Ref<PartTapArea>> tapParts;
    bool isTappable = true;
    Vec3 originPosition;
};

}  // namespace game
