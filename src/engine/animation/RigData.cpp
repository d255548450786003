/*
 * Turns a rig file into a RigData in which bones, slots and parts are indices, and keeps the
 * result for the run. Load checks the cache, reads the text and calls Parse, which fills the
 * records through their Fields methods and hands them to a Linker. That links bones, slots, clips
 * and skins in this order, since each stage looks names up in lists the earlier ones filled.
 * Mistakes are thrown as std::runtime_error and end in Load as a log line and a null.
 */
#include "engine/animation/RigData.h"

#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "platform/Log.h"
#include "platform/json/Json.h"

namespace engine {
namespace {

using platform::FromJson;
using platform::Json;
using Names = std::vector<std::string>;
using Tracks = std::map<std::string, std::map<std::string, Json>>;

constexpr float kShortestClip = 0.01f;
// In the order of RigData::BoneChannel: the index of a name here is the channel's offset within
// its bone.
constexpr std::array<const char*, RigData::kBoneChannels> kChannelNames = {"x",      "y",      "rotation",
                                                                           "scaleX", "scaleY", "scale"};
constexpr std::array<const char*, 5> kEaseNames = {"smooth", "linear", "in", "out", "back"};
// Runs parallel to kEaseNames, so a new ease needs an entry at the same place in both.
constexpr std::array<Ease, 5> kEases = {Ease::SineInOut, Ease::Linear, Ease::QuadIn, Ease::QuadOut, Ease::BackOut};

struct BoneRecord {
    std::string name, parent;
    // Neutral values: 0 for the channels that add, 1 for those that multiply. Skins use this
    // record for their changes too, so a channel left at its default alters nothing.
    std::array<float, RigData::kBoneChannels> channels{0, 0, 0, 1, 1, 1};
    void Fields(auto& field) {
        field("name", name);
        field("parent", parent);
        for (size_t i = 0; i < channels.size(); ++i) field(kChannelNames[i], channels[i]);
    }
};

struct SlotRecord {
    std::string name, bone;
    std::optional<std::string> part;
    float alpha = 1;
    void Fields(auto& field) {
        field("name", name);
        field("bone", bone);
        field("part", part);
        field("alpha", alpha);
    }
};

struct SkinRecord {
    // Optional, because an empty prefix of the skin's own differs from taking over the rig's.
    std::optional<std::string> prefix;
    std::map<std::string, std::string> parts;
    std::map<std::string, BoneRecord> bones;
    void Fields(auto& field) {
        field("prefix", prefix);
        field("parts", parts);
        field("bones", bones);
    }
};

// NOLINTNEXTLINE(bugprone-exception-escape): only the JSON library's destructor could throw, and it is noexcept.
struct ClipRecord {
    float duration = 0;
    Tracks bones, slots;
    Json events;
    void Fields(auto& field) {
        field("duration", duration);
        field("bones", bones);
        field("slots", slots);
        field("events", events);
    }
};

struct RigRecord {
    std::string prefix;
    std::map<std::string, std::string> parts;
    std::vector<BoneRecord> bones;
    std::vector<SlotRecord> slots;
    std::map<std::string, SkinRecord> skins;
    std::map<std::string, ClipRecord> clips;
    void Fields(auto& field) {
        field("prefix", prefix);
        field("parts", parts);
        field("bones", bones);
        field("slots", slots);
        field("skins", skins);
        field("clips", clips);
    }
};

size_t IndexOf(const auto& names, const std::string& name, std::string_view kind) {
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) throw std::runtime_error(fmt::format("unknown {} \"{}\"", kind, name));
    return found - names.begin();
}

void Declare(Names& names, const std::string& name) {
    if (std::count(names.begin(), names.end(), name))
        throw std::runtime_error(fmt::format("\"{}\" is declared twice", name));
    names.push_back(name);
}

/// Either one constant value or a list of [time, value] and [time, value, ease].
template <class T>
Keyframes<T> ReadKeys(const Json& json, float duration) {
    if (!json.is_array()) return {{0, FromJson<T>(json)}};
    Keyframes<T> keys;
    for (const Json& entry : json) {
        if (!entry.is_array() || entry.size() < 2) throw std::runtime_error("a key is [time, value]");
        Keyframe<T> key{FromJson<float>(entry[0]), FromJson<T>(entry[1])};
        if (entry.size() > 2) key.ease = kEases[IndexOf(kEaseNames, FromJson<std::string>(entry[2]), "ease")];
        // Times may repeat but not fall, and must lie between 0 and the duration. With a duration
        // of 1, keys at 0.2, 0.5 and 0.5 pass; 0.4 after 0.5 throws, and so does 1.1.
        if (key.time < (keys.empty() ? 0 : keys.back().time) || key.time > duration) {
            throw std::runtime_error(fmt::format("the key at {} is out of order or past the end", key.time));
        }
        keys.push_back(std::move(key));
    }
    if (keys.empty()) throw std::runtime_error("a list of keys is empty");
    return keys;
}

/// Resolves the names of a rig file.
class Linker {
public:
    explicit Linker(RigRecord file) : file(std::move(file)) {}

