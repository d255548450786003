#pragma once

#include <string>
#include <vector>

#include "engine/render/Painter.h"
#include "playtest/SoftwareRenderer.h"

namespace playtest {

/// A text, or the bubble of a guest's order, that something drawn after it hides in part.
struct CoveredText {
    /// The text's words, or which guest's order it is.
    std::string words;
    /// The path of the node that hides most of it.
    std::string coveredBy;
    /// The share of the text's ink that is hidden.
    float share = 0;
};

/// The texts and the order bubbles of the frame that `painter` drew last which another graphic hides in part: more than
/// a sliver of their ink lies under something drawn after them that lets less than half of it through. The dishes on a
/// bubble are a part of it; particles and the game's other passing effects, which pass over in a moment, added light,
/// and a tooltip, which the player calls up and the next tap sends away, hide nothing. What lies beneath a shade over
/// the whole display, such as a panel's or a lesson's, is left out, as the player is not meant to read it then; but
/// for the guests' orders, which an offer and a lesson leave in view.
std::vector<CoveredText> FindCoveredTexts(const engine::Painter& painter, SoftwareRenderer& renderer);

}  // namespace playtest
