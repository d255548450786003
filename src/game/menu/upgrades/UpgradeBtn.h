#pragma once

#include "engine/render/Image.h"
#include "game/Prelude.h"
#include "game/menu/upgrades/UpgradeKind.h"

namespace game {

/// One machine or ingredient in an upgrade tab: its picture over a star for each level, or a closed crate while it is
/// locked, which bursts open the first time it is seen unlocked.
class UpgradeBtn final : public Component {
public:
    static constexpr Vec2 kSize{228, 200};

    const int id;

    UpgradeBtn(const UpgradeKind& kind, int id) : id(id), kind(kind) {}

    /// Sets it up from the save.
    void Init();
    /// The tap.
    void OnSelect();
    void OnLostFocus() { frame->SetSprite("ui/cell"); }

    Signal<UpgradeBtn&> selected;

private:
    void OnCreated() override;
    void ShowPicture();
    Routine PlayOpenMysteryBox();
    std::string RevealedKey() const { return "box_open" + std::to_string(id); }

    const UpgradeKind& kind;
    Ref<Image> frame;
    Ref<Image> picture;
    Ref<Node> mysteryBox;
    Ref<Node> levels;
    Ref<Node> recommendTag;
};

}  // namespace game
