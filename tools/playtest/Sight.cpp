/*
 * Answers what a player could see and tap, by walking the live node trees and by asking the game's
 * own input what a point hits. Lookups by name go through ShownNodes, and questions about taps end
 * in Probe. Nothing is cached, so an answer holds only for the moment it is asked, and the
 * application must be running. DescribeScreen gathers the answers into text for failure messages.
 */
#include "playtest/Sight.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "game/frame/UIView.h"
#include "platform/json/Json.h"

namespace playtest {
namespace {

using namespace engine;
using platform::Json;

/// Whether the names of `path` lie, in order, at and above `node`.
bool HasPath(const Node& node, std::string_view path) {
    // Without a slash, npos + 1 wraps to 0 and the whole path is compared as one name.
    // "WinPanel/Continue" first matches "Continue" here, then seeks "WinPanel" at any height
    // above.
    const size_t slash = path.rfind('/');
    if (node.Name() != path.substr(slash + 1)) return false;
    if (slash == std::string_view::npos) return true;
    for (const Node* above = node.Parent(); above; above = above->Parent()) {
        if (HasPath(*above, path.substr(0, slash))) return true;
    }
    return false;
}

void CollectShown(const Node& node, std::string_view name, std::vector<const Node*>& found) {
    // Leaves the whole branch, so an active node below a hidden or fully faded one does not count
    // as shown.
    if (!node.IsActive() || node.Alpha() <= 0) return;
    if (HasPath(node, name)) found.push_back(&node);
    for (const auto& child : node.Children()) CollectShown(*child, name, found);
}

std::vector<const Node*> ShownNodes(std::string_view name) {
    std::vector<const Node*> found;
    for (const auto& root : Scenes().Loaded()) CollectShown(*root, name, found);
    CollectShown(Scenes().PersistentRoot(), name, found);
    return found;
}

/// Tries the middle of `bounds`, then points around it, for one that may be partly covered.
template <class Accepts>
std::optional<Vec2> Probe(const Rect& bounds, Accepts accepts) {
    // Up to nine points, the middle first: across a width of 100 they lie at 50, 20 and 80, and
    // the same shares apply to the height.
    constexpr std::array kShares{0.5f, 0.2f, 0.8f};
    for (const float y : kShares) {
        for (const float x : kShares) {
            const TapArea* hit = App().GetInput().HitTest(bounds.At({x, y}));
            if (hit && accepts(*hit)) return bounds.At({x, y});
        }
    }
    return std::nullopt;
}

Json Describe(const TapArea& area) {
    const Rect rect = App().GetScreen().WorldToPixels().Bounds(area.WorldBounds());
    return {
        {"name", area.GetNode().Name()},
        {"rect",
         {std::lround(rect.min.x), std::lround(rect.min.y), std::lround(rect.Size().x), std::lround(rect.Size().y)}}};
}

}  // namespace

bool IsShown(std::string_view name) {
    return !ShownNodes(name).empty();
}

ScrollView* ListHolding(std::string_view name) {
    for (const Node* node : ShownNodes(name)) {
        // The search begins at the parent, so a list is not taken for its own holder. Nodes of
        // that name outside any list are passed over.
        if (ScrollView* list = node->Parent() ? node->Parent()->GetInParents<ScrollView>() : nullptr) return list;
    }
    return nullptr;
}

std::optional<Vec2> TapPoint(std::string_view name) {
    for (const Node* node : ShownNodes(name)) {
        const auto* area = node->GetInChildren<TapArea>();
        if (!area) continue;
        const auto isPartOfIt = [node](const TapArea& hit) { return hit.GetNode().IsWithin(*node); };
        // Prefers a point where the area itself takes the tap. Failing that, any other area within
        // the node will do, such as a button lying on top of it.
        if (const auto point = TapPoint(*area)) return point;
        if (const auto point = Probe(area->WorldBounds(), isPartOfIt)) return point;
    }
    return std::nullopt;
}

std::optional<Vec2> TapPoint(const TapArea& area) {
    // Compares addresses, so only this very area counts, not one beneath or above it.
    return Probe(area.WorldBounds(), [&area](const TapArea& hit) { return &hit == &area; });
}

std::vector<TapArea*> Tappable() {
    std::vector<TapArea*> areas;
    for (const Ref<TapArea>& area : FindAll<TapArea>()) {
        if (TapPoint(*area)) areas.push_back(area);
    }
    return areas;
}

std::vector<Text*> ShownTexts() {
    std::vector<Text*> texts;
    Stage<Text> stage;
    for (const auto& item : stage.Collect()) {
        if (item.placement.alpha > 0 && !item.component->GetText().empty()) texts.push_back(item.component);
    }
    return texts;
}

bool IsTextShown(std::string_view words) {
    // Searches each text by itself, so words split between two texts are not found. DescribeScreen
    // prints the same Words, so what it shows can be searched for.
    return std::ranges::any_of(ShownTexts(),
                               [words](Text* text) { return text->Words().find(words) != std::string::npos; });
}

bool IsInScene(std::string_view scene) {
    // False while a second scene is loaded, even if the named one is active.
    return Scenes().Loaded().size() == 1 && Scenes().ActiveSceneName() == scene;
}

std::vector<std::string> OpenPanels() {
    std::vector<std::string> names;
    for (const auto& panel : FindAll<game::UIView>()) names.push_back(panel->GetNode().Name());
    return names;
}

std::string DescribeScreen() {
    // Texts and tappable areas start as empty arrays, so they appear as such when nothing is
    // found.
    Json screen{{"scene", Scenes().ActiveSceneName()},
                {"panels", OpenPanels()},
                {"timeScale", Time::Scale()},
                {"texts", Json::array()},
                {"tappable", Json::array()}};
    for (const Text* text : ShownTexts()) screen["texts"].push_back(text->Words());
    for (const TapArea* area : Tappable()) screen["tappable"].push_back(Describe(*area));
    return platform::DumpJson(screen);
}

}  // namespace playtest
