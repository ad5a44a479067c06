#pragma once

#include <cstdint>

#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"

namespace ostrel {

// Where and how a node appears, with all that it inherits.
struct Placement {
    Matrix ToScreen;
    Rect Box;  // The node's own rectangle.
    Rect Clip = SCREEN_RECT;
    float Alpha = 1;
    bool Grey = false, InPixels = false;
    SortingLayer Layer = SortingLayer::Default;
    int Order = 0;

    // Larger is further in front. The sequence, a count along the walk, breaks ties.
    std::uint64_t Depth(std::size_t sequence) const {
        constexpr int ORDER_LIMIT = 1 << 23;
        const auto order = static_cast<std::uint64_t>(std::clamp(Order, -ORDER_LIMIT, ORDER_LIMIT - 1) + ORDER_LIMIT);
        return static_cast<std::uint64_t>(Layer) << 56 | order << 32 | sequence;
    }
};

// Visits the components of all active nodes in the order of the tree. Drawing and picking share it, so that what is
// seen on top is what is hit.
class SceneWalk {
public:
    enum class Purpose { Drawing, Picking };

    template <class Visit>
    static void Run(Purpose purpose, Visit visit) {
        Scene::instance().ArrangeLayouts();
        Placement world;
        world.ToScreen = Camera::WorldToScreenMatrix();
        Descend(Scene::instance().Root(), world, purpose, visit);
    }

private:
    template <class Visit>
    static void Descend(const Node& parent, const Placement& above, Purpose purpose, Visit& visit) {
        for (const auto& node : parent.children_) {
            if (!node->active_ || (purpose == Purpose::Drawing && node->alpha_ <= 0) ||
                (purpose == Purpose::Picking && !node->touchable_))
                continue;
            Placement placement = Place(*node, above, purpose);
            for (const auto& component : node->components_) visit(*component, placement);
            if (node->children_.empty()) continue;
            if (node->clips_) placement.Clip = placement.Clip.Intersection(placement.ToScreen.Bounds(placement.Box));
            Descend(*node, placement, purpose, visit);
        }
    }

    static Placement Place(const Node& node, const Placement& above, Purpose purpose) {
        Placement placement = above;
        if (node.space_ == Node::Space::Screen) {
            placement.ToScreen = {};
            placement.Clip = SCREEN_RECT;
            if (!above.InPixels || node.parent_->IsInWorld()) {
                placement.Layer = SortingLayer::UI;
                placement.Order = 0;
            }
        }
        placement.ToScreen = placement.ToScreen * node.LocalMatrix(above.Box);
        placement.Box = node.LocalRect();
        if (purpose == Purpose::Drawing && node.pressedScale_ != 1) {
            const Vec2 shift = placement.Box.Centre() * (1 - node.pressedScale_);
            placement.ToScreen = placement.ToScreen * Matrix::Of(shift, 0, {node.pressedScale_, node.pressedScale_});
        }
        placement.Alpha *= node.alpha_;
        placement.Grey |= node.grey_;
        placement.InPixels |= node.space_ != Node::Space::Inherited;
        if (node.layer_) {
            placement.Layer = *node.layer_;
            placement.Order = 0;
        }
        placement.Order = node.order_.value_or(placement.Order);
        return placement;
    }
};

// The enabled components of that class which pass the test, frontmost first.
template <class T, class Test>
std::vector<T*> PickFrontToBack(Test test) {
    std::vector<std::pair<std::uint64_t, T*>> hits;
    SceneWalk::Run(SceneWalk::Purpose::Picking, [&](Component& component, const Placement& placement) {
        T* candidate = dynamic_cast<T*>(&component);
        if (candidate && test(*candidate, placement)) hits.emplace_back(placement.Depth(hits.size()), candidate);
    });
    std::ranges::sort(hits, std::greater{});
    std::vector<T*> picked;
    for (const auto& hit : hits) picked.push_back(hit.second);
    return picked;
}

}  // namespace ostrel
