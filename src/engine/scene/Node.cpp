/*
 * Keeps the tree of nodes, their active state and their placement. A parent owns its children, so
 * moving a node means detaching it and having another adopt it, after which its active state must
 * be worked out anew. Changes of state are first recorded over the whole subtree and only then
 * told to components, whose code may change the tree again. Placement is computed on demand by
 * walking up the parents, and pending layouts are settled before a position is read.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"

namespace ostrel {

namespace {

bool ReadPoint(Attributes& attributes, std::string_view name, Vec2& point) {
    std::string text;
    if (!attributes.Read(name, text)) return false;
    static constexpr std::string_view NAMES[] = {"bottom-left", "bottom",   "bottom-right", "left",     "center",
                                                 "right",       "top-left", "top",          "top-right"};
    const auto index = std::ranges::find(NAMES, text) - NAMES;
    if (index == std::ssize(NAMES)) return attributes.Read(name, point);
    // The names form rows of three from the bottom: "top" is index 7, so column 1 and row 2,
    // halved to (0.5, 1).
    point = Vec2{static_cast<float>(index % 3), static_cast<float>(index / 3)} / 2;
    return true;
}

}  // namespace

Node::Node(std::string name) : name_(std::move(name)) {}
Node::~Node() = default;

void Node::Configure(Attributes& attributes) {
    attributes.Read("name", name_);
    attributes.Read("active", activeSelf_);
    attributes.Read("pos", position_);
    attributes.Read("size", size_);
    attributes.Read("scale", scale_);
    attributes.Read("rotation", rotation_);
    attributes.Read("alpha", alpha_);
    attributes.Read("clip", clips_);
    attributes.Read("grey", grey_);
    // The pivot follows the anchor unless it is given itself, so the anchor has to be read first.
    if (ReadPoint(attributes, "anchor", anchor_)) pivot_ = anchor_;
    ReadPoint(attributes, "pivot", pivot_);
    if (int order = 0; attributes.Read("order", order)) order_ = order;
    if (SortingLayer layer{}; attributes.Read(
            "layer", layer,
            {"Backdrop", "Ground", "Default", "Building", "Widget", "FightCanvas", "UI", "Popup", "Overlay"})) {
        layer_ = layer;
    }

    int axes = 0;
    attributes.Read("stretch", axes, {"none", "x", "y", "both"});
    // The index serves as two bits: x is 1, y is 2 and both is 3.
    stretchX_ = axes & 1;
    stretchY_ = axes & 2;
    if (std::vector<float> margin; attributes.Read("margin", margin)) {
        const std::size_t count = margin.size();
        // Fail does not return, so an empty list never reaches the remainders below.
        if (count != 1 && count != 2 && count != 4) attributes.Fail("margin must be one, two or four numbers");
        // The order is left, bottom, right, top, and shorter lists repeat: "10 20" gives 10 at
        // left and right, 20 at bottom and top.
        marginMin_ = {margin[0], margin[1 % count]};
        marginMax_ = {margin[2 % count], margin[3 % count]};
    }
}

// --- The tree

std::string Node::Path() const {
    const std::string above = parent_ ? parent_->Path() : "";
    return above.empty() || name_.empty() ? above + name_ : above + '/' + name_;
}

// A copy, so that callers can go through it while children are destroyed or moved.
std::vector<Node*> Node::Children() const {
    std::vector<Node*> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.push_back(child.get());
    return children;
}

// The node must have a parent.
int Node::SiblingIndex() const {
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

// The index counts without the node itself: in A B C, moving A to 1 gives B A C, and moving it to
// 9 puts it last.
void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    Node& parent = *parent_;
    std::unique_ptr<Node> self = Detach();
    parent_ = &parent;
    parent.children_.insert(parent.children_.begin() + std::clamp(index, 0, parent.ChildCount()), std::move(self));
}

void Node::SetParent(Node& parent) {
    if (dying_ || &parent == parent_) return;
    parent.Adopt(Detach()).RefreshActive();
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Node& Node::CreateChild(std::string name) {
    Node& child = Adopt(std::make_unique<Node>(std::move(name)));
    child.RefreshActive();
    return child;
}

// Leaves the active state as it was, so SetParent and CreateChild refresh it afterwards.
Node& Node::Adopt(std::unique_ptr<Node> child) {
    child->parent_ = this;
    ArrangeLater();
    return *children_.emplace_back(std::move(child));
}

// The caller receives ownership: dropping the result destroys the node with its subtree.
std::unique_ptr<Node> Node::Detach() {
    const auto place = parent_->children_.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    parent_->children_.erase(place);
    std::exchange(parent_, nullptr)->ArrangeLater();
    return self;
}

// Each step matches at any depth below the one before, nearest level first, so "A/B" finds a B
// anywhere under A. When the rest of the path is not under one match, the search goes on to the
// next.
Node* Node::TryFind(std::string_view path) const {
    if (path.empty()) return const_cast<Node*>(this);
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash), rest = slash == path.npos ? "" : path.substr(slash + 1);

    std::vector<const Node*> queue{this};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->children_) {
            if (Node* found = child->name_ == step ? child->TryFind(rest) : nullptr) return found;
            if (!child->children_.empty()) queue.push_back(child.get());
        }
    }
    return nullptr;
}

Node& Node::Find(std::string_view path) const {
    if (Node* found = TryFind(path)) return *found;
    throw ContentError(Path() + " has no child " + std::string(path));
}

void Node::FailMissing(const std::type_info& type) const {
    throw ContentError((parent_ ? Path() : "The scene") + " has no component " + ClassName(type));
}

// --- Coming and going

void Node::Destroy() {
    if (dying_ || !parent_) return;
    // Set first, so that the refresh sees the whole subtree as inactive and every component is
    // switched off before any is retired.
    dying_ = true;
    RefreshActive();
    Retire();
    // The scene takes the node over instead of deleting it here, as the call may come from one of
    // its own components.
    Scene::instance().destroyed_.push_back(Detach());
}

void Node::DestroyChildren() {
    for (Node* child : Children()) child->Destroy();
}

void Node::Retire() {
    dying_ = true;
    for (Node* child : Children()) child->Retire();
    // An index stays valid if an OnDestroy attaches another component and the vector grows.
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->Retire();
    Expire();
}

void Node::SetActive(bool active) {
    // Without a parent only the flag changes, since CollectChanged would count such a node as
    // inactive.
    if (std::exchange(activeSelf_, active) == active || !parent_) return;
    parent_->ArrangeLater();
    RefreshActive();
}

// All flags are set before any component hears of it, as what it does then may switch nodes again.
void Node::RefreshActive() {
    std::vector<Component*> changed;
    CollectChanged(changed);
    // The state is read at the time of the call, so a switch made by an earlier component is
    // respected.
    for (Component* component : changed) component->SetEnabled(component->node_->active_);
}

void Node::CollectChanged(std::vector<Component*>& changed) {
    const bool wasActive = std::exchange(active_, activeSelf_ && !dying_ && parent_ && parent_->active_);
    // Below a node that was and stays inactive everything is inactive already, so the subtree can
    // be skipped.
    if (!wasActive && !active_) return;
    for (const auto& child : children_) child->CollectChanged(changed);
    for (const auto& component : components_) {
        if (component->enabled_ != active_) changed.push_back(component.get());
    }
}

Component& Node::Attach(std::unique_ptr<Component> owned) {
    Component& component = *components_.emplace_back(std::move(owned));
    component.node_ = this;
    // Resolving needs node_, and OnCreate needs the links, so the order matters. On an inactive
    // node the component is created but not switched on.
    component.ResolveLinks();
    component.Create();
    component.SetEnabled(active_);
    return component;
}

// --- Transform

Vec2 Node::Size() const {
    if (!parent_ || !(stretchX_ || stretchY_)) return size_;
    // In a parent 400 wide, margins of 10 and 20 leave 370.
    const Vec2 stretched = parent_->Size() - marginMin_ - marginMax_;
    return {stretchX_ ? stretched.x : size_.x, stretchY_ ? stretched.y : size_.y};
}

void Node::SetSize(Vec2 size) {
    if (std::exchange(size_, size) == size) return;
    ArrangeLater();
    if (parent_) parent_->ArrangeLater();
    for (const auto& child : children_) {
        if (child->stretchX_ || child->stretchY_) child->ArrangeLater();
    }
}

void Node::ArrangeLater() {
    // The pending flag keeps a node from being queued twice.
    if (hasLayout_ && !std::exchange(layoutPending_, true)) Scene::instance().unarranged_.emplace_back(this);
}

Matrix Node::LocalMatrix(const Rect& parentRect) const {
    Vec2 origin = parentRect.At(anchor_);
    if (stretchX_ || stretchY_) {
        // On a stretched axis the pivot's place within the margins replaces the anchor: from 0 to
        // 400 with margins 10 and 20, a pivot of 0.5 lies at 195.
        const Vec2 stretched = Rect{parentRect.Min + marginMin_, parentRect.Max - marginMax_}.At(pivot_);
        origin = {stretchX_ ? stretched.x : origin.x, stretchY_ ? stretched.y : origin.y};
    }
    // A screen node ignores its parent's rectangle and starts from the middle of the screen.
    if (space_ == Space::Screen) origin = {};
    return Matrix::Of(origin + position_, rotation_, space_ == Space::WorldPixels ? scale_ / PIXELS_PER_UNIT : scale_);
}

Matrix Node::ParentToWorld() const { return parent_ && space_ != Space::Screen ? parent_->LocalToWorld() : Matrix{}; }

Matrix Node::LocalToWorld() const {
    Scene::instance().ArrangeLayouts();
    return ParentToWorld() * LocalMatrix(parent_ ? parent_->LocalRect() : Rect{});
}

bool Node::IsInWorld() const { return space_ != Space::Screen && (!parent_ || parent_->IsInWorld()); }

Matrix Node::LocalToScreen() const {
    // Under a screen node LocalToWorld already yields screen positions, so the camera must not be
    // applied.
    return IsInWorld() ? Camera::WorldToScreenMatrix() * LocalToWorld() : LocalToWorld();
}

Vec2 Node::WorldPosition() const { return LocalToWorld().Origin; }
Vec2 Node::ScreenPosition() const { return LocalToScreen().Origin; }

void Node::SetWorldPosition(Vec2 position) {
    const Vec2 shift = position - WorldPosition();
    // Only the shift is converted, which leaves the anchor's share untouched: under a parent
    // scaled by 2, moving 10 units adds 5.
    position_ += ParentToWorld().Inverse().Direction(shift);
}

void Node::SetScreenPosition(Vec2 position) {
    SetWorldPosition(IsInWorld() ? Camera::ScreenToWorld(position) : position);
}

// A node's own clip flag affects its descendants, not itself. Clipping ancestors narrow the result
// up to the nearest screen node or the root, and it may end up empty.
Rect Node::ScreenClip() const {
    if (!parent_ || space_ == Space::Screen) return SCREEN_RECT;
    return parent_->clips_ ? parent_->ScreenClip().Intersection(parent_->ScreenBounds()) : parent_->ScreenClip();
}

}  // namespace ostrel
