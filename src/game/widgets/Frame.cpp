/*
 * Builds framed panels and the dialogs based on them. A frame is a column that lays out one
 * content node, while the ribbon, close button and footer are pinned to its edges outside that
 * layout. Padding therefore has to make room for them, and is worked out again when a footer first
 * appears.
 */
#include "game/widgets/Frame.h"

#include "game/widgets/controls/EvenLabels.h"
#include "game/widgets/effects/Effects.h"

namespace game::ui {
namespace {

constexpr Insets kPadding{64, 60, 64, 68};
constexpr float kPaddingUnderRibbon = 108;
constexpr float kPaddingOverFooter = 112;
/// What the canvas leaves for a frame once the ribbon and the footer stick out.
constexpr float kTallest = 960;
constexpr float kWidestRibbon = 1040;

}  // namespace

Node& Frame::Footer() {
    if (!footer) {
        footer = Pin(EvenLabelSizes(AddRow(GetNode(), 28)).SetName("Footer"), anchor::kBottom, {0, 32});
        ApplyPadding();
    }
    return *footer;
}

void Frame::LateUpdate() {
    // The layout is refreshed first so that the height measured is the current one. A frame 1200
    // high gets 960 / 1200 = 0.8; one of 960 or less keeps scale 1.
    GetNode().Get<Column>()->Refresh();
    const float scale = kTallest / std::max(GetNode().Size().y, kTallest);
    if (std::exchange(fittedScale, scale) != scale) GetNode().SetScale(scale);
}

void Frame::ApplyPadding() {
    Insets padding = kPadding;
    if (title) padding.top = kPaddingUnderRibbon;
    if (footer) padding.bottom = kPaddingOverFooter;
    GetNode().Get<Column>()->SetOptions({.padding = padding});
    // With a ribbon and a footer, a fixed height of 700 leaves the content 700 - 108 - 112 = 480.
    if (fixedHeight > 0) content->SetSize({content->Size().x, fixedHeight - padding.Total().y});
}

Frame& AddFrame(Node& parent, const FrameOptions& options) {
    Node& node = AddColumn(parent, 0, options.size).SetName("Frame");
    node.Add<Image>(options.sprite);
    // A tap on the frame is not a tap beside it.
    node.Add<TapArea>();
    Frame& frame = node.Add<Frame>();
    frame.fixedHeight = options.size.y;
    frame.content = AddColumn(node, options.spacing, {options.size.x - kPadding.Total().x, 0}).SetName("Content");
    if (!options.title.IsEmpty()) {
        // The ribbon's tails reach round the frame, unless the close button needs the corner.
        const float width = options.size.x + (options.onClose ? -130.f : 110.f);
        // A frame 900 wide gets a ribbon of 1010, or 770 beside a close button.
        const Labelled ribbon = AddRibbon(node, options.title, std::min(width, kWidestRibbon), options.ribbon);
        Pin(ribbon.node, anchor::kTop, {0, -22});
        frame.title = ribbon.text;
    }
    if (options.onClose) {
        Pin(AddCloseButton(node, options.onClose).GetNode(), anchor::kTopRight, {-22, -26});
    }
    // This reads the title and sizes the content, so both must be set by now.
    frame.ApplyPadding();
    return frame;
}

Dialog AddDialog(Node& parent, const DialogOptions& options) {
    Frame& frame = AddFrame(
        parent, {.title = options.title, .size = {900, 0}, .onClose = options.onClose, .ribbon = options.ribbon});
    if (!options.icon.empty()) AddShowcase(frame.Content(), options.icon);
    Text& message = AddLabel(frame.Content(), options.message, Plain(44));
    message.GetNode().SetName("Message");
    // Footer() makes the footer when first called, so a dialog without callbacks for these buttons
    // gets none.
    if (options.onNo) AddButton(frame.Footer(), "No", Loc("common.no"), options.onNo, {.hue = Hue::Red});
    if (options.onYes) AddButton(frame.Footer(), "Yes", Loc("common.yes"), options.onYes);
    if (options.onOk) AddButton(frame.Footer(), "OK", Loc("common.ok"), options.onOk);
    return {frame, message};
}

}  // namespace game::ui
