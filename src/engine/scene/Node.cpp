/*
 * Keeps the scene tree in shape and works out where each node lies. `Detach` and `Adopt` move
 * ownership between child lists, along with the parent link and the layout versions. Activity and
 * canvas membership are cached in each node, so `RefreshActivity` has to spread a change through
 * the subtree; transforms and stretched sizes are worked out up the parent chain on each call.
 * Destruction is only flagged and queued here, for `Lifecycle` to carry out.
 */
#include "engine/scene/Node.h"

#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {

auto SlotOf(std::vector<std::unique_ptr<Node>>& siblings, const Node* node) {
    return std::find_if(siblings.begin(), siblings.end(), [node](const auto& slot) { return slot.get() == node; });
}

}  // namespace

Node::Node(std::string name, bool active) : name(std::move(name)), active(active), activeInHierarchy(active) {}

Node::~Node() = default;

Node& Node::AddChild(std::string childName, bool childActive) {
    Node& child = Adopt(std::make_unique<Node>(std::move(childName), childActive));
    // The cached state is set directly, without `RefreshActivity`, as a new child has no
    // components to tell.
    child.activeInHierarchy = childActive && activeInHierarchy;
    child.onCanvas = onCanvas;
    App().GetLifecycle().Register(child);
    return child;
}

Node& Node::AddCanvas(std::string childName, int canvasLayer) {
    Node& canvas = AddChild(std::move(childName)).SetSize(kCanvasSize).SetLayer(canvasLayer);
    canvas.isCanvas = canvas.onCanvas = true;
    return canvas;
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    child->parent = this;
    ++layoutVersion;
    return *children.emplace_back(std::move(child));
}

// Needs a parent. The result is the node's only owner, so dropping it would destroy the node.
std::unique_ptr<Node> Node::Detach() {
    const auto slot = SlotOf(parent->children, this);
    std::unique_ptr<Node> self = std::move(*slot);
    parent->children.erase(slot);
    ++parent->layoutVersion;
    parent = nullptr;
    return self;
}

Node& Node::SceneRoot() {
    return parent ? parent->SceneRoot() : *this;
}

