#pragma once

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace engine {

/// How particles look and move, in the pixels of their emitter's node, in degrees and in seconds.
struct ParticleStyle {
    /// Each particle draws its own value from between the two.
    struct Range {
        float least = 0;
        float most = least;
    };

    std::vector<std::string> sprites;
    std::vector<Color> colors = {Color{}};
    /// Particles a second; 0 for an emitter that only bursts.
    float rate = 0;
    Range life{1};
    /// The size of the rectangle about the node in which they appear.
    Vec2 area;
    Range direction{0, 360};
    Range speed;
    Vec2 gravity;
    /// How quickly the air slows them: with gravity they end up falling at gravity / drag.
    float drag = 0;
    Range rotation;
    Range spin;
    /// Turns a second about their long axis, as paper tumbles.
    Range flutter;
    Range scale{1};
    /// The share of its scale that a particle ends with.
    float endScale = 1;
    /// The shares of its life in which a particle fades in and out.
    float fadeIn = 0;
    float fadeOut = 0.3f;
    Clock clock = Clock::Game;
};

/// Bursts and streams of sprites, in the world or on a canvas. Particles move with the node and go when it is hidden.
/// One is only a moment of birth and a seed, from which its whole flight follows when it is drawn; so a run without a
/// display pays next to nothing, and the game's own random numbers are never touched.
class ParticleEmitter : public Graphic {
public:
    explicit ParticleEmitter(ParticleStyle particleStyle);

    ParticleEmitter& Burst(int count);
    /// Stops or resumes the stream. Particles under way live on.
    ParticleEmitter& SetEmitting(bool emit);
    /// Destroys the node once there is no stream and the last particle has gone.
    ParticleEmitter& DestroyWhenDone();
    size_t Count() const { return particles.size(); }

    void Draw(Painter& painter) override;

private:
    struct Particle {
        std::uint64_t seed;
        float age;
        float life;
    };

    void OnDisabled() override { particles.clear(); }
    void Update() override;
    void Draw(Painter& painter, const Particle& particle) const;

    ParticleStyle style;
    std::vector<const Sprite*> sprites;
    std::vector<Particle> particles;
    RandomStream random;
    float due = 0;
    bool emitting;
    bool destroyWhenDone = false;
};

}  // namespace engine