    RigData Link() {
        LinkBones();
        LinkSlots();
        for (const auto& [name, clip] : file.clips) {
            try {
                rig.clips[name] = LinkClip(name, clip);
            } catch (const std::runtime_error& error) {
                throw std::runtime_error(fmt::format("clip \"{}\": {}", name, error.what()));
            }
        }
        // Skins come last, when the clips have named every part.
        if (file.skins.empty()) file.skins["default"] = {};
        for (const auto& [name, skin] : file.skins) rig.skins[name] = LinkSkin(skin);
        // Failing "default", this is the first skin by sorted name, not by its place in the file.
        rig.firstSkin = file.skins.contains("default") ? "default" : file.skins.begin()->first;
        // A plain return would copy a member. The move leaves the Linker spent, so Link is for one
        // call.
        return std::move(rig);
    }

private:
    void LinkBones() {
        const BoneRecord unmoved;
        for (const BoneRecord& bone : file.bones) {
            // The parent is looked up before the bone itself is declared, so a bone can name
            // neither itself nor a later one. This keeps parents ahead of their children in the
            // list.
            rig.bones.push_back(
                {bone.name, bone.parent.empty() ? -1 : static_cast<int>(IndexOf(bones, bone.parent, "parent"))});
            Declare(bones, bone.name);
            // Clips work relative to the rest pose, so neutral gets plain 0 and 1 here; the file's
            // own numbers go into the rest pose of each skin.
            rig.neutral.insert(rig.neutral.end(), unmoved.channels.begin(), unmoved.channels.end());
        }
    }

    void LinkSlots() {
        for (const SlotRecord& slot : file.slots) {
            Declare(slots, slot.name);
            rig.slotBones.push_back(IndexOf(bones, slot.bone, "bone"));
            rig.neutral.push_back(slot.alpha);
        }
        // Needs a second pass, as all alphas come before the first part. With 2 bones and 3 slots,
        // the bones take channels 0 to 11, the alphas 12 to 14 and the parts 15 to 17, which is
        // how AlphaChannel and PartChannel count.
        for (const SlotRecord& slot : file.slots) rig.neutral.push_back(Part(slot.part.value_or(slot.name)));
    }

    // Gives the index of a part and adds the name when it is new, so parts need no declaration.
    // The index is a float because a pose holds only floats.
    float Part(const std::string& name) {
        if (!std::count(parts.begin(), parts.end(), name)) parts.push_back(name);
        return static_cast<float>(IndexOf(parts, name, "part"));
    }

