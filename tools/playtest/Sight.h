#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/input/TapArea.h"
#include "engine/text/Text.h"
#include "engine/ui/ScrollView.h"

// What a player can see of the running game. A `name` is a node's name or the end of its path ("WinPanel/Continue");
// the path may skip nodes in between.
namespace playtest {

/// Active, and not faded out.
bool IsShown(std::string_view name);
/// A point of the world where a tap reaches the node or something under it. Empty when it is hidden or covered.
std::optional<engine::Vec2> TapPoint(std::string_view name);
std::optional<engine::Vec2> TapPoint(const engine::TapArea& area);
/// The scrolling list that holds a shown node of this name, if there is one.
engine::ScrollView* ListHolding(std::string_view name);
/// The areas that a tap can reach.
std::vector<engine::TapArea*> Tappable();

std::vector<engine::Text*> ShownTexts();
/// Whether some text on screen contains these words.
bool IsTextShown(std::string_view words);
/// Whether this scene is loaded, and no other.
bool IsInScene(std::string_view scene);
/// The names of the open panels.
std::vector<std::string> OpenPanels();

/// One line of JSON: scene, panels, time scale, texts, and what can be tapped, with rectangles in display pixels.
std::string DescribeScreen();

}  // namespace playtest
