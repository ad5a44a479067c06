/*
 * Plays clips on numbered tracks and draws a figure with up to one sprite per bone. A skeleton has
 * to be set before animations, as clips are looked up in its data. Each track holds a queue:
 * Update moves the front entry on and lets the next one start when it is due. Pose works out all
 * bones afresh by blending the tracks in order, and Paint, Bounds and BonePosition build on it.
 * Its result lies in a buffer shared by all figures and holds only until the next call.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include <optional>

#include "engine/render/Painter.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Singleton.h"
#include "engine/runtime/Time.h"
#include "engine/skeleton/SkeletonData.h"

namespace ostrel {

OSTREL_COMPONENT(SkeletonAnimation);

namespace {

// Figures are posed one at a time, so they share the room for it.
struct PoseBuffer : Singleton<PoseBuffer> {
    std::vector<BonePose> bones;
};

// Moves each property that the clip has a channel for towards the clip's value: from 10 towards 20
// with weight 0.25 gives 12.5. Other properties stay as they are, and an entry without a clip
// changes nothing.
void Blend(const AnimationClip* clip, float seconds, float weight, std::vector<BonePose>& pose) {
    if (!clip || weight <= 0) return;
    for (const AnimationChannel& channel : clip->Channels) {
        float& value = pose[channel.BoneIndex][channel.Property];
        value = Lerp(value, channel.At(seconds), weight);
    }
}

}  // namespace

// The owner goes with the action because Advance calls the action only if owner_ tests true.
TrackEntry& TrackEntry::OnComplete(const Tracked* owner, std::function<void()> action) {
    owner_ = owner;
    onComplete_ = std::move(action);
    return *this;
}

std::string_view TrackEntry::AnimationName() const { return clip_ ? std::string_view(clip_->Name) : ""; }
float TrackEntry::Duration() const { return clip_ ? clip_->Duration : 0; }
// With a duration of 1, a track time of 2.5 gives 0.5 in a loop and 1 otherwise, the clip's last
// moment. The test of the duration keeps fmod from a divisor of 0.
float TrackEntry::ClipTime() const {
    return loop_ && Duration() > 0 ? std::fmod(TrackTime, Duration()) : std::min(TrackTime, Duration());
}

void SkeletonAnimation::Configure(Attributes& attributes) {
    attributes.Read("timeScale", TimeScale);
    attributes.Read("color", Tint);
    // The skeleton comes first: setting it clears the tracks, and the animation is looked up in
    // it.
    if (std::string name; attributes.Read("skeleton", name)) SetSkeleton(name);
    if (std::string name; attributes.Read("animation", name)) SetAnimation(0, name, true);
}

void SkeletonAnimation::SetSkeleton(std::string_view name) {
    data_ = &SkeletonData::Of(name);
    // The entries play clips of the previous skeleton and sprites_ is indexed by its bones, so
    // neither can be kept.
    tracks_.clear();
    sprites_.clear();
    for (const Bone& bone : data_->Bones) sprites_.push_back(bone.Picture);
}

bool SkeletonAnimation::HasAnimation(std::string_view name) const { return data_ && data_->FindClip(name); }

// Makes the missing tracks up to the number: asking for track 2 first creates 0 and 1 as well,
// both empty.
SkeletonAnimation::Track& SkeletonAnimation::TrackAt(int track) {
    if (track >= std::ssize(tracks_)) tracks_.resize(track + 1);
    return tracks_[track];
}

// An entry without a clip has duration 0 and leaves the pose alone, so callers can queue it like
// any other.
TrackEntry SkeletonAnimation::MakeEntry(std::string_view name, bool loop) const {
    TrackEntry entry;
    entry.clip_ = data_ ? data_->FindClip(name) : nullptr;
    entry.loop_ = loop;
    if (!entry.clip_)
        Log::ContentFault((data_ ? data_->Name : GetNode().Path()) + " has no animation " + std::string(name));
    return entry;
}

TrackEntry& SkeletonAnimation::Replace(int index, TrackEntry entry, float mixSeconds) {
    Track& track = TrackAt(index);
    // The playing entry fades out from the moment it had reached: Advance does not move it on.
    // Entries queued behind it are dropped, as is one that was still fading.
    track.fading = track.entries.empty() ? TrackEntry{} : std::move(track.entries.front());
    track.mixed = 0;
    track.entries.clear();
    entry.mix_ = mixSeconds;
    return track.entries.emplace_back(std::move(entry));
}

TrackEntry& SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loop, float mixSeconds) {
    return Replace(track, MakeEntry(name, loop), mixSeconds);
}

void SkeletonAnimation::SetEmptyAnimation(int track, float mixSeconds) { Replace(track, {}, mixSeconds); }

TrackEntry& SkeletonAnimation::AddAnimation(int track, std::string_view name, bool loop, float delaySeconds) {
    std::deque<TrackEntry>& entries = TrackAt(track).entries;
    // A loop has been marked complete since its first turn. Clearing the mark makes the new entry
    // wait for the end of the current turn instead of starting in the middle of it.
    if (entries.size() == 1 && entries.front().loop_) entries.front().completed_ = false;
    // The delay is counted from the end of the entry in front. An empty one has duration 0, so it
    // ends at the first step and the delay runs from there.
    if (entries.empty() && delaySeconds > 0) entries.emplace_back();
    TrackEntry& entry = entries.emplace_back(MakeEntry(name, loop));
    entry.delay_ = delaySeconds;
    return entry;
}

TrackEntry* SkeletonAnimation::GetCurrent(int track) {
    std::deque<TrackEntry>& entries = TrackAt(track).entries;
    return entries.empty() || !entries.front().clip_ ? nullptr : &entries.front();
}

void SkeletonAnimation::Update() {
    // A callback in Advance may disable the component or change the tracks, so both are checked
    // again before each track.
    for (int track = 0; track < std::ssize(tracks_) && IsEnabled(); ++track)
        Advance(track, Time::DeltaTime() * TimeScale);
}

void SkeletonAnimation::Advance(int index, float seconds) {
    Track& track = tracks_[index];
    if (track.entries.empty()) return;
    track.mixed += seconds;
    TrackEntry& entry = track.entries.front();
    // Taken before this step can complete the entry: it tells whether the next one was already
    // waiting.
    const bool waited = entry.completed_;
    entry.TrackTime += seconds * entry.TimeScale;
    const float overshoot = entry.TrackTime - entry.Duration();
    // A loop ends at each wrap, other entries once. The test for forward time keeps a paused loop
    // of duration 0 from ending on each frame.
    const bool ends = overshoot >= 0 && (entry.loop_ ? seconds * entry.TimeScale > 0 : !entry.completed_);
    entry.TrackTime = entry.ClipTime();
    entry.completed_ |= ends;

    // The callbacks may replace anything here, so they are taken out and called last.
    const std::string_view name = entry.AnimationName();
    // Copied, because pop_front below may destroy the entry that holds it. The name is a view into
    // the clip and outlasts the entry.
    const std::function<void()> action = ends && entry.owner_ ? entry.onComplete_ : nullptr;
    if (entry.completed_ && track.entries.size() > 1) {
        TrackEntry& next = track.entries[1];
        // In the step that ends the entry, only the overshoot counts against the delay; after
        // that, whole steps do. A delay of 0.5 with an overshoot of 0.2 leaves 0.3, and a step of
        // 0.4 then starts the next entry 0.1 seconds in.
        next.delay_ -= waited ? seconds : overshoot;
        if (next.delay_ <= 0) {
            next.TrackTime = -next.delay_;
            track.entries.pop_front();
        }
    }
    if (action) action();
    if (ends && !name.empty()) OnComplete(index, name);
}

// Throws for an unknown bone and without a skeleton, so callers can use the index unchecked.
int SkeletonAnimation::BoneIndex(std::string_view bone) const {
    const int index = data_ ? data_->FindBone(bone) : -1;
    if (index < 0) throw ContentError(GetNode().Path() + " has no bone " + std::string(bone));
    return index;
}

// Lasts until the next SetSkeleton. Null hides only this bone's picture; its children are still
// posed and drawn.
void SkeletonAnimation::SetBoneSprite(std::string_view bone, const Sprite* sprite) {
    sprites_[BoneIndex(bone)] = sprite;
}

Vec2 SkeletonAnimation::BonePosition(std::string_view bone) const {
    // Has to precede Pose, which takes data_ for granted.
    const int index = BoneIndex(bone);
    return Pose()[index].ToFigure.Origin / (GetNode().IsInWorld() ? PIXELS_PER_UNIT : 1);
}

Rect SkeletonAnimation::Bounds() const {
    if (!data_) return {};
    const std::vector<BonePose>& pose = Pose();
    const float units = GetNode().IsInWorld() ? PIXELS_PER_UNIT : 1;
    // Unset rather than an empty rectangle, which would draw the origin into the union.
    std::optional<Rect> covered;
    for (std::size_t i = 0; i < pose.size(); ++i) {
        if (!sprites_[i]) continue;
        const Rect piece = pose[i].ToFigure.Bounds(sprites_[i]->LocalRect());
        covered = covered ? covered->Union(piece) : piece;
    }
    if (!covered) return {};
    return {covered->Min / units, covered->Max / units};
}

const std::vector<BonePose>& SkeletonAnimation::Pose() const {
    using enum BoneProperty;
    std::vector<BonePose>& pose = PoseBuffer::instance().bones;
    pose.clear();
    // Starts from neutral values and the bone's own alpha, so nothing is left over from another
    // figure or frame.
    for (const Bone& bone : data_->Bones) pose.push_back({{0, 0, 0, 1, 1, 1, bone.Alpha, 0}, {}});

    for (const Track& track : tracks_) {
        if (track.entries.empty()) continue;
        const TrackEntry& entry = track.entries.front();
        // With 0.1 of 0.4 seconds mixed, the weight is 0.25. A property at 0 goes to 6 for a
        // fading value of 8 at 0.75, then to 8.5 for a new value of 16 at 0.25.
        const float weight = entry.mix_ > 0 ? std::min(track.mixed / entry.mix_, 1.f) : 1;
        Blend(track.fading.clip_, track.fading.ClipTime(), 1 - weight, pose);
        Blend(entry.clip_, entry.ClipTime(), weight, pose);
    }

    // A parent's matrix, alpha and flash must be final before its children take them over,
    // whatever the order of Bones.
    for (const int index : data_->ParentsFirst) {
        const Bone& bone = data_->Bones[index];
        BonePose& own = pose[index];
        own.ToFigure = Matrix::Of(bone.Position + Vec2{own[X], own[Y]}, bone.Rotation + own[Rotation],
                                  bone.Scale * Vec2{own[ScaleX], own[ScaleY]} * own[Scale]);
        if (bone.Parent < 0) continue;
        BonePose& parent = pose[bone.Parent];
        own.ToFigure = parent.ToFigure * own.ToFigure;
        // Alpha multiplies down the chain, so 0.5 under 0.5 shows at 0.25, whereas the stronger
        // flash wins.
        own[Alpha] *= parent[Alpha];
        own[Flash] = std::max(own[Flash], parent[Flash]);
    }
    return pose;
}

void SkeletonAnimation::Paint(Painter& painter) const {
    if (!data_) return;
    const Matrix toNode = Matrix{}.Scaled(painter.UnitsPerPixel());
    const std::vector<BonePose>& pose = Pose();
    // Draws in the order of Bones, not of ParentsFirst, so a later bone covers an earlier one even
    // if it is its parent.
    for (std::size_t i = 0; i < pose.size(); ++i) {
        BonePose own = pose[i];
        const Bone& bone = data_->Bones[i];
        const float alpha = own[BoneProperty::Alpha] * bone.Tint.a * Tint.a, flash = own[BoneProperty::Flash];
        if (!sprites_[i] || alpha <= 0) continue;
        const Matrix local = toNode * own.ToFigure;
        painter.DrawSprite(*sprites_[i], local,
                           {bone.Tint.r * Tint.r, bone.Tint.g * Tint.g, bone.Tint.b * Tint.b, alpha}, bone.Additive);
        // A second, additive pass over the same sprite makes the flash; with alpha 0.8 and flash
        // 0.5 its alpha is 0.4.
        if (flash > 0) painter.DrawSprite(*sprites_[i], local, Color{}.WithAlpha(alpha * flash), true);
    }
}

}  // namespace ostrel
