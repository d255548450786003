#pragma once

#include <memory>
#include <string>

#include "engine/animation/Keyframes.h"
#include "engine/core/StringMap.h"

namespace engine {

/// The contents of a rig file (see docs/content.md), with every name turned into an index.
///
/// A pose is a flat list of channels: those of each bone, then the alpha of each slot, then the part that each slot
/// shows. A clip is a set of keyed channels, so playing and blending need not know what a channel means.
struct RigData {
    /// The first three add to the bone's rest pose; the others multiply it.
    enum BoneChannel { kX, kY, kRotation, kScaleX, kScaleY, kScale, kBoneChannels };
    using Pose = std::vector<float>;

    struct Bone {
        std::string name;
        int parent = -1;  ///< Comes before its children.
    };
    struct Skin {
        Pose rest;                         ///< The bones' channels alone.
        std::vector<std::string> sprites;  ///< By part; empty for one that this skin leaves out.
    };
    struct Timeline {
        size_t channel = 0;
        Keyframes<float> keys;
    };
    struct Clip {
        std::string name;
        float duration = 0;
        std::vector<Timeline> timelines;
        Keyframes<std::string> events;  ///< May be empty.
    };

    /// Throws std::runtime_error, saying what is wrong and where.
    static RigData Parse(std::string_view json);
    /// assets/rigs/NAME.json, read once in a run. One that is missing or malformed is logged once and gives null.
    static std::shared_ptr<const RigData> Load(std::string_view name);

    size_t AlphaChannel(size_t slot) const { return bones.size() * kBoneChannels + slot; }
    size_t PartChannel(size_t slot) const { return AlphaChannel(slotBones.size()) + slot; }

    std::vector<Bone> bones;
    std::vector<size_t> slotBones;  ///< The bone of each slot, back to front.
    Pose neutral;                   ///< The pose when no clip plays.
    StringMap<Skin> skins;
    std::string firstSkin;
    StringMap<Clip> clips;
};

}  // namespace engine
