#pragma once

#include <array>

#include "engine/animation/RigData.h"
#include "engine/core/Signal.h"
#include "engine/core/Time.h"
#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace engine {

/// A cut-out figure: sprites on a tree of bones, dressed by a skin and moved by clips. Two tracks play at once; what
/// the second keys, it takes from the first. A frame only moves the playheads on: the pose is worked out when the
/// figure is drawn or a bone is asked for. An unknown skin, clip or bone is logged and changes nothing.
class Rig : public Graphic {
public:
    static constexpr float kCrossFadeSeconds = 0.18f;

    struct PlayOptions {
        /// A clip that does not loop holds its last pose.
        bool loop = false;
        size_t track = 0;
        float timeScale = 1;
        /// A clip to loop once this one, played once, is over.
        std::string_view then;
    };

    /// The rig assets/rigs/NAME.json.
    explicit Rig(std::string_view name, std::string_view skin = {}) : Rig(RigData::Load(name), skin) {}
    explicit Rig(std::shared_ptr<const RigData> rigData, std::string_view skin = {});

    Rig& SetSkin(std::string_view name);
    /// Starts the clip from its beginning, fading over from what the track was playing.
    Rig& Play(std::string_view name, const PlayOptions& options);
    Rig& Play(std::string_view clip) { return Play(clip, {.loop = false}); }
    Rig& Loop(std::string_view clip) { return Play(clip, {.loop = true}); }
    /// Back to the rest pose at once.
    Rig& ClearTracks();
    /// Empty when the track has no clip.
    std::string_view CurrentClip(size_t track = 0) const;

    Rig& SetTimeScale(float scale);
    Rig& SetClock(Clock newClock);
    /// Mirrors the figure, but not the node's children.
    Rig& SetFlipped(bool flip);

    /// In the node's pixels.
    Vec2 BonePosition(std::string_view name);
    Vec2 BoneWorldPosition(std::string_view bone);
    /// What a slot shows now, counted from the back; null for nothing.
    const Sprite* SlotSprite(size_t slot);

    void Draw(Painter& painter) override;

    /// With the name of the clip. `completed` comes at the end of every loop.
    Signal<const std::string&> started, completed;
    /// With the name of the event.
    Signal<const std::string&> eventRaised;

private:
    struct Playhead {
        const RigData::Clip* clip = nullptr;
        float time = 0;

        void Apply(RigData::Pose& pose, size_t firstPartChannel) const;
    };
    struct Track {
        Playhead now, before;
        const RigData::Clip* then = nullptr;
        float fadeLeft = 0;
        float timeScale = 1;
        size_t nextEvent = 0;
        unsigned plays = 0;  ///< Tells that a listener has put something else on the track.
        bool loop = false;
        bool running = false;
    };

    void Update() override;
    void Advance(Track& track, float seconds);
    void Start(Track& track, const RigData::Clip& clip, const PlayOptions& options);
    const RigData::Clip* FindClip(std::string_view name) const;
    void Report(std::string_view kind, std::string_view name) const;
    void Blend(const Track& track);
    void UpdatePose();
    const Sprite* Shown(size_t slot) const { return sprites[static_cast<size_t>(pose[data->PartChannel(slot)])]; }

    std::shared_ptr<const RigData> data;
    const RigData::Skin* skin = nullptr;
    std::vector<const Sprite*> sprites;
    std::array<Track, 2> tracks;
    RigData::Pose pose, fadingPose;
    std::vector<Affine> placements;
    Clock clock = Clock::Game;
    float timeScale = 1;
    bool flipped = false;
};

}  // namespace engine
