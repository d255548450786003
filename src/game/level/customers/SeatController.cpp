#include "game/level/customers/SeatController.h"

namespace game {
namespace {

/// The board grows out of the tip of its tail, by the customer's cheek. The rest is measured from there.
constexpr Vec3 kTailTip{-0.92f, 1.98f, -5};
constexpr Vec2 kTail{-0.25f, 0};
constexpr float kPaperX = -1.12f;
constexpr float kPaperY = -0.04f;
constexpr float kSlotX = -1.26f;
constexpr float kBarX = -0.46f;
constexpr Vec3 kHeart{0.8f, 3.3f, -7};
constexpr float kSlotStep = 0.53f;

constexpr float kPaperWidth = 186;
constexpr float kPaperMargin = 40;
constexpr float kBarWidth = 22;
constexpr float kBarMargin = 46;
constexpr float kLowShare = 0.2f;

float BoardHeight(int dishes) {
    return static_cast<float>(dishes) * 2 * kSlotStep * kPixelsPerUnit + kPaperMargin;
}

Node& AddSprite(Node& parent, const char* name, std::string_view sprite, Vec2 position) {
    return parent.AddChild(name).SetPosition(position).Add<Image>(sprite).GetNode();
}

}  // namespace

void SeatController::OnCreated() {
    orderBoard = GetNode().AddChild(kBoardName, false).SetPosition(kTailTip);
    paper = AddSprite(*orderBoard, kPaperName, "level/play/board", {kPaperX, kPaperY});
    AddSprite(*orderBoard, "Tail", "level/play/board_tail", kTail);
    track = AddSprite(*orderBoard, "Track", "level/play/wait_track", {kBarX, 0});
    frontBar = track->AddChild("WaitBar").SetPivot(anchor::kBottom).Add<Image>();
    tickIcon = AddSprite(*orderBoard, "Tick", "level/play/tick", {kSlotX, 0});
    for (size_t i = 0; i < productsPos.size(); ++i) {
        const float y = (2 - static_cast<float>(i)) * kSlotStep;
        productsPos[i] = orderBoard->AddChild("Slot").SetPosition(Vec3{kSlotX, y, -1});
    }
    fullBar = GetSprite("level/play/wait_full");
    halfBar = GetSprite("level/play/wait_half");
    lowBar = GetSprite("level/play/wait_low");

    heartIcon = AddSprite(GetNode(), "Heart", "level/play/heart", {}).SetPosition(kHeart).SetActive(false);
    Animate(heartIcon).ScaleTo(heartIcon, 1.18f, 0.15f).ScaleTo(heartIcon, 1, 0.3f).Wait(0.45f).Loop();
}

void SeatController::ShowBoard(int dishes) {
    KillTweens(this);
    fill = 1;
    SetBoardHeight(BoardHeight(dishes));
    tickIcon->SetActive(false);
    orderBoard->SetActive(true).SetScale(1);
    // The tween first runs after the dishes have been placed, so they find the board at its full size. It runs on real
    // time: a hint that freezes the game as the order comes in points at where the dishes are, on the whole board.
    Animate(this, "board").RealTime().Run(0.22f, Ease::BackOut, [this](float t) {
        orderBoard->SetScale(Lerp(0.4f, 1.f, t));
    });
}

void SeatController::FitBoard(int dishes) {
    Animate(this, "fit")
        .Value(paper->Size().y, BoardHeight(std::max(dishes, 1)), 0.2f, Ease::QuadInOut,
               [this](float height) { SetBoardHeight(height); });
}

void SeatController::CloseBoard() {
    heartIcon->SetActive(false);
    Animate(this, "board").ScaleTo(orderBoard, 0.1f, 0.2f, Ease::BackIn).Call([this] { orderBoard->SetActive(false); });
}

void SeatController::ShowTick() {
    tickIcon->SetActive(true).SetScale(0);
    Animate(this, "tick").ScaleTo(tickIcon, 1, 0.25f, Ease::BackOut);
}

void SeatController::SetBoardHeight(float pixels) {
    paper->SetSize({kPaperWidth, pixels});
    track->SetSize({kBarWidth, pixels - kBarMargin});
    frontBar->GetNode().SetPosition(Vec2{0, -track->Size().y / 2 / kPixelsPerUnit});
    UpdateWaitBar(fill);
}

void SeatController::UpdateWaitBar(float fillAmount) {
    constexpr float kBlinksPerSecond = 2.5f;
    fill = Clamp01(fillAmount);
    frontBar->SetSprite(fill > 0.5f ? fullBar : fill > kLowShare ? halfBar : lowBar);
    frontBar->GetNode().SetSize({kBarWidth, Lerp(kBarWidth, track->Size().y, fill)});
    // The bar blinks while the customer is about to leave.
    const float beat = std::abs(std::sin(Radians(180) * kBlinksPerSecond * static_cast<float>(Time::Now())));
    track->Get<Image>()->SetTint(fill > kLowShare ? Color{} : Lerp(Color{}, Color::Hex(0xff6a5c), beat));
}

Rect SeatController::Bounds() const {
    const Vec2 waist = GetNode().WorldPosition().XY();
    return {waist + Vec2{-3, 0.1f}, waist + Vec2{1.2f, 3.4f}};
}

Node& SeatController::GetProductPos(int index, int total) const {
    return *productsPos.at(3 - total + 2 * index);
}

}  // namespace game
