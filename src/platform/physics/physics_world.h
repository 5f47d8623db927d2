#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <memory_resource>
#include <unordered_map>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/weak_ref.h"
#include "platform/physics/collision2d.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

// The Box2D world of one engine. Each fixed step: transforms that moved are pushed to bodies,
// Box2D steps 0.02 s, bodies are written back to transforms, trigger overlaps are found by our
// own pass (so triggers see bodies of every type), and the contact callbacks collected meanwhile
// are delivered. No game code runs while Box2D is stepping.
class PhysicsWorld final : public EngineService, private b2ContactListener, private b2ContactFilter {
  public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    // The running engine's world (created on first use).
    static PhysicsWorld& Get();
    // The running engine's world if one exists, else null (never creates one).
    static PhysicsWorld* Find();

    b2World& world() { return *world_; }
    void OnFixedStep() override;
    // Interpolating bodies are drawn between their last two steps (see Rigidbody2D).
    void OnBeforeRender() override;
    void OnAfterRender() override;

    // Registration of live components (their OnEnable / OnDisable).
    void AddBody(Rigidbody2D* body);
    void RemoveBody(Rigidbody2D* body);
    void AddCollider(Collider2D* collider);
    void RemoveCollider(Collider2D* collider);

    // Delivers at once the exits of every pair `collider` belongs to and forgets the pairs (the
    // collider is leaving the world). Called before its fixture goes.
    void EndPairsOf(Collider2D* collider);
    // Re-evaluates the layer filter of every fixture (the collision matrix changed).
    void RefilterAll();

    // Exact overlap of a shape placed at `xf` with a fixture (no polygon skin).
    static bool ShapesOverlap(const b2Shape& shape, const b2Transform& xf, const b2Fixture& fixture);
    // Whether queries and triggers may see this fixture's collider.
    static Collider2D* ColliderOf(const b2Fixture* fixture);

  private:
    enum class EventKind : uint8_t {
        TriggerEnter,
        TriggerStay,
        TriggerExit,
        CollisionEnter,
        CollisionStay,
        CollisionExit
    };
    struct PairKey {
        int a, b;  // collider instance ids, a < b
        bool operator==(const PairKey&) const = default;
    };
    struct PairHash {
        size_t operator()(const PairKey& k) const {
            return std::hash<uint64_t>()((static_cast<uint64_t>(static_cast<uint32_t>(k.a)) << 32) |
                                         static_cast<uint32_t>(k.b));
        }
    };
    struct Snapshot {
        Vec2 normal;  // from a to b
        Vec2 points[2];
        float separations[2] = {0, 0};
        int pointCount = 0;
        Vec2 velocityA, velocityB;
    };
    struct Pair {
        WeakRef<Collider2D> a, b;
        b2Contact* contact = nullptr;  // solid pairs: valid while the pair is in the map
        Snapshot last;
        bool isNew = false;
        bool seen = false;  // trigger pass marker
    };
    struct Event {
        EventKind kind;
        WeakRef<Collider2D> a, b;
        Snapshot snapshot;
    };

    // b2ContactListener / b2ContactFilter: record only, never touch the world or the game.
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    // One-way platforms (OneWayPlatform) let bodies through from below.
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    static PairKey KeyOf(Collider2D* a, Collider2D* b);
    static Snapshot TakeSnapshot(b2Contact* contact);
    static bool CanTouch(Collider2D* a, Collider2D* b);

    void PushTransforms();
    void WriteBack();
    void FindTriggerPairs();
    void CollectSolidStays();
    // Delivers events [begin, end) of `events`, which callbacks may grow meanwhile.
    void Deliver(std::vector<Event>& events, size_t begin, size_t end);
    void DeliverOne(const Event& e);
    void SendTo(Collider2D* receiver, Collider2D* other, EventKind kind, const Snapshot& s, bool receiverIsA);

    using PairMap = std::pmr::unordered_map<PairKey, Pair, PairHash>;

    std::unique_ptr<b2World> world_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    // Pair nodes come back to this pool when a pair ends, so pairs that begin later reuse them.
    std::pmr::unsynchronized_pool_resource pairPool_;
    PairMap solidPairs_{&pairPool_};
    PairMap triggerPairs_{&pairPool_};
    PairMap endedOutsideStep_{&pairPool_};  // may begin again next step
    std::vector<Event> events_;
    // Scratch storage kept between steps (no allocation once warm). Exits and receivers are used
    // as stacks: a callback may end pairs or send contacts again while an outer delivery runs.
    std::vector<Event> stepEvents_;
    std::vector<Event> exitEvents_;
    std::vector<WeakRef<Component>> receivers_;
    std::vector<Rigidbody2D*> moved_;
    std::vector<Collider2D*> found_;
    std::vector<Rigidbody2D*> shownBodies_;  // showing their drawn poses (during a render only)
    bool stepping_ = false;
};

}  // namespace engine
