#pragma once

#include <array>

#include "engine/render/Image.h"
#include "game/Prelude.h"

namespace game {

/// A place at the counter and the order board beside it, with the dishes' slots and the bar of patience. The node
/// stands where the customer's waist will be.
class SeatController : public Component {
public:
    /// The names of the order's board and of its paper, the bubble that the dishes stand on.
    static constexpr const char* kBoardName = "OrderBoard";
    static constexpr const char* kPaperName = "Paper";

    /// Pops the board up, sized for the order.
    void ShowBoard(int dishes);
    /// Shrinks the board around the dishes that are left.
    void FitBoard(int dishes);
    void CloseBoard();
    void ShowTick();
    void UpdateWaitBar(float fillAmount);
    /// The slot of dish `index` out of `total`. Throws for more than three dishes.
    Node& GetProductPos(int index, int total) const;
    /// The customer and the board together, in the world.
    Rect Bounds() const;
    Node& TopSlot() const { return *productsPos.front(); }

    Ref<Node> heartIcon;

protected:
    void OnCreated() override;

private:
    void SetBoardHeight(float pixels);

    std::array<Ref<Node>, 5> productsPos;
    Ref<Node> orderBoard;
    Ref<Node> paper;
    Ref<Node> track;
    Ref<Node> tickIcon;
    Ref<Image> frontBar;
    const Sprite* fullBar = nullptr;
    const Sprite* halfBar = nullptr;
    const Sprite* lowBar = nullptr;
    float fill = 1;
};

}  // namespace game
