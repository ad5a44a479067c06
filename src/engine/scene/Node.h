#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/runtime/Handle.h"
#include "engine/scene/Geometry.h"

namespace ostrel {

class Attributes;
class Component;

// From back to front.
enum class SortingLayer { Backdrop, Ground, Default, Building, Widget, FightCanvas, UI, Popup, Overlay };

// An object of the scene: a named rectangle with a transform, children and components. Its parent owns it. A pointer
// to one of your own prefab's nodes is as good as your own; keep a Handle to any other.
//
// Attributes: name, active, pos, size, scale, rotation, alpha, grey, clip, layer, order;
//   anchor: the point of the parent that pos counts from: "center" (the default), "top", "bottom-left", ... or "x y";
//   pivot: the node's own point that stands there, the same as the anchor unless given;
//   stretch: "x", "y" or "both" follows the parent's size, less margin: "all", "h v" or "left bottom right top".
class Node final : public Tracked {
public:
    explicit Node(std::string name);
    ~Node();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // The names from the scene's root down, parted by "/"; nodes without a name are left out.
    std::string Path() const;

    // --- The tree

    Node* Parent() const { return parent_; }
    // A copy, so that the loop's body may add and destroy children.
    std::vector<Node*> Children() const;
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Node& GetChild(int index) const { return *children_.at(index); }
    int SiblingIndex() const;
    // Later siblings are drawn over earlier ones.
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(parent_->ChildCount() - 1); }
    // Keeps the local transform.
    void SetParent(Node& parent);
    bool IsWithin(const Node& ancestor) const;

    Node& CreateChild(std::string name);
    // Each step of the path names the nearest descendant of the one before, active or not: "Offer/BuyButton".
    Node* TryFind(std::string_view path) const;
    // As TryFind, but throws ContentError.
    Node& Find(std::string_view path) const;
    template <class T>
    T& Find(std::string_view path) const {
        return Find(path).Get<T>();
    }

    // Takes the node out of the scene and empties its handles now; the memory goes at the end of the frame.
    void Destroy();
    void DestroyChildren();

    bool IsActiveSelf() const { return activeSelf_; }
    // Whether it and all its ancestors are switched on.
    bool IsActive() const { return active_; }
    void SetActive(bool active);

    // --- Components

    template <class T>
    T* TryGet() const {
        for (const auto& component : components_) {
            if (T* wanted = dynamic_cast<T*>(component.get())) return wanted;
        }
        return nullptr;
    }
    // Throws ContentError when there is none.
    template <class T>
    T& Get() const {
        if (T* component = TryGet<T>()) return *component;
        FailMissing(typeid(T));
    }
    template <class T>
    T* TryGetInParents() const {
        T* component = TryGet<T>();
        return component || !parent_ ? component : parent_->TryGetInParents<T>();
    }
    template <class T>
    std::vector<T*> GetOwn() const {
        std::vector<T*> found;
        for (const auto& component : components_) {
            if (T* wanted = dynamic_cast<T*>(component.get())) found.push_back(wanted);
        }
        return found;
    }
    // On this node and below, active or not, in the order of the tree.
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    // --- Transform

    // From the anchor in the parent's rectangle to this node's pivot.
    Vec2 Position() const { return position_; }
    void SetPosition(Vec2 position) { position_ = position; }
    void SetX(float x) { position_.x = x; }
    void SetY(float y) { position_.y = y; }
    Vec2 Scale() const { return scale_; }
    void SetScale(Vec2 scale) { scale_ = scale; }
    void SetScale(float scale) { scale_ = {scale, scale}; }
    float Rotation() const { return rotation_; }
    void SetRotation(float degrees) { rotation_ = degrees; }

    Vec2 Size() const;
    void SetSize(Vec2 size);
    Vec2 Anchor() const { return anchor_; }
    void SetAnchor(Vec2 anchor) { anchor_ = anchor; }
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot) { pivot_ = pivot; }
    // The node's rectangle around its pivot.
    Rect LocalRect() const {
        const Vec2 size = Size();
        return {-(size * pivot_), size - size * pivot_};
    }

    // World positions are in world units, or screen positions below a screen canvas.
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 position);
    // Where the pivot is on the screen, through the camera if the node is in the world.
    Vec2 ScreenPosition() const;
    void SetScreenPosition(Vec2 position);
    Matrix LocalToScreen() const;
    Rect ScreenBounds() const { return LocalToScreen().Bounds(LocalRect()); }
    // What the screen's edges and the clipping ancestors leave of the screen for this node.
    Rect ScreenClip() const;
    bool IsInWorld() const;

    // --- Looks, which hold for everything below too

    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    bool IsGrey() const { return grey_; }
    void SetGrey(bool grey) { grey_ = grey; }
    // None follows the parent.
    void SetSortingLayer(std::optional<SortingLayer> layer) { layer_ = layer; }
    void SetSortingOrder(int order) { order_ = order; }
    // Whether its descendants are cut off at its rectangle. The attribute is clip.
    void SetClipping(bool clipping) { clips_ = clipping; }
    // Drawn this much smaller about its middle while a button of its is pressed.
    float PressedScale() const { return pressedScale_; }
    // One that takes no taps lets them through, with those of everything below it, to what lies behind.
    bool IsTouchable() const { return touchable_; }
    void SetTouchable(bool touchable) { touchable_ = touchable; }

private:
    friend class Button;
    friend class Canvas2D;
    friend class Layout;
    friend class PrefabBuilder;
    friend class Scene;
    friend class SceneWalk;

    enum class Space { Inherited, Screen, WorldPixels };

    void Configure(Attributes& attributes);
    Component& Attach(std::unique_ptr<Component> component);
    Node& Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    void RefreshActive();
    void CollectChanged(std::vector<Component*>& changed);
    void Retire();
    void ArrangeLater();
    Matrix LocalMatrix(const Rect& parentRect) const;
    Matrix ParentToWorld() const;
    Matrix LocalToWorld() const;
    [[noreturn]] void FailMissing(const std::type_info& type) const;

    template <class T>
    void Collect(std::vector<T*>& found) const {
        if (T* component = TryGet<T>()) found.push_back(component);
        for (const auto& child : children_) child->Collect(found);
    }

    std::string name_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec2 position_, size_, scale_{1, 1}, anchor_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
    Vec2 marginMin_, marginMax_;
    float rotation_ = 0, alpha_ = 1;
    float pressedScale_ = 1;  // Only drawn, so that a pressed look never fights a tween.
    std::optional<SortingLayer> layer_;
    std::optional<int> order_;
    Space space_ = Space::Inherited;
    bool stretchX_ = false, stretchY_ = false;
    bool activeSelf_ = true, active_ = false, grey_ = false, clips_ = false, touchable_ = true;
    bool hasLayout_ = false, layoutPending_ = false, dying_ = false;
};

}  // namespace ostrel
