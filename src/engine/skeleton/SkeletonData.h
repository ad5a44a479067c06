#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"

namespace ostrel {

enum class BoneProperty { X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha, Flash, Count };

// One part of a cut-out figure at rest: where it sits on its parent, and the picture that it shows.
struct Bone {
    std::string Name;
    int Parent = -1;
    Vec2 Position, Scale{1, 1};
    float Rotation = 0, Alpha = 1;
    const Sprite* Picture = nullptr;
    Color Tint;
    bool Additive = false;
};

// The keys of one property of one bone.
struct AnimationChannel {
    int BoneIndex = 0;
    BoneProperty Property = BoneProperty::X;
    Ease Curve = Ease::Linear;
    std::vector<Vec2> Keys;  // Seconds and value.

    float At(float seconds) const;
};

// A named animation: every channel that it moves, over its duration in seconds.
struct AnimationClip {
    std::string Name;
    float Duration = 0;
    std::vector<AnimationChannel> Channels;
};

// A bone at one moment.
struct BonePose {
    float& operator[](BoneProperty property) { return Values[static_cast<int>(property)]; }

    std::array<float, static_cast<int>(BoneProperty::Count)> Values;
    Matrix ToFigure;
};

// A cut-out figure and its animations, as "Skeletons/NAME.xml" describes them.
struct SkeletonData {
    // Read on first use and kept. Throws ContentError.
    static const SkeletonData& Of(std::string_view name);

    // -1 and null when there is none.
    int FindBone(std::string_view name) const;
    const AnimationClip* FindClip(std::string_view name) const;

    std::string Name;
    std::vector<Bone> Bones;  // In drawing order.
    std::vector<int> ParentsFirst;
    std::vector<AnimationClip> Clips;
};

}  // namespace ostrel