    RigData::Clip LinkClip(const std::string& name, const ClipRecord& record) {
        if (record.duration < kShortestClip) throw std::runtime_error("it needs a duration");
        RigData::Clip clip{name, record.duration};
        for (const auto& [bone, tracks] : record.bones) {
            const size_t first = IndexOf(bones, bone, "bone") * RigData::kBoneChannels;
            for (const auto& [channel, keys] : tracks) {
                clip.timelines.push_back(
                    {first + IndexOf(kChannelNames, channel, "channel"), ReadKeys<float>(keys, clip.duration)});
            }
        }
        for (const auto& [slot, tracks] : record.slots) {
            for (const auto& [channel, keys] : tracks) {
                clip.timelines.push_back(LinkSlotTrack(IndexOf(slots, slot, "slot"), channel, keys, clip.duration));
            }
        }
        if (!record.events.is_null()) clip.events = ReadKeys<std::string>(record.events, clip.duration);
        return clip;
    }

    RigData::Timeline LinkSlotTrack(size_t slot, const std::string& channel, const Json& keys, float duration) {
        if (channel == "alpha") return {rig.AlphaChannel(slot), ReadKeys<float>(keys, duration)};
        if (channel != "part") throw std::runtime_error(fmt::format("unknown channel \"{}\"", channel));
        RigData::Timeline timeline{rig.PartChannel(slot)};
        // Names are read first and then swapped for part indices. Time and value carry over; an
        // ease is checked by ReadKeys but not kept.
        for (const auto& key : ReadKeys<std::string>(keys, duration))
            timeline.keys.push_back({key.time, Part(key.value)});
        return timeline;
    }

    RigData::Skin LinkSkin(const SkinRecord& record) const {
        RigData::Skin skin;
        for (const BoneRecord& bone : file.bones)
            skin.rest.insert(skin.rest.end(), bone.channels.begin(), bone.channels.end());
        for (const auto& [bone, change] : record.bones) {
            float* rest = &skin.rest[IndexOf(bones, bone, "bone") * RigData::kBoneChannels];
            for (size_t i = 0; i < change.channels.size(); ++i) {
                // Position and rotation add, scales multiply. A bone at x 10 with scaleX 2,
                // changed by x 5 and scaleX 0.5, rests at x 15 with scaleX 1.
                rest[i] = i < RigData::kScaleX ? rest[i] + change.channels[i] : rest[i] * change.channels[i];
            }
        }
        // One entry per part in index order, so that the number in a part channel picks its
        // sprite.
        for (const std::string& part : parts) skin.sprites.push_back(SpriteOf(part, record));
        return skin;
    }

    // The skin's own parts win over the rig's, and failing both the name follows the prefix: "arm"
    // with the prefix "hero/" gives "hero/arm". An empty part stays empty, or the prefix alone
    // would pass for a sprite name.
    std::string SpriteOf(const std::string& part, const SkinRecord& skin) const {
        if (skin.parts.contains(part)) return skin.parts.at(part);
        if (file.parts.contains(part)) return file.parts.at(part);
        return part.empty() ? part : skin.prefix.value_or(file.prefix) + part;
    }

    RigRecord file;
    RigData rig;
    Names bones, slots, parts;
};

struct RigCache {
    StringMap<std::shared_ptr<const RigData>> rigs;
};

}  // namespace

RigData RigData::Parse(std::string_view json) {
    return Linker(platform::FromJsonText<RigRecord>(json)).Link();
}

std::shared_ptr<const RigData> RigData::Load(std::string_view name) {
    // The entry is made before the file is read and stays null on failure, so a bad rig is neither
    // read nor logged again.
    const auto [entry, isNew] = App().Shared<RigCache>().rigs.try_emplace(std::string(name));
    if (!isNew) return entry->second;
    const std::string file = fmt::format("rigs/{}.json", name);
    const std::optional<std::string> text = App().GetAssets().ReadText(file);
    try {
        if (text)
            entry->second = std::make_shared<RigData>(Parse(*text));
        else
            App().GetAssets().ReportMissing("rig", file);
    } catch (const std::runtime_error& error) {
        platform::Log::Error("{}: {}", file, error.what());
    }
    return entry->second;
}

}  // namespace engine
