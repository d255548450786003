/*
 * Builds the card's node tree and switches it from the count-down to its end state. Build runs
 * once from OnCreated and fills in the dial, the status text and both buttons, which ShowCountDown
 * and ShowEnd then use, so it has to come first. The animations ask for real time because AdCard
 * holds the time scale at 0 while the card is open.
 */
#include "game/ads/AdsBreakController.h"
#include "game/ads/card/AdCard.h"
#include "game/widgets/Widgets.h"

namespace game {
namespace {

struct Poster {
    const char* name;  ///< Of its sprite and its texts.
    float height;
    float bob;   ///< In pixels.
    float roll;  ///< In degrees.
};
constexpr Poster kPosters[] = {{"ferry", -130, 10, 2.5f}, {"lighthouse", -70, 0, 0}, {"balloon", 60, 22, 2}};

constexpr float kAttractionX = -450;
constexpr float kSwingSeconds = 3.6f;
constexpr float kTurnSeconds = 90;
constexpr float kFadeSeconds = 0.2f;

Node& AddPiece(Node& screen, const char* name, Vec2 position) {
    return ui::AddPicture(screen, std::string("ads/card/") + name).GetNode().SetPosition(position);
}

// Position follows a sine and roll a cosine, a quarter turn apart: at t = 0 the node is at rest
// with full roll, at t = 0.25 it is at rest + reach with none. Both end a cycle where they began,
// so the loop has no jump. The rest position is read here, so the node must be placed before the
// call.
void Swing(Node& node, Vec2 reach, float roll = 0, float seconds = kSwingSeconds) {
    Animate(node).RealTime().Loop().Run(seconds, Ease::Linear, [&node, reach, roll, rest = node.Position()](float t) {
        node.SetPosition(rest + reach * std::sin(2 * kPi * t)).SetRotation(roll * std::cos(2 * kPi * t));
    });
}

void AddScenery(Node& screen, const Poster& poster) {
    AddPiece(screen, "sky-back", {});
    Node& rays = AddPiece(screen, "rays", {kAttractionX, 20});
    Animate(rays).RealTime().Loop().Value(0.f, -360, kTurnSeconds, Ease::Linear,
                                          [&rays](float angle) { rays.SetRotation(angle); });
    Swing(AddPiece(screen, "cloud", {-860, 290}), {40, 0}, 0, 14);
    Swing(AddPiece(screen, "cloud", {40, 400}).SetScale(0.7f), {-30, 0}, 0, 11);
    Swing(AddPiece(screen, "cloud", {930, 200}).SetScale(0.85f), {30, 0}, 0, 16);
    Swing(AddPiece(screen, "gull", {-110, 290}), {24, 12}, 8);
    Swing(AddPiece(screen, "gull", {-770, 130}).SetScale(0.7f), {-18, 10}, -8, 3);
    AddPiece(screen, "coast", {0, -170});
    Swing(AddPiece(screen, "wave-back", {0, -262}), {-50, 4});
    // Added between the two waves, so that the attraction stands in the water rather than before
    // or behind all of it.
    Swing(AddPiece(screen, poster.name, {kAttractionX, poster.height}), {0, poster.bob}, poster.roll);
    Swing(AddPiece(screen, "wave-front", {0, -320}), {60, 5});
}

// The sign starts at scale 0 and so cannot be seen at first; Build hands it to AdsBreakController.
Node& AddSign(Node& screen, const Poster& poster) {
    Node& sign = ui::AddBox(screen, {780, 430}, "Sign").SetPosition(Vec2{460, 130}).SetRotation(-2).SetScale(0);
    ui::AddBackground(sign, "ads/card/sign");
    Node& lines = ui::AddColumn(sign, 14);
    const std::string key = std::string("ad.") + poster.name;
    ui::AddLabel(lines, Loc(key + ".title"), ui::Plain(76), {680, 180});
    ui::AddLabel(lines, Loc(key + ".line"), ui::Plain(42), {660, 130});
    return sign;
}

void AddAdTag(Node& screen) {
    Node& tag = screen.AddChild("Tag").Dock(anchor::kTopLeft, {40, -48});
    tag.Add<Row>(LayoutOptions{.padding = {34, 16, 34, 16}});
    ui::AddBackground(tag, "ads/card/tag");
    ui::AddLabel(tag, Loc("ad.label"), ui::Plain(34, {}));
}

}  // namespace

void AdCard::Build() {
    Node& screen = AddAdScreen(GetNode()).SetAlpha(0);
    Animate(screen).RealTime().FadeTo(screen, 1, kFadeSeconds);
    // The poster number keeps growing with each card shown, so the remainder brings it back into
    // the table: with three posters, number 4 gives index 1, the lighthouse.
    const Poster& shown = kPosters[static_cast<size_t>(poster) % std::size(kPosters)];
    AddScenery(screen, shown);
    screen.Add<AdsBreakController>(std::vector<Ref<Node>>{AddSign(screen, shown)});
    AddAdTag(screen);

    Node& bar = ui::AddRow(screen, 22, {1000, 130}).SetPosition(Vec2{0, -440});
    dial = AdDial(bar);
    status = ui::AddLabel(bar, Loc(isRewarded ? "ad.watch" : "ad.break"), ui::Outlined(52));
    continueButton =
        ui::AddButton(bar, "AdContinue", Loc("ad.continue"), [this] { Close(); }).GetNode().SetActive(false);
    // Only a rewarded card can be closed during the count-down; for an interstitial the button
    // appears in ShowEnd.
    closeButton = AddAdCloseButton(screen, [this] { Close(); }).SetActive(isRewarded);
}

void AdCard::ShowCountDown() {
    dial.Show(Duration() - elapsed, Duration());
}

void AdCard::ShowEnd() {
    dial.node->SetActive(false);
    // The text now speaks of a reward, so an interstitial hides it.
    status->SetText(Loc("ad.reward_earned")).GetNode().SetActive(isRewarded);
    closeButton->SetActive(true);
    continueButton->SetActive(true).SetScale(0.5f);
    Animate(this).RealTime().ScaleTo(continueButton, 1.f, kFadeSeconds, Ease::BackOut);
}

}  // namespace game
