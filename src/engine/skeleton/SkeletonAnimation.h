#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace ostrel {

struct AnimationClip;
struct BonePose;
struct SkeletonData;
struct Sprite;

// One playing of an animation on a track. A reference to it is good until its track is next set or advances.
class TrackEntry {
public:
    // Called each time that the animation reaches its end, unless the owner is gone or the entry was replaced.
    TrackEntry& OnComplete(const Tracked* owner, std::function<void()> action);
    // Empty for the empty animation.
    std::string_view AnimationName() const;
    float Duration() const;

    float TimeScale = 1;
    float TrackTime = 0;

private:
    friend class SkeletonAnimation;
    float ClipTime() const;

    const AnimationClip* clip_ = nullptr;
    bool loop_ = false, completed_ = false;
    float delay_ = 0, mix_ = 0;
    Handle<const Tracked> owner_;
    std::function<void()> onComplete_;
};

// Plays the animations of a cut-out figure on numbered tracks, the higher over the lower.
// Attributes: skeleton (its name), animation (loops on track 0 from the start), timeScale, color.
class SkeletonAnimation : public Component {
public:
    // Shows another figure, at rest.
    void SetSkeleton(std::string_view name);
    bool HasAnimation(std::string_view name) const;

    // Replaces what the track plays and has queued, blending over the mix time. A missing animation is a content fault.
    TrackEntry& SetAnimation(int track, std::string_view name, bool loop, float mixSeconds = 0);
    // Follows the end of what the track has queued, or of its present loop.
    TrackEntry& AddAnimation(int track, std::string_view name, bool loop, float delaySeconds = 0);
    void SetEmptyAnimation(int track, float mixSeconds = 0);
    void ClearTracks() { tracks_.clear(); }
    // Null while the track plays nothing.
    TrackEntry* GetCurrent(int track);

    // Shows another sprite on a bone of this figure alone.
    void SetBoneSprite(std::string_view bone, const Sprite* sprite);
    // Where a bone is now, in the node's own units.
    Vec2 BonePosition(std::string_view bone) const;
    // What the pictures of the figure cover now, in the node's own units; empty without a figure.
    Rect Bounds() const;

    // Any entry has reached its end.
    Event<int /*track*/, std::string_view /*animation*/> OnComplete;
    float TimeScale = 1;
    Color Tint;

private:
    struct Track {
        std::deque<TrackEntry> entries;  // The first one plays.
        TrackEntry fading;
        float mixed = 0;
    };

    void Configure(Attributes& attributes) override;
    void Update() override;
    void Paint(Painter& painter) const override;
    Track& TrackAt(int track);
    TrackEntry MakeEntry(std::string_view name, bool loop) const;
    TrackEntry& Replace(int track, TrackEntry entry, float mixSeconds);
    void Advance(int track, float seconds);
    int BoneIndex(std::string_view bone) const;
    const std::vector<BonePose>& Pose() const;

    const SkeletonData* data_ = nullptr;
    std::deque<Track> tracks_;
    std::vector<const Sprite*> sprites_;
};

}  // namespace ostrel
