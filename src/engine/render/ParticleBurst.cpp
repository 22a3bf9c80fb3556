/*
 * Simulates and draws short-lived dots. Play appends particles, each with its own random angle and
 * speed; Update moves and ages them, then drops the expired ones; Draw derives size and opacity
 * from age and changes nothing. Update may itself call Play when the repeat time has passed, and
 * those new particles take part in the same step.
 */
#include "engine/render/ParticleBurst.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Tessellator.h"
#include "engine/time/Clock.h"

namespace engine {

namespace {
// A small generator of its own, so bursts look the same with every standard library.
class Random {
public:
    // A xorshift state of zero would stay zero for ever, so a zero seed is replaced.
    explicit Random(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    float Next() {  // [0, 1)
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // The upper 24 bits fit a float exactly, so the result cannot round up to 1.
        return static_cast<float>(state_ >> 8) / 16777216.0f;
    }

private:
    uint32_t state_;
};
}  // namespace

void ParticleBurst::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleBurst::Play() {
    Random random(seed * 2654435761u + plays_++);
    Vec2 origin = transform().position().xy();
    sinceBurst_ = 0.0f;
    for (int i = 0; i < std::max(0, count); ++i) {
        float degrees = direction + (random.Next() - 0.5f) * spread;
        float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        // With speed 3 and speedVariation 0.5 the result lies between 1.5 and 4.5.
        float v = speed * (1.0f + (random.Next() * 2.0f - 1.0f) * speedVariation);
        Color c = colors.empty() ? Color::White() : colors[static_cast<size_t>(random.Next() * static_cast<float>(colors.size())) % colors.size()];
        particles_.push_back({origin, Vec2{std::cos(radians), std::sin(radians)} * v, 0.0f, c});
    }
}

void ParticleBurst::Stop() { particles_.clear(); }

void ParticleBurst::Update() {
    float dt = useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    sinceBurst_ += dt;
    // Play sets the timer back to zero, so time beyond the mark is not carried over and a long
    // frame still gives a single burst.
    if (repeatEvery > 0.0f && sinceBurst_ >= repeatEvery) Play();
    if (particles_.empty()) return;
    for (Particle& p : particles_) {
        // Velocity changes before position, so this step's gravity already affects the move.
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
        p.age += dt;
    }
    std::erase_if(particles_, [this](const Particle& p) { return p.age >= lifetime; });
}

void ParticleBurst::Draw(const Camera& camera, DrawList& list) const {
    float ppu = camera.PixelsPerUnit();
    for (const Particle& p : particles_) {
        float t = lifetime > 0.0f ? std::clamp(p.age / lifetime, 0.0f, 1.0f) : 1.0f;
        float radius = 0.5f * (size + (endSize - size) * t) * ppu;
        if (radius <= 0.0f) continue;
        Color c = fadeOut ? p.color.WithAlpha(p.color.a * (1.0f - t)) : p.color;
        const Vec2 center[] = {camera.WorldToScreenPoint(p.position).xy()};
        Tessellator::Stroke dot;
        dot.startWidth = dot.endWidth = radius * 2.0f;
        Tessellator::Polyline(center, dot, Triangles(list, c).vertices);
    }
}

}  // namespace engine
