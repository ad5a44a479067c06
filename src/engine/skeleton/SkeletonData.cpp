/*
 * Turns the XML description of a figure into bones and clips, and samples the clips over time.
 * SkeletonData::Of answers from a library shared by the whole program, and on a miss ReadSkeleton
 * does the work in a fixed order: bones, then their parents, then the parents-first order, then
 * the clips. Each later step looks up bones that the earlier ones have stored. Parents and
 * channels refer to bones by index, so Bones must not be reordered after reading.
 */
#include "engine/skeleton/SkeletonData.h"

#include <map>

#include "engine/runtime/Application.h"
#include "engine/runtime/Singleton.h"
#include "engine/scene/Attributes.h"
#include "platform/Xml.h"

namespace ostrel {

namespace {

struct SkeletonLibrary : Singleton<SkeletonLibrary> {
    // A map never moves its elements, so the references that Of hands out stay good as more
    // figures are added. The transparent comparison lets a string_view be looked up without
    // building a string.
    std::map<std::string, SkeletonData, std::less<>> skeletons;
};

Bone ReadBone(Attributes attributes) {
    Bone bone;
    attributes.Read("name", bone.Name);
    attributes.Read("pos", bone.Position);
    attributes.Read("rotation", bone.Rotation);
    attributes.Read("scale", bone.Scale);
    attributes.Read("alpha", bone.Alpha);
    attributes.Read("color", bone.Tint);
    attributes.Read("additive", bone.Additive);
    if (std::string sprite; attributes.Read("sprite", sprite)) bone.Picture = Sprites::Get(sprite);
    return bone;
}

// A missing or empty attribute gives -1 without a fault, which is how a root bone is told. Only a
// name that matches no bone is reported.
int ReadBoneName(Attributes& attributes, std::string_view attribute, const SkeletonData& skeleton) {
    std::string name;
    if (!attributes.Read(attribute, name) || name.empty()) return -1;
    const int index = skeleton.FindBone(name);
    if (index < 0) attributes.Fail("there is no bone " + name);
    return index;
}

AnimationClip ReadClip(const XmlNode& element, const SkeletonData& skeleton, const std::string& file) {
    AnimationClip clip;
    Attributes attributes(element.Attributes, file);
    attributes.Read("name", clip.Name);
    attributes.Read("duration", clip.Duration);
    for (const XmlNode& child : element.Children) {
        AnimationChannel& channel = clip.Channels.emplace_back();
        Attributes values(child.Attributes, file);
        channel.BoneIndex = ReadBoneName(values, "bone", skeleton);
        // The names stand in the order of BoneProperty and must be kept in step with it.
        values.Read("property", channel.Property,
                    {"x", "y", "rotation", "scale", "scaleX", "scaleY", "alpha", "flash"});
        values.Read("keys", channel.Keys);
        ReadEase(values, "ease", channel.Curve);
        // AnimationChannel::At reads the first key unconditionally, so a channel without keys must
        // not get through.
        if (channel.BoneIndex < 0 || channel.Keys.empty()) values.Fail(clip.Name + ": a channel needs a bone and keys");
    }
    return clip;
}

// Counts the ancestors of each bone and sorts by that depth, so that a parent's index comes before
// its children's. Parents {2, -1, 1} give depths {2, 0, 1} and the order {1, 2, 0}.
std::vector<int> OrderParentsFirst(const std::vector<Bone>& bones, const std::string& file) {
    std::vector<int> depths(bones.size()), order(bones.size());
    for (int i = 0; i < std::ssize(bones); ++i) {
        order[i] = i;
        for (int above = bones[i].Parent; above >= 0; above = bones[above].Parent) {
            // A chain without a loop has fewer steps than there are bones, so a count above their
            // number proves a cycle and ends what would be an endless walk.
            if (++depths[i] > std::ssize(bones)) throw ContentError(file + ": " + bones[i].Name + " hangs from itself");
        }
    }
    std::ranges::stable_sort(order, {}, [&](int bone) { return depths[bone]; });
    return order;
}

SkeletonData ReadSkeleton(std::string_view name) {
    const std::string path = "Skeletons/" + std::string(name), file = path + ".xml";
    const XmlNode root = Application::LoadXml(path);
    const std::vector<const XmlNode*> bones = root.SelectAll("Bone");

    SkeletonData skeleton;
    skeleton.Name = name;
    for (const XmlNode* bone : bones) skeleton.Bones.push_back(ReadBone({bone->Attributes, file}));
    // Parents need a second pass because the bones are listed in drawing order, where a child may
    // come before its parent.
    for (std::size_t i = 0; i < bones.size(); ++i) {
        Attributes attributes(bones[i]->Attributes, file);
        skeleton.Bones[i].Parent = ReadBoneName(attributes, "parent", skeleton);
    }
    skeleton.ParentsFirst = OrderParentsFirst(skeleton.Bones, file);
    for (const XmlNode* clip : root.SelectAll("Animation")) skeleton.Clips.push_back(ReadClip(*clip, skeleton, file));
    return skeleton;
}

}  // namespace

float AnimationChannel::At(float seconds) const {
    // Finds the first key later than the given time, so the keys must be sorted by time. Outside
    // their range the nearest end value holds. The next key is strictly later than the previous
    // one, so the division below is never by zero, even where two keys share a time. Linear keys
    // (0, 10) and (2, 30) give 15 at 0.5 seconds.
    const auto next = std::ranges::upper_bound(Keys, seconds, {}, &Vec2::x);
    if (next == Keys.begin()) return Keys.front().y;
    if (next == Keys.end()) return Keys.back().y;
    const Vec2 previous = *(next - 1);
    return Lerp(previous.y, next->y, Evaluate(Curve, (seconds - previous.x) / (next->x - previous.x)));
}

const SkeletonData& SkeletonData::Of(std::string_view name) {
    auto& skeletons = SkeletonLibrary::instance().skeletons;
    if (const auto found = skeletons.find(name); found != skeletons.end()) return found->second;
    try {
        // The figure is stored only once it has been read completely, so a failed read leaves no
        // entry and the next call tries again.
        return skeletons.emplace(name, ReadSkeleton(name)).first->second;
    } catch (const XmlError& error) {
        throw ContentError(error.what());
    }
}

int SkeletonData::FindBone(std::string_view name) const {
    const auto found = std::ranges::find(Bones, name, &Bone::Name);
    return found == Bones.end() ? -1 : static_cast<int>(found - Bones.begin());
}

const AnimationClip* SkeletonData::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(Clips, name, &AnimationClip::Name);
    return found == Clips.end() ? nullptr : &*found;
}

}  // namespace ostrel