// "Frame/Title" splits at 5: a child named "Frame" is asked for "Title". If it has none, later
// siblings also named "Frame" are tried. Doomed nodes are passed over.
Node* Node::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : children) {
        if (child->doomed || child->name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child.get();
        if (Node* found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

void Node::SetParent(Node& newParent, bool keepWorldPosition) {
    // Checked before anything moves: a root has no child list to leave, and a move under itself
    // would close the subtree into a cycle.
    if (!parent || newParent.IsWithin(*this)) throw std::logic_error(Path() + " cannot move to " + newParent.Path());
    const Vec3 before = WorldPosition();
    newParent.Adopt(Detach());
    RefreshActivity();
    if (keepWorldPosition) SetWorldPosition(before);
}

void Node::SetSiblingIndex(size_t index) {
    if (!parent) return;
    Node& owner = *parent;
    std::unique_ptr<Node> self = Detach();
    parent = &owner;
    // `Detach` has already shortened the list, so with three siblings the highest offset is 2, the
    // end.
    const auto offset = static_cast<std::ptrdiff_t>(std::min(index, owner.children.size()));
    owner.children.insert(owner.children.begin() + offset, std::move(self));
}

void Node::KeepAcrossScenes() {
    SetParent(App().GetScenes().PersistentRoot());
}

Node& Node::SetName(std::string newName) {
    name = std::move(newName);
    // An index looks only at entries newer than its last search, so the node is entered again to
    // be found by its new name.
    App().GetLifecycle().Register(*this);
    return *this;
}

std::string Node::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

Node& Node::SetActive(bool activate) {
    if (active == activate) return *this;
    active = activate;
    if (parent) ++parent->layoutVersion;
    RefreshActivity();
    return *this;
}

// The whole subtree changes state before any component hears of it, so that each can already find the others.
void Node::RefreshActivity() {
    std::vector<Ref<Component>> changed;
    SpreadState(changed);
    Lifecycle::SortByStartOrder(changed);
    for (const Ref<Component>& component : changed) component->Refresh();
}

void Node::SpreadState(std::vector<Ref<Component>>& changed) {
    const bool nowActive = active && (!parent || parent->activeInHierarchy);
    const bool nowOnCanvas = isCanvas || (parent && parent->onCanvas);
    // Children derive their state from these two values and their own flags, so an unchanged node
    // ends the walk. Switching on a node under an inactive parent stops here: true && false is
    // still false.
    if (nowActive == activeInHierarchy && nowOnCanvas == onCanvas) return;
    onCanvas = nowOnCanvas;
    if (std::exchange(activeInHierarchy, nowActive) != nowActive) {
        for (const auto& component : components) {
            if (!nowActive) component->StopAllRoutines();
            changed.emplace_back(*component);
        }
    }
    for (const auto& child : children) child->SpreadState(changed);
}

void Node::Destroy() {
    if (!std::exchange(doomed, true)) App().GetLifecycle().DestroyLater(*this);
}

void Node::DestroyChildren() {
    // Indexing keeps the loop valid if refreshing a component adds children to the list.
    for (size_t i = 0; i < children.size(); ++i) children[i]->SetActive(false).Destroy();
}

void Node::Attach(Component* component) {
    components.emplace_back(component);
    component->node = this;
    App().GetLifecycle().Register(*component);
    component->Refresh();
}

Node& Node::SetPosition(Vec3 point) {
    position = point;
    return *this;
}

Node& Node::SetScale(Vec2 factors) {
    scale = factors;
    return *this;
}

Node& Node::SetRotation(float degrees) {
    rotation = degrees;
    return *this;
}

// Leads from the parent's pivot to the anchor or, for a stretched node, to the node's own pivot.
// In a parent 1920 wide, with centred pivots and only a left margin of 100, the width is 1820 and
// x is -960 + 100 + 910 = 50.
Vec2 Node::AnchorOffset() const {
    if (!parent || !parent->onCanvas) return {};
    const Rect area = parent->LocalRect();
    if (sizing != Sizing::Parent) return area.At(anchorPoint);
    return area.min + Vec2{stretchMargins.left, stretchMargins.bottom} + Size() * pivot;
}

Affine Node::LocalTransform() const {
    const Affine local = Affine::From(position.XY() + AnchorOffset(), rotation, scale);
    // Pixels become units once, at the outermost canvas; a canvas inside another is already scaled
    // by it.
    const bool entersCanvas = isCanvas && !(parent && parent->onCanvas);
    return entersCanvas ? local.Scaled(1 / kPixelsPerUnit) : local;
}

Affine Node::WorldTransform() const {
    return parent ? parent->WorldTransform() * LocalTransform() : LocalTransform();
}

Affine Node::PixelTransform() const {
    return WorldTransform().Scaled(onCanvas ? 1 : 1 / kPixelsPerUnit);
}

Vec3 Node::WorldPosition() const {
    float z = 0;
    // Depth is a plain sum that scale and rotation do not touch: 2 under a parent at 3 gives 5.
    for (const Node* node = this; node; node = node->parent) z += node->position.z;
    return {WorldTransform().origin, z};
}

Node& Node::SetWorldPosition(Vec3 point) {
    if (!parent) return SetPosition(point);
    const Vec2 local = parent->WorldTransform().Inverse() * point.XY() - AnchorOffset();
    return SetPosition(Vec3{local, point.z - parent->WorldPosition().z});
}

Vec2 Node::Size() const {
    if (sizing == Sizing::Screen) return App().GetScreen().VisibleSize();
    if (sizing == Sizing::Display) return App().GetScreen().DisplaySize();
    return sizing == Sizing::Parent && parent ? parent->Size() - stretchMargins.Total() : size;
}

Node& Node::SetSize(Vec2 newSize) {
    // Setting the same size again leaves the layout versions alone. A stretched node goes on even
    // if `size` matches, as it has to become fixed.
    if (sizing == Sizing::Fixed && size == newSize) return *this;
    size = newSize;
    return Resized(Sizing::Fixed);
}

Node& Node::Stretch(Insets margins) {
    stretchMargins = margins;
    return Resized(Sizing::Parent);
}

Node& Node::FillScreen() {
    return Resized(Sizing::Screen);
}

Node& Node::FillDisplay() {
    return Resized(Sizing::Display);
}

Node& Node::Resized(Sizing newSizing) {
    sizing = newSizing;
    ++layoutVersion;
    if (parent) ++parent->layoutVersion;
    return *this;
}

Node& Node::SetPivot(Vec2 share) {
    pivot = share;
    return *this;
}

Node& Node::SetAnchor(Vec2 share) {
    anchorPoint = share;
    return *this;
}

// Puts the pivot at the origin: 200 x 100 with pivot (0, 1) spans (0, -100) to (200, 0).
Rect Node::LocalRect() const {
    const Vec2 extent = Size();
    return {-extent * pivot, extent - extent * pivot};
}

Node& Node::SetAlpha(float opacity) {
    alpha = opacity;
    return *this;
}

Node& Node::SetClips(bool clip) {
    clips = clip;
    return *this;
}

Node& Node::SetTakesTaps(bool take) {
    takesTaps = take;
    return *this;
}

// An empty value returns the node to the layer it inherits.
Node& Node::SetLayer(std::optional<int> newLayer) {
    layer = newLayer;
    return *this;
}

}  // namespace engine
