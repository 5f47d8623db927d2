/*
 * Steps particle systems by hand with Simulate, so every expected count follows from simulated
 * time rather than the clock. Make supplies a one-shot effect, a burst of five at time 0 living
 * 0.5 s in a 0.2 s cycle, and each test adjusts it before Play. Systems made in one test share the
 * stopped counter, so its value is the sum of their notices.
 */
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/particle_system.h"

namespace engine {
namespace {

class Particles : public testing::Test {
  protected:
    ParticleSystem* Make() {
        GameObject* go = GameObject::Create("fx");
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->playOnAwake = false;
        ps->emissionRate = 0;
        ps->startLifetimeMin = ps->startLifetimeMax = 0.5f;
        ps->duration = 0.2f;
        ps->bursts = {{0, 5}};
        ps->onStopped = [this] { ++stopped; };
        return ps;
    }
    Engine engine;
    int stopped = 0;
};

TEST_F(Particles, OneShotLivesItsLifetimeThenNotifiesOnce) {
    ParticleSystem* ps = Make();
    ps->Play();
    ps->Simulate(0.1f);
    EXPECT_EQ(ps->particleCount(), 5);
    EXPECT_TRUE(ps->isPlaying());
    ps->Simulate(0.35f);  // 0.45 s: the cycle is over, the particles still live
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_EQ(ps->particleCount(), 5);
    EXPECT_EQ(stopped, 0);
    // The notice waits for both conditions, the cycle over and the last particle dead; at 0.45 s
    // only the first held.
    ps->Simulate(0.1f);  // 0.55 s
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(stopped, 1);
    ps->Simulate(1.0f);
    EXPECT_EQ(stopped, 1);
    ps->Play();  // replays
    ps->Simulate(0.01f);
    EXPECT_EQ(ps->particleCount(), 5);
}

TEST_F(Particles, RateEmitsOverTheCycleAndLoopingRepeatsBursts) {
    ParticleSystem* ps = Make();
    ps->bursts.clear();
    ps->emissionRate = 100;
    ps->duration = 1;
    // Lives of 10 s outlast the run, so the particle count equals the number emitted: 100 per
    // second for 1 s. The tolerance of 1 absorbs rounding in the summed 0.01 s steps.
    ps->startLifetimeMin = ps->startLifetimeMax = 10;
    ps->Play();
    for (int i = 0; i < 150; ++i)
        ps->Simulate(0.01f);  // 1.5 s: the cycle stopped at 1 s
    EXPECT_NEAR(ps->particleCount(), 100, 1);

    ParticleSystem* loop = Make();
    loop->looping = true;
    loop->startLifetimeMin = loop->startLifetimeMax = 10;
    loop->Play();
    // Cycles begin at 0, 0.2, 0.4, 0.6 and 0.8 s, giving 5 x 5 = 25 particles; a hundredth step
    // would reach the start of the sixth.
    for (int i = 0; i < 99; ++i)
        loop->Simulate(0.01f);  // 0.99 s: five 0.2 s cycles begun
    EXPECT_EQ(loop->particleCount(), 25);
    EXPECT_TRUE(loop->isPlaying());
    // A plain Stop ends emission but leaves the living particles, so the notice comes only once
    // the 11 s step outlasts their 10 s lives.
    loop->Stop();
    EXPECT_EQ(stopped, 0);
    loop->Simulate(11);
    EXPECT_EQ(stopped, 1);
}

TEST_F(Particles, StopAndClearEndsAtOnceAndGravityPulls) {
    ParticleSystem* ps = Make();
    // With no starting speed, velocity comes from gravity alone: -10 x 0.1 = -1, which the -0.9
    // bound allows for with some margin.
    ps->startSpeedMin = ps->startSpeedMax = 0;
    ps->gravity = {0, -10};
    ps->Play();
    ps->Simulate(0.1f);
    ASSERT_EQ(ps->particleCount(), 5);
    EXPECT_LT(ps->particles()[0].velocity.y, -0.9f);
    ps->Stop(true);
    EXPECT_EQ(ps->particleCount(), 0);
    // The notice is counted only after this further step, so the test does not fix whether Stop or
    // Simulate sends it.
    ps->Simulate(0.01f);
    EXPECT_EQ(stopped, 1);
}

TEST_F(Particles, CollisionsGoThroughTheQueryAndReportTheObject) {
    GameObject* wall = GameObject::Create("wall");
    std::vector<uint32_t> masks;
    // A floor at y = -1: the engine-wide query the physics module would install.
    ParticleSystem::SetCollisionQuery([&](Vec2 from, Vec2 to, uint32_t mask, ParticleHit& hit) {
        masks.push_back(mask);
        // Only the end of the move is tested, which is enough for a floor when particles start
        // above it. Returning true means hit has been filled in.
        if (to.y > -1) return false;
        hit.point = {to.x, -1};
        hit.normal = {0, 1};
        hit.object = wall;
        (void)from;
        return true;
    });
    ParticleSystem* ps = Make();
    ps->direction = -90;  // straight down
    ps->startSpeedMin = ps->startSpeedMax = 10;
    ps->collisionEnabled = true;
    ps->collisionMask = 0x4;
    std::vector<GameObject*> touched;
    ps->onParticleCollision = [&](const ParticleHit& h) { touched.push_back(h.object); };
    ps->Play();
    ps->Simulate(0.05f);  // at y = -0.5
    EXPECT_TRUE(touched.empty());
    ps->Simulate(0.1f);  // would be at -1.5: hits the floor and dies
    // One report for each of the five particles, all carrying the object the query put in the hit.
    EXPECT_EQ(touched, std::vector<GameObject*>(5, wall));
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_EQ(masks.front(), 0x4u);
    // This brings the total to 0.25 s, past the 0.2 s cycle. At 0.15 s the particles were dead but
    // the cycle was still running.
    ps->Simulate(0.1f);  // the cycle ends with nothing alive
    EXPECT_EQ(stopped, 1);

    // Bouncing instead keeps the particle above the floor, moving up.
    ParticleSystem* bouncy = Make();
    bouncy->direction = -90;
    bouncy->startSpeedMin = bouncy->startSpeedMax = 10;
    bouncy->collisionEnabled = true;
    // The same fall as before, from -0.5 towards -1.5, but the hit now has to turn the velocity
    // upwards. At 0.15 s all five are still within their 0.5 s lives.
    bouncy->killOnCollision = false;
    bouncy->Play();
    bouncy->Simulate(0.05f);
    bouncy->Simulate(0.1f);
    ASSERT_EQ(bouncy->particleCount(), 5);
    EXPECT_GT(bouncy->particles()[0].position.y, -1);
    EXPECT_GT(bouncy->particles()[0].velocity.y, 0);
}

TEST_F(Particles, PooledEffectReplaysWhenReactivatedAndHidingOwesNoNotice) {
    ParticleSystem* ps = Make();
    ps->playOnAwake = true;
    // playOnAwake was switched on after the component was added, so it is this off and on cycle
    // that has to start the effect.
    ps->gameObject()->SetActive(false);
    ps->gameObject()->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
    ps->Simulate(0.01f);
    EXPECT_EQ(ps->particleCount(), 5);
    // Hiding drops the particles as Stop(true) does, but leaves stopped at 0.
    ps->gameObject()->SetActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_EQ(stopped, 0);
}

}  // namespace
}  // namespace engine
