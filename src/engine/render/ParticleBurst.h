#pragma once
// A burst of round particles thrown out from the object's position when played (or when the
// object becomes active, with playOnAwake, and again every `repeatEvery` seconds when set):
// they fly, fall with `gravity`, shrink and fade over their lifetime. Particles live in world space. Random but repeatable: each play draws from
// `seed` and the number of plays so far.

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Renderer.h"

namespace engine {

class ParticleBurst : public Renderer {
public:
    int count = 24;
    float lifetime = 0.8f;        // seconds
    float speed = 3.0f;           // world units a second
    float speedVariation = 0.5f;  // share of `speed` a particle may differ by
    float size = 0.15f;           // diameter at birth, world units
    float endSize = 0.0f;         // diameter at death
    float gravity = 4.0f;         // world units a second squared, downwards
    float direction = 90.0f;      // degrees, centre of the spread
    float spread = 360.0f;        // degrees
    std::vector<Color> colors;    // each particle takes one; white when empty
    bool fadeOut = true;
    bool playOnAwake = true;
    float repeatEvery = 0.0f;     // seconds between bursts after the first; 0 bursts once
    bool useUnscaledTime = false;
    uint32_t seed = 1;

    // Throws out `count` more particles (those still flying stay).
    void Play();
    void Stop();  // removes every particle
    bool isPlaying() const { return !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    void OnEnable() override;
    void Update() override;
    void Draw(const Camera& camera, DrawList& list) const override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0.0f;
        Color color;
    };
    std::vector<Particle> particles_;
    uint32_t plays_ = 0;
    float sinceBurst_ = 0.0f;
};

}  // namespace engine
