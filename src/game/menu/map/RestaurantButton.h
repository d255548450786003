#pragma once

#include <string>

#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "game/Prelude.h"

namespace game {

/// The sprite of a restaurant's building, which stands on its origin.
std::string BuildingSprite(int chapter);
/// The restaurant's name in the current language, or as its record has it.
std::string RestaurantName(int chapter);

/// Above the map's own layer, so that no building, truck or bird hides the names and signs on the map, even where a
/// name plate slides in from an edge beneath its neighbour.
inline constexpr int kMapNamesLayer = 2;
/// What is not open to the player yet is drawn in this.
inline constexpr Color kLockedTint = Color::Hex(0xc4c4d4);

/// A restaurant on the map: its building over a name plate, greyed and under a key banner while it is locked.
class RestaurantButton final : public Component {
public:
    const int resIndex;

    /// `foot` is the middle of the building's base.
    static RestaurantButton& AddTo(Node& map, int resIndex, Vec2 foot);

    explicit RestaurantButton(int resIndex) : resIndex(resIndex) {}

    void ShowKeyBanner();
    void SetUpMaterial(Color color) { building->SetTint(color); }
    /// In the world: what of its name plate, key banner and play button shows.
    Rect Plates() const;
    /// In the world: what the building, its name plate and its play button cover, which may reach past the button.
    Rect Outline() const;
    /// In the map's space: the lower edge of the name plate.
    float PlateFoot() const;
    /// In the world: the middle of the building, which a hand points at without hiding the name.
    Vec2 BuildingCentre() const { return BuildingRect().Centre(); }

private:
    void LateUpdate() override;
    Rect BuildingRect() const;

    Ref<Image> building;
    Ref<Node> namePlate;
    Ref<Node> keyBannerObject;
    Ref<Text> keyText;
    /// Marks the restaurant that the player is working on.
    Ref<Node> highlight;
    Ref<Node> playButton;
};

}  // namespace game
