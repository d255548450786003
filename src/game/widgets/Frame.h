#pragma once

#include "game/widgets/controls/PushButton.h"

namespace game::ui {

struct FrameOptions {
    /// Without a title there is no ribbon.
    Words title;
    /// A height of 0 follows the content. The content is 128 narrower than the frame.
    Vec2 size{860, 0};
    /// Without this there is no close button. The button's node is called "Close".
    Action onClose;
    Hue ribbon = Hue::Red;
    /// Between the children of the content.
    float spacing = 24;
    /// Also "ui/panel_teal", "ui/panel_red" and "ui/panel_violet".
    std::string sprite = "ui/panel";
};

/// The wooden frame of a panel, with its title ribbon, its close button and a row of buttons on its lower edge. A
/// frame that has grown too tall for the canvas scales itself down.
class Frame : public Component {
public:
    /// A column.
    Node& Content() const { return *content; }
    /// The row for the panel's main buttons. The frame makes room for it at the first call.
    Node& Footer();
    /// Throws for a frame that has none.
    Text& Title() const { return *title; }

private:
    friend Frame& AddFrame(Node& parent, const FrameOptions& options);

    void LateUpdate() override;
    void ApplyPadding();

    Ref<Node> content;
    Ref<Node> footer;
    Ref<Text> title;
    float fixedHeight = 0;
    float fittedScale = 1;
};

Frame& AddFrame(Node& parent, const FrameOptions& options);

struct DialogOptions {
    Words title;
    /// A sprite shown on a glow above the message.
    std::string icon;
    Words message;
    /// Each of these that is set gets its button: "Close", a red "No", a green "Yes" and a green "OK".
    Action onClose;
    Action onNo;
    Action onYes;
    Action onOk;
    Hue ribbon = Hue::Red;
};

struct Dialog {
    Frame& frame;
    Text& message;
};

/// A whole message or question. More can be added to its frame.
Dialog AddDialog(Node& parent, const DialogOptions& options);

}  // namespace game::ui
