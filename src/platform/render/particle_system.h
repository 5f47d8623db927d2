#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/particle_hit.h"
#include "platform/render/render_device.h"
#include "platform/render/world_drawable.h"

namespace engine {

struct Sprite;

// A number of particles emitted all at once, `time` seconds into each cycle.
struct ParticleBurst {
    float time = 0;
    int count = 0;
};

// Square (or sprite) particles: emitted by rate and bursts over a cycle of `duration` seconds,
// looping or once; each lives a random lifetime, leaves along `direction` within `spreadAngle`
// at a random speed, falls with `gravity`, and blends colour and size from birth to death.
// A one-shot system stops by itself when its cycle is over and its last particle died, and then
// calls onStopped. Particles may collide with bodies through a collision query (see ParticleHit).
class ParticleSystem : public WorldDrawable {
  public:
    // ---- Timing (seconds)
    float duration = 1;
    bool looping = false;
    // Starts playing whenever the object becomes active (pooled effects replay when reused).
    bool playOnAwake = true;
    // Runs on real time, ignoring the time scale.
    bool useUnscaledTime = false;

    // ---- Each particle at birth (random within [min, max])
    float startLifetimeMin = 1, startLifetimeMax = 1;
    float startSpeedMin = 2, startSpeedMax = 2;        // units per second
    float startSizeMin = 0.25f, startSizeMax = 0.25f;  // units, side of the square
    // Degrees from the object's right axis (turning and mirroring with it), and the full width of
    // the cone around it.
    float direction = 90;
    float spreadAngle = 0;
    // Particles appear anywhere within this radius (units) of the object.
    float shapeRadius = 0;

    // ---- Over life
    Vec2 gravity{0, 0};  // units per second squared
    Color startColor = Color::White();
    Color endColor = Color::White();
    float startSizeScale = 1, endSizeScale = 1;

    // ---- Emission
    float emissionRate = 10;  // particles per second while emitting
    std::vector<ParticleBurst> bursts;
    int maxParticles = 1000;
    // World space leaves particles behind a moving emitter; local space carries them along.
    bool worldSpace = true;

    // ---- Look
    const Sprite* sprite = nullptr;  // null: plain squares
    BlendMode blend = BlendMode::Alpha;

    // ---- Collisions (world space only)
    bool collisionEnabled = false;
    uint32_t collisionMask = 0xffffffffu;
    // A particle that meets something dies; otherwise it bounces with this share of its speed.
    bool killOnCollision = true;
    float bounce = 0.5f;
    // Called after the frame's simulation for every collision of a particle.
    std::function<void(const ParticleHit&)> onParticleCollision;
    // This system's query; when empty the engine-wide one (SetCollisionQuery) is used.
    ParticleCollisionQuery collisionQuery;
    // Installs the engine-wide query (the physics module does, for the current engine).
    static void SetCollisionQuery(ParticleCollisionQuery query);

    // Called once when a played system has stopped emitting and its last particle died.
    std::function<void()> onStopped;
    // 0: a seed from the engine's sequence, fixed at first play.
    uint32_t randomSeed = 0;

    // Starts a cycle (a stopped or finished system restarts; a playing one goes on).
    void Play();
    // Stops emitting; live particles finish their lives unless `clear`.
    void Stop(bool clear = false);
    // Removes every live particle.
    void Clear();
    // Emits particles now, playing or not.
    void Emit(int count);
    // Advances by `seconds` (Update does this every frame with the frame's time).
    void Simulate(float seconds);

    // Emitting, or with particles still alive after Play.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle.
    float time() const { return time_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Draw(DrawContext& ctx) override;

    struct Particle {
        Vec2 position;  // world or local, as worldSpace says
        Vec2 velocity;
        float age = 0, lifetime = 1, size = 0.25f;
    };
    const std::vector<Particle>& particles() const { return particles_; }

  private:
    float Range(float a, float b);
    void EmitOne();
    // Room for the most a cycle can have alive at once.
    void TakeRoom();
    void Collide(Particle& p, Vec2 from, std::vector<ParticleHit>& hits, std::vector<char>& dead,
                 size_t index);

    std::vector<Particle> particles_;
    std::vector<ParticleHit> hits_;  // this frame's collisions, reported after the motion
    std::vector<char> dead_;         // per particle, this frame
    std::mt19937 rng_;
    bool seeded_ = false;
    bool playing_ = false;
    bool emitting_ = false;
    float time_ = 0;
    float emitDebt_ = 0;
    size_t nextBurst_ = 0;
};

}  // namespace engine
