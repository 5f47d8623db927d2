/*
 * Simulates and draws short-lived particles. Play resets the cycle, and each Simulate then emits
 * what falls due, ages and moves the particles, removes the dead and only then calls the handlers.
 * Two flags carry the state: emitting_ ends with the cycle or Stop, while playing_ lasts until the
 * final particle is gone, which is when onStopped is due. Draw reads the particles without
 * changing them.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/render/draw_context.h"
#include "platform/render/render_service.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_library.h"

namespace engine {

void ParticleSystem::SetCollisionQuery(ParticleCollisionQuery query) {
    Engine::Current().GetService<RenderService>().particleCollisionQuery = std::move(query);
}

float ParticleSystem::Range(float a, float b) {
    // An empty or reversed range returns its first value without drawing a number, so fixed
    // settings do not advance the random sequence.
    if (b <= a) return a;
    return std::uniform_real_distribution<float>(a, b)(rng_);
}

void ParticleSystem::Play() {
    // Seeded once per system: a replay continues the sequence instead of repeating the first play.
    if (!seeded_) {
        rng_.seed(randomSeed != 0 ? randomSeed
                                  : Engine::Current().GetService<RenderService>().NextParticleSeed());
        seeded_ = true;
    }
    if (emitting_) return;
    playing_ = true;
    emitting_ = true;
    time_ = 0;
    emitDebt_ = 0;
    nextBurst_ = 0;
    // Simulate walks the bursts with a single index and stops at the first one not yet due, so
    // they must be in time order.
    std::sort(bursts.begin(), bursts.end(),
              [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
    TakeRoom();
}

// Taken when the system is switched on (a pool makes its members up front) and again at a play
// whose settings need more: a pooled effect replays in the storage it has, never growing a
// particle at a time.
void ParticleSystem::TakeRoom() {
    // The defaults give 10 per second * 1 second + 1 = 11, doubled below to 22 and then capped by
    // maxParticles.
    float peak = emissionRate * std::max(startLifetimeMax, startLifetimeMin) + 1;
    for (const ParticleBurst& b : bursts)
        peak += static_cast<float>(std::max(0, b.count));
    // A replay (a hit effect struck again) starts while the last cycle's particles still fly.
    peak *= 2;
    const size_t room =
        static_cast<size_t>(std::clamp(peak, 0.0f, static_cast<float>(std::max(0, maxParticles))));
    if (particles_.capacity() < room) particles_.reserve(room);
    if (dead_.capacity() < room) dead_.reserve(room);
    if (collisionEnabled && hits_.capacity() < room) hits_.reserve(room);
}

void ParticleSystem::Stop(bool clear) {
    // playing_ stays set, so the next Simulate that finds no particles left still calls onStopped.
    emitting_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    if (!seeded_) {
        rng_.seed(randomSeed != 0 ? randomSeed
                                  : Engine::Current().GetService<RenderService>().NextParticleSeed());
        seeded_ = true;
    }
    for (int i = 0; i < count; ++i)
        EmitOne();
    // Lets a system that was never played finish too, with onStopped once these particles are
    // gone.
    if (count > 0) playing_ = true;
}

void ParticleSystem::EmitOne() {
    // At the limit a new particle is dropped, not queued for later.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    Particle p;
    // The spread is split around the direction: 90 with a spread of 30 gives 75 to 105 degrees.
    const float angle = (direction + Range(-spreadAngle * 0.5f, spreadAngle * 0.5f)) * kDeg2Rad;
    const Vec3 local{std::cos(angle), std::sin(angle), 0};
    // Normalised so the transform sets only the heading and not the speed. In local space the
    // object's matrix is applied when drawing.
    Vec2 dir = worldSpace ? transform()->TransformDirection(local).xy().Normalized() : local.xy();
    p.velocity = dir * Range(startSpeedMin, startSpeedMax);
    Vec2 offset;
    if (shapeRadius > 0) {
        const float a = Range(0, 2 * kPi);
        // The square root spreads particles evenly over the disc: a draw of 0.25 gives half the
        // radius, and that inner disc is a quarter of the area.
        const float r = shapeRadius * std::sqrt(Range(0, 1));
        offset = {std::cos(a) * r, std::sin(a) * r};
    }
    p.position = worldSpace ? transform()->position().xy() + offset : offset;
    // Draw divides by the lifetime, so it must stay above zero.
    p.lifetime = std::max(Range(startLifetimeMin, startLifetimeMax), 1e-3f);
    p.size = Range(startSizeMin, startSizeMax);
    particles_.push_back(p);
}

void ParticleSystem::OnEnable() {
    TakeRoom();
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    // A hidden effect keeps nothing alive and owes no notice.
    emitting_ = false;
    // With both flags down, a later Simulate does not see a finished system and onStopped stays
    // silent.
    playing_ = false;
    particles_.clear();
}

void ParticleSystem::Update() {
    Simulate(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void ParticleSystem::Collide(Particle& p, Vec2 from, std::vector<ParticleHit>& hits, std::vector<char>& dead,
                             size_t index) {
    // The system's own query comes before the shared one; with neither, particles pass through
    // everything.
    const ParticleCollisionQuery* query = &collisionQuery;
    if (!*query) {
        auto* service = Engine::Current().FindService<RenderService>();
        if (!service || !service->particleCollisionQuery) return;
        query = &service->particleCollisionQuery;
    }
    if ((p.position - from).SqrLength() < 1e-12f) return;  // a ray of zero length asks nothing
    ParticleHit hit;
    if (!(*query)(from, p.position, collisionMask, hit)) return;
    hits.push_back(hit);
    if (killOnCollision) {
        // Only marked here: removing it now would shift the indices Simulate is looping over.
        dead[index] = 1;
        return;
    }
    // Reflect off the surface, a hair in front of it.
    const Vec2 n = hit.normal.Normalized();
    // Mirrors the velocity about the surface, then scales it. With normal (0, 1) and bounce 0.5,
    // (3, -4) has a dot product of -4, reflects to (3, 4) and leaves as (1.5, 2).
    p.velocity = (p.velocity - n * (2 * Vec2::Dot(p.velocity, n))) * bounce;
    p.position = hit.point + n * 0.01f;
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds < 0) seconds = 0;
    // Emission over the cycle.
    if (emitting_) {
        float remaining = seconds;
        while (true) {
            // A looping step is cut at the end of the cycle and the rest goes round again: at 0.9
            // of a 1 second cycle, 0.3 seconds become 0.1 and then 0.2.
            const float step = looping ? std::min(remaining, duration - time_) : remaining;
            const float end = time_ + step;
            // The index moves past each burst as it fires, so none fires twice in a cycle. Bursts
            // set later than the duration are not reached.
            for (; nextBurst_ < bursts.size() && bursts[nextBurst_].time <= end &&
                   bursts[nextBurst_].time <= duration;
                 ++nextBurst_)
                for (int i = 0; i < bursts[nextBurst_].count; ++i)
                    EmitOne();
            // A one-shot step may run past the duration; only the part inside it emits.
            const float emitting = std::max(0.0f, std::min(end, duration) - time_);
            // The fraction is carried over: 10 per second at 60 frames per second adds about 0.17
            // a frame, so a particle appears roughly every sixth frame.
            emitDebt_ += emissionRate * emitting;
            while (emitDebt_ >= 1) {
                EmitOne();
                emitDebt_ -= 1;
            }
            time_ = end;
            remaining -= step;
            // Without the duration test, a looping system of zero length would never use up the
            // remaining time and would spin here.
            if (looping && time_ >= duration && duration > 0) {
                time_ -= duration;
                nextBurst_ = 0;
                if (remaining > 0) continue;
            }
            break;
        }
        if (!looping && time_ >= duration) emitting_ = false;
    }

    // Motion, ageing and collisions.
    // Scratch lists kept between frames; a handler below runs after their last use here.
    std::vector<ParticleHit>& hits = hits_;
    std::vector<char>& dead = dead_;
    hits.clear();
    // Sized after emission, so particles born in this call have an entry too; they also move by
    // the full step.
    dead.assign(particles_.size(), 0);
    const bool collide = collisionEnabled && worldSpace;
    for (size_t i = 0; i < particles_.size(); ++i) {
        Particle& p = particles_[i];
        p.age += seconds;
        if (p.age >= p.lifetime) {
            dead[i] = 1;
            continue;
        }
        const Vec2 from = p.position;
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
        if (collide) Collide(p, from, hits, dead, i);
    }
    // Survivors slide down in their old order, which keeps the drawing order steady.
    size_t keep = 0;
    for (size_t i = 0; i < particles_.size(); ++i)
        if (!dead[i]) particles_[keep++] = particles_[i];
    particles_.resize(keep);

    // Notices last: a handler may stop, replay or destroy this system.
    const bool finished = playing_ && !emitting_ && particles_.empty();
    // Cleared before the handlers run, so a handler that calls Play is not undone afterwards.
    if (finished) playing_ = false;
    // By index: a handler that emits or plays leaves the list alone, but one that simulates this
    // system again refills it.
    if (onParticleCollision)
        for (size_t i = 0; i < hits.size(); ++i) {
            const ParticleHit h = hits[i];
            onParticleCollision(h);
        }
    if (finished && onStopped) onStopped();
}

void ParticleSystem::Draw(DrawContext& ctx) {
    if (particles_.empty()) return;
    const Sprite* look = sprite ? sprite : SpriteLibrary::Get("builtin/white");
    if (!look || look->texture == 0) return;
    // The matrix moves only the particle centres; the squares stay upright and keep their size
    // when the object turns or scales.
    const Mat4 local = worldSpace ? Mat4::Identity() : transform()->localToWorldMatrix();
    const float u0 = look->uvPixels.x / look->texWidth, u1 = look->uvPixels.xMax() / look->texWidth;
    const float v0 = look->uvPixels.y / look->texHeight, v1 = look->uvPixels.yMax() / look->texHeight;
    // A one-texel sprite is sampled at its centre so rounding never reaches the padding.
    const bool single = look->width == 1 && look->height == 1;
    const Vec2 uvs[4] = {single ? Vec2{(u0 + u1) / 2, (v0 + v1) / 2} : Vec2{u0, v0},
                         single ? Vec2{(u0 + u1) / 2, (v0 + v1) / 2} : Vec2{u1, v0},
                         single ? Vec2{(u0 + u1) / 2, (v0 + v1) / 2} : Vec2{u1, v1},
                         single ? Vec2{(u0 + u1) / 2, (v0 + v1) / 2} : Vec2{u0, v1}};
    const float ppu = ctx.pixelsPerUnit();
    for (const Particle& p : particles_) {
        // Stays below 1, since Simulate removes a particle once its age reaches its lifetime.
        const float t = p.age / p.lifetime;
        const Color c = Color::Lerp(startColor, endColor, t);
        // Half the side in pixels: 0.25 units at 64 pixels per unit gives 8.
        const float half = p.size * math::Lerp(startSizeScale, endSizeScale, t) * ppu * 0.5f;
        if (half <= 0 || c.a <= 0) continue;
        const Vec2 centre = ctx.WorldToPixels(local.MultiplyPoint(p.position));
        const Vec2 corners[4] = {{centre.x - half, centre.y - half},
                                 {centre.x + half, centre.y - half},
                                 {centre.x + half, centre.y + half},
                                 {centre.x - half, centre.y + half}};
        ctx.DrawQuad(look->texture, corners, uvs, c, blend);
    }
}

}  // namespace engine
