/*
 * Plays clips on several tracks and turns them into bone placements and sprites. Play starts a
 * clip on a track, and Update moves the playheads and emits events; the pose is worked out only
 * when something is drawn or asked for. UpdatePose lays the tracks over the neutral pose in order,
 * so a later track wins on the channels it moves, and then combines the result with the skin's
 * rest values. Signal handlers may change the tracks while Update is running, which each track's
 * `plays` count brings to light.
 */
#include "engine/animation/Rig.h"

#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/render/Painter.h"
#include "engine/scene/Node.h"

namespace engine {

Rig::Rig(std::shared_ptr<const RigData> rigData, std::string_view skinName) : data(std::move(rigData)) {
    if (!data) return;
    if (!skinName.empty()) SetSkin(skinName);
    // An unknown name has left `skin` null, so the rig falls back to its first skin.
    if (!skin) SetSkin(data->firstSkin);
}

Rig& Rig::SetSkin(std::string_view name) {
    if (!data || !data->skins.contains(name)) {
        Report("skin", name);
        return *this;
    }
    // Points into `data`, which the rig shares and so keeps alive. An unknown name returns above
    // and leaves the current skin on.
    skin = &data->skins.find(name)->second;
    sprites.clear();
    for (const std::string& sprite : skin->sprites) sprites.push_back(GetSprite(sprite));
    return *this;
}

// A rig whose file could not be read has been reported already.
void Rig::Report(std::string_view kind, std::string_view name) const {
    if (data) App().GetAssets().ReportMissing(kind, name);
}

const RigData::Clip* Rig::FindClip(std::string_view name) const {
    if (data && data->clips.contains(name)) return &data->clips.find(name)->second;
    Report("clip", name);
    return nullptr;
}

Rig& Rig::Play(std::string_view name, const PlayOptions& options) {
    if (const RigData::Clip* clip = FindClip(name)) Start(tracks.at(options.track), *clip, options);
    return *this;
}

// The old playhead is kept as `before` and no longer moves, so the fade starts from a still pose.
// With no earlier clip there is nothing to fade from, and the new one shows in full at once.
void Rig::Start(Track& track, const RigData::Clip& clip, const PlayOptions& options) {
    // A clip that was replaced before its first frame is not worth fading from.
    const Playhead before = track.now.time > 0 ? track.now : track.before;
    track = {.now = {&clip},
             .before = before,
             .then = options.then.empty() ? nullptr : FindClip(options.then),
             .fadeLeft = before.clip ? kCrossFadeSeconds : 0,
             .timeScale = options.timeScale,
             .plays = track.plays + 1,
             .loop = options.loop,
             .running = true};
    // Emitted last, when the track is complete, so that a handler may itself call Play.
    started.Emit(clip.name);
}

Rig& Rig::ClearTracks() {
    // The count goes on rather than starting over, so that an Advance in progress notices that its
    // clip is gone.
    for (Track& track : tracks) track = {.plays = track.plays + 1};
    return *this;
}

std::string_view Rig::CurrentClip(size_t track) const {
    const RigData::Clip* clip = tracks.at(track).now.clip;
    return clip ? clip->name : std::string_view();
}

Rig& Rig::SetTimeScale(float scale) {
    timeScale = scale;
    return *this;
}

Rig& Rig::SetClock(Clock newClock) {
    clock = newClock;
    return *this;
}

Rig& Rig::SetFlipped(bool flip) {
    flipped = flip;
    return *this;
}

void Rig::Update() {
    const float seconds = Time::Delta(clock) * timeScale;
    if (seconds <= 0) return;
    for (Track& track : tracks) {
        // Fades follow the rig's time scale but not the track's, and finish even on a track that
        // has stopped.
        track.fadeLeft = std::max(track.fadeLeft - seconds, 0.f);
        if (track.running && track.timeScale > 0) Advance(track, seconds * track.timeScale);
    }
}

// Carries a step across the end of a loop: at 0.9 s in a clip of 1 s, a step of 0.3 s plays to the
// end, raises the events due, completes, and goes on to 0.2 s. Any handler may start another clip
// or clear the tracks; a changed `plays` then ends the call, as `clip` and the remaining time
// belong to the old clip.
void Rig::Advance(Track& track, float seconds) {
    const RigData::Clip& clip = *track.now.clip;
    const unsigned play = track.plays;
    while (seconds > 0) {
        const float left = clip.duration - track.now.time;
        track.now.time = seconds < left ? track.now.time + seconds : clip.duration;
        seconds -= left;
        while (track.nextEvent < clip.events.size() && clip.events[track.nextEvent].time <= track.now.time) {
            eventRaised.Emit(clip.events[track.nextEvent++].value);
            if (track.plays != play) return;
        }
        // Below zero, the step ended inside the clip; at exactly zero it reached the end, which
        // counts as completing.
        if (seconds < 0) return;

        track.running = track.loop;
        completed.Emit(clip.name);
        if (track.plays != play) return;
        // A follower takes over after the first completion, even from a looping clip, and starts
        // at its beginning: what remains of the step is dropped.
        if (track.then) return Start(track, *track.then, {.loop = true, .timeScale = track.timeScale});
        if (!track.loop) return;
        track.now.time = 0;
        track.nextEvent = 0;
    }
}

// Overwrites only the channels that the clip has timelines for. Part channels take the value of
// the last key reached, as they cannot be interpolated.
void Rig::Playhead::Apply(RigData::Pose& pose, size_t firstPartChannel) const {
    if (!clip) return;
    for (const auto& [channel, keys] : clip->timelines) {
        pose[channel] = channel < firstPartChannel ? Sample(keys, time) : KeyAt(keys, time)->value;
    }
}

// Parts cannot be mixed: they change as the fade begins.
void Rig::Blend(const Track& track) {
    const size_t parts = data->PartChannel(0);
    if (track.fadeLeft == 0) return track.now.Apply(pose, parts);
    // Both poses start from what the earlier tracks left, so a channel that only the old clip
    // moved fades back to that value.
    fadingPose = pose;
    track.before.Apply(fadingPose, parts);
    track.now.Apply(pose, parts);
    // The share of the old pose, falling from 1 to 0: halfway through the fade each clip counts
    // for half.
    const float share = Eased(Ease::SineInOut, track.fadeLeft / kCrossFadeSeconds);
    for (size_t channel = 0; channel < parts; ++channel)
        pose[channel] = Lerp(pose[channel], fadingPose[channel], share);
}

void Rig::UpdatePose() {
    pose = data->neutral;
    for (const Track& track : tracks) Blend(track);

    const Affine base = Affine::From({}, 0, {flipped ? -1 : 1, 1});
    placements.resize(data->bones.size());
    // One pass is enough only if each parent comes before its children in `bones`, as its
    // placement is read here. Flipping mirrors the roots' base, and through them every bone.
    for (size_t bone = 0; bone < placements.size(); ++bone) {
        const size_t first = bone * RigData::kBoneChannels;
        // Position and rotation add to the skin's rest values, while scales multiply them: a rest
        // scale of 2 posed at 1.5 gives 3.
        const auto sum = [&](size_t channel) { return skin->rest[first + channel] + pose[first + channel]; };
        const auto product = [&](size_t channel) { return skin->rest[first + channel] * pose[first + channel]; };
        const Vec2 scale = Vec2{product(RigData::kScaleX), product(RigData::kScaleY)} * product(RigData::kScale);
        const int parent = data->bones[bone].parent;
        placements[bone] = (parent < 0 ? base : placements[parent]) *
                           Affine::From({sum(RigData::kX), sum(RigData::kY)}, sum(RigData::kRotation), scale);
    }
}

Vec2 Rig::BonePosition(std::string_view name) {
    for (size_t bone = 0; data && bone < data->bones.size(); ++bone) {
        if (data->bones[bone].name != name) continue;
        // Worked out afresh, so the answer already reflects a Play or SetFlipped made since the
        // last frame.
        UpdatePose();
        return placements[bone].origin;
    }
    Report("bone", name);
    return {};
}

Vec2 Rig::BoneWorldPosition(std::string_view bone) {
    return GetNode().PixelTransform() * BonePosition(bone);
}

const Sprite* Rig::SlotSprite(size_t slot) {
    if (!data || slot >= data->slotBones.size()) return nullptr;
    UpdatePose();
    return Shown(slot);
}

void Rig::Draw(Painter& painter) {
    if (!data) return;
    UpdatePose();
    // Slots are drawn in their order in the data, so later ones cover earlier ones.
    for (size_t slot = 0; slot < data->slotBones.size(); ++slot) {
        const float alpha = pose[data->AlphaChannel(slot)];
        const Sprite* sprite = Shown(slot);
        if (sprite && alpha > 0)
            painter.DrawSprite(*sprite, placements[data->slotBones[slot]], Color{}.WithAlpha(alpha));
    }
}

}  // namespace engine
