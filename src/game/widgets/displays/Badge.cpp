/*
 * Shows or hides a small dot over its parent by switching its node on and off and rewriting its
 * one text.
 */
#include "game/widgets/displays/Badge.h"

#include "game/widgets/effects/Motion.h"

namespace game::ui {
namespace {

constexpr float kSize = 54;
constexpr int kMostShown = 99;

}  // namespace

void Badge::SetCount(int count) {
    SetShown(count > 0);
    // Must follow `SetShown`, which writes "!" into the same text. A count of 150 reads as 99.
    GetNode().GetInChildren<Text>()->SetText(std::min(count, kMostShown));
}

void Badge::SetShown(bool shown) {
    GetNode().SetActive(shown).GetInChildren<Text>()->SetText("!");
}

Badge& AddBadge(Node& parent) {
    Node& node = AddPicture(parent, "ui/badge", {kSize, kSize}).GetNode().SetName("Badge").SetActive(false);
    Pin(node, anchor::kTopRight, {-14, -14});
    AddLabel(node, {}, kCaption, {kSize - 6, kSize});
    Pulse(node);
    return node.Add<Badge>();
}

}  // namespace game::ui
