/*
 * Keeps only a seed, an age and a life for each particle, and works out the rest whenever it is
 * drawn. Update ages the particles, drops those whose life is over and then adds the stream's new
 * ones through Burst. Draw replays each seed through the style, so a particle gets the same values
 * in every frame.
 */
#include "engine/animation/ParticleEmitter.h"

#include "engine/render/Painter.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

float Pick(RandomStream& random, ParticleStyle::Range range) {
    return random.Range(range.least, range.most);
}

// No choices give the type's default: a null sprite, which Draw skips, or a default colour.
template <class T>
T Pick(RandomStream& random, const std::vector<T>& choices) {
    return choices.empty() ? T{} : choices[random.Range(0, static_cast<int>(choices.size()))];
}

// With drag the velocity decays towards gravity / drag. At a speed of 100 with drag 2 and no
// gravity, a particle nears 50 pixels from its start and goes no further. No drag needs its own
// formula, as the other divides by it.
Vec2 Flight(Vec2 velocity, Vec2 gravity, float drag, float seconds) {
    if (drag <= 0) return velocity * seconds + gravity * (seconds * seconds / 2);
    const Vec2 terminal = gravity / drag;
    return terminal * seconds + (velocity - terminal) * ((1 - std::exp(-drag * seconds)) / drag);
}

// Rises from 0 to 1 over `length`: a share of 0.1 in a length of 0.2 gives 0.5. A length of 0
// gives 1 without dividing.
float Ramp(float share, float length) {
    return share < length ? share / length : 1;
}

}  // namespace

ParticleEmitter::ParticleEmitter(ParticleStyle particleStyle)
    : style(std::move(particleStyle)), random(Random::Cosmetic().Next()), emitting(style.rate > 0) {
    for (const std::string& name : style.sprites) sprites.push_back(GetSprite(name));
    // Room for a steady stream: 20 a second living up to 1.5 s need 30, and one more. Bursts may
    // still grow it.
    particles.reserve(static_cast<size_t>(std::ceil(style.rate * style.life.most)) + 1);
}

ParticleEmitter& ParticleEmitter::Burst(int count) {
    for (int i = 0; i < count; ++i) particles.push_back({random.Next(), 0, Pick(random, style.life)});
    return *this;
}

ParticleEmitter& ParticleEmitter::SetEmitting(bool emit) {
    emitting = emit;
    return *this;
}

ParticleEmitter& ParticleEmitter::DestroyWhenDone() {
    destroyWhenDone = true;
    return *this;
}

void ParticleEmitter::Update() {
    const float seconds = Time::Delta(style.clock);
    for (Particle& particle : particles) particle.age += seconds;
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (emitting) {
        // The fraction is carried over: at 50 a second, frames of 0.016 s bring 0.8, then 1.6,
        // which emits one and keeps 0.6.
        due += style.rate * seconds;
        Burst(static_cast<int>(due));
        due -= std::floor(due);
    } else if (destroyWhenDone && particles.empty()) {
        GetNode().Destroy();
    }
}

void ParticleEmitter::Draw(Painter& painter) {
    for (const Particle& particle : particles) Draw(painter, particle);
}

void ParticleEmitter::Draw(Painter& painter, const Particle& particle) const {
    // The order of the draws below is part of the look: a draw added or skipped changes every
    // value after it.
    RandomStream own(particle.seed);
    const Sprite* sprite = Pick(own, sprites);
    if (!sprite) return;
    const float age = particle.age;
    const float share = age / particle.life;

    const Vec2 start = style.area * Vec2{own.Range(-0.5f, 0.5f), own.Range(-0.5f, 0.5f)};
    const float direction = Radians(Pick(own, style.direction));
    const Vec2 velocity = Vec2{std::cos(direction), std::sin(direction)} * Pick(own, style.speed);
    const float rotation = Pick(own, style.rotation);
    const float spin = Pick(own, style.spin);
    const float scale = Pick(own, style.scale) * Lerp(1.f, style.endScale, share);
    // At one turn a second the sprite is edge-on after 0.25 s and mirrored after 0.5 s; no flutter
    // gives 1.
    const float tumble = std::cos(2 * kPi * Pick(own, style.flutter) * age);
    const Color color = Pick(own, style.colors);

    const Vec2 place = start + Flight(velocity, style.gravity, style.drag, age);
    const float alpha = color.a * Ramp(share, style.fadeIn) * Ramp(1 - share, style.fadeOut);
    painter.DrawSprite(*sprite, Affine::From(place, rotation + spin * age, {scale, scale * tumble}),
                       color.WithAlpha(alpha));
}

}  // namespace engine
