/*
 * Exercises the event dispatcher's three channels, by event type, by integer key and by string
 * key, through small listeners that count their calls. The tests settle which repeated
 * registrations are kept, what happens when callbacks add, remove, throw or dispatch again, and
 * how listeners that die while registered are dropped. Registrations sit behind static functions
 * rather than in an object the test owns, so each test removes its listeners or lets them die
 * before it ends. A leftover registration could disturb the zero counts checked elsewhere.
 */
#include "framework/event_dispatcher.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/event_key.h"
#include "framework/event_listener.h"
#include "platform/core/game_object.h"
#include "tests/support/test_world.h"

namespace game {

// The framework sits below the enemies: a bare component stands in for the real enemy base, which
// this test program never links.
class EnemyBase : public engine::Component {};

namespace {

// The item type is only declared here; any value serves the dispatcher.
const ItemID kCoin = static_cast<ItemID>(1);

// The three callbacks share one counter, so a test reads total deliveries, while amounts shows
// which events reached OnItem. OnItem takes the event by value and OnItemRef by const reference;
// the dispatcher has to accept both forms.
struct Probe : EventListener {
    int calls = 0;
    std::vector<int32_t> amounts;
    void OnItem(EventKey::IteamChange e) {
        ++calls;
        amounts.push_back(e.curAmount);
    }
    void OnItemRef(const EventKey::IteamChange&) { ++calls; }
    void OnKey() { ++calls; }
};

// The same number fills both amount arguments, so a listener's curAmount can be compared with it
// directly.
EventKey::IteamChange Coin(int32_t amount) {
    return EventKey::IteamChange(kCoin, amount, amount);
}

TEST(EventDispatcher, TypedListenerRegistersOncePerObjectAndMethod) {
    Probe a, b;
    EventDispatcher::AddListener(&a, &Probe::OnItem);
    EventDispatcher::AddListener(&a, &Probe::OnItem);
    EventDispatcher::AddListener(&a, &Probe::OnItemRef);  // another method: another callback
    EventDispatcher::AddListener(&b, &Probe::OnItem);
    EventDispatcher::Dispatch(Coin(7));
    // One call comes through OnItem and one through OnItemRef. If the repeated OnItem registration
    // had been kept, this would be 3.
    EXPECT_EQ(2, a.calls);
    EXPECT_EQ(1, b.calls);
    EXPECT_EQ(std::vector<int32_t>{7}, b.amounts);

    EventDispatcher::RemoveListener(&a, &Probe::OnItem);
    EventDispatcher::RemoveListener(&a, &Probe::OnItemRef);
    EventDispatcher::RemoveListener(&b, &Probe::OnItem);
    EventDispatcher::RemoveListener(&b, &Probe::OnItem);  // not registered: no effect
    EventDispatcher::Dispatch(Coin(8));
    EXPECT_EQ(2, a.calls);
    EXPECT_EQ(1, b.calls);
    EXPECT_EQ(0u, EventDispatcher::ListenerCount<EventKey::IteamChange>());
}

// Unlike the typed channel, the keyed ones do not merge repeated registrations: two on the integer
// key and two on the string key give 4 calls for one dispatch of each.
TEST(EventDispatcher, KeyedListenerKeepsDuplicatesOnBothChannels) {
    Probe p;
    EventDispatcher::AddListener(41, &p, &Probe::OnKey);
    EventDispatcher::AddListener(41, &p, &Probe::OnKey);
    EventDispatcher::AddListener(std::string("score"), &p, &Probe::OnKey);
    EventDispatcher::AddListener(std::string("score"), &p, &Probe::OnKey);
    EventDispatcher::Dispatch(41);
    EventDispatcher::Dispatch(std::string("score"));
    EXPECT_EQ(4, p.calls);

    // One removal takes out one copy, not both. The copy left on each channel is called once more,
    // so the total goes from 4 to 6.
    EventDispatcher::RemoveListener(41, &p, &Probe::OnKey);
    EventDispatcher::RemoveListener(std::string("score"), &p, &Probe::OnKey);
    EventDispatcher::Dispatch(41);
    EventDispatcher::Dispatch(std::string("score"));
    EXPECT_EQ(6, p.calls);
    // A listener added twice must be removed twice before its key counts no listeners.
    EventDispatcher::RemoveListener(41, &p, &Probe::OnKey);
    EventDispatcher::RemoveListener(std::string("score"), &p, &Probe::OnKey);
    EXPECT_EQ(0u, EventDispatcher::ListenerCount(41));
}

struct SoundProbe : EventListener {
    int calls = 0;
    void OnSound(EventKey::SoundChange) { ++calls; }
};

TEST(EventDispatcher, DispatchWithoutSubscribersCallsNothingAndCreatesNothing) {
    SoundProbe sound;
    EventDispatcher::AddListener(&sound, &SoundProbe::OnSound);
    // The baseline is taken after SoundChange has been registered, so any later growth can only
    // come from the two dispatches below.
    const size_t types = EventDispatcher::genericDispatcher().TypeCount();
    const size_t keys = EventDispatcher::integerDispatcher().KeyCount();
    EventDispatcher::Dispatch(EventKey::BossGetDame());
    EventDispatcher::Dispatch(987654);
    EXPECT_EQ(0, sound.calls);
    // Equal counts show that dispatching an event or key nobody listens to looks it up without
    // storing an empty entry for it.
    EXPECT_EQ(types, EventDispatcher::genericDispatcher().TypeCount());
    EXPECT_EQ(keys, EventDispatcher::integerDispatcher().KeyCount());
    EventDispatcher::RemoveListener(&sound, &SoundProbe::OnSound);
}

// Removes itself while being called.
struct Mutator : EventListener {
    int calls = 0;
    void OnBoss(EventKey::BossArea) {
        ++calls;
        EventDispatcher::RemoveListener(this, &Mutator::OnBoss);
    }
};

struct BossProbe : EventListener {
    int calls = 0;
    void OnBoss(EventKey::BossArea) { ++calls; }
};

TEST(EventDispatcher, CallbacksChangingTheirOwnTypeDuringDispatch) {
    // A removed callback is not called later in the same dispatch; an added one waits for the next.
    Mutator m;
    BossProbe removed, added;
    struct Remover : EventListener {
        Remover(BossProbe* t, BossProbe* a) : target(t), toAdd(a) {}
        BossProbe* target;
        BossProbe* toAdd;
        void OnBoss(EventKey::BossArea) {
            EventDispatcher::RemoveListener(target, &BossProbe::OnBoss);
            EventDispatcher::AddListener(toAdd, &BossProbe::OnBoss);
        }
    } remover{&removed, &added};
    // Registration order is call order here. The remover has to come before its target, or the
    // target would already have been called by the time it is removed.
    EventDispatcher::AddListener(&remover, &Remover::OnBoss);
    EventDispatcher::AddListener(&removed, &BossProbe::OnBoss);
    EventDispatcher::AddListener(&m, &Mutator::OnBoss);

    // The remover runs first, drops one listener and adds another; then m runs and removes itself.
    // The list is therefore changed three times while it is being walked.
    EventDispatcher::Dispatch(EventKey::BossArea(true));
    EXPECT_EQ(0, removed.calls);
    EXPECT_EQ(0, added.calls);
    EXPECT_EQ(1, m.calls);

    // The remover repeats both of its steps, now without effect: its target is already gone, and
    // the listener it adds is already registered, so that one is called once and not twice.
    EventDispatcher::Dispatch(EventKey::BossArea(false));
    EXPECT_EQ(0, removed.calls);
    EXPECT_EQ(1, added.calls);
    EXPECT_EQ(1, m.calls);  // it removed itself

    EventDispatcher::RemoveListener(&remover, &Remover::OnBoss);
    EventDispatcher::RemoveListener(&added, &BossProbe::OnBoss);
    EXPECT_EQ(0u, EventDispatcher::ListenerCount<EventKey::BossArea>());
}

struct Thrower : EventListener {
    void OnPlayer(EventKey::PlayerChange) { throw std::runtime_error("listener failed"); }
};
struct PlayerProbe : EventListener {
    int calls = 0;
    void OnPlayer(EventKey::PlayerChange) { ++calls; }
    // Nested dispatch of another type from a callback.
    void OnSetup(EventKey::EventSetupNewGame) { EventDispatcher::Dispatch(EventKey::PlayerChange()); }
};

TEST(EventDispatcher, ErrorPropagatesAndNestingWorks) {
    Thrower thrower;
    PlayerProbe probe;
    EventDispatcher::AddListener(&thrower, &Thrower::OnPlayer);
    EventDispatcher::AddListener(&probe, &PlayerProbe::OnPlayer);
    // The exception leaves Dispatch and reaches the caller, which also cuts off the listeners
    // further down the list.
    EXPECT_THROW(EventDispatcher::Dispatch(EventKey::PlayerChange()), std::runtime_error);
    EXPECT_EQ(0, probe.calls);  // registered after the thrower: not reached

    EventDispatcher::RemoveListener(&thrower, &Thrower::OnPlayer);  // the list is usable again
    // The probe now listens to two types. The setup event calls OnSetup, which dispatches
    // PlayerChange before the outer dispatch has finished, and that inner dispatch brings the
    // counter from 0 to 1.
    EventDispatcher::AddListener(&probe, &PlayerProbe::OnSetup);
    EventDispatcher::Dispatch(EventKey::EventSetupNewGame());
    EXPECT_EQ(1, probe.calls);
    EventDispatcher::RemoveListener(&probe, &PlayerProbe::OnPlayer);
    EventDispatcher::RemoveListener(&probe, &PlayerProbe::OnSetup);
}

// Subscribes while active, as the game's listeners do.
class SkinListener final : public engine::Component {
  public:
    int calls = 0;
    // The second registration is ignored as a duplicate, which is why the single removal in
    // OnDisable is enough to unsubscribe.
    void OnEnable() override {
        EventDispatcher::AddListener(this, &SkinListener::HalderSkin);
        EventDispatcher::AddListener(this, &SkinListener::HalderSkin);
    }
    void OnDisable() override { EventDispatcher::RemoveListener(this, &SkinListener::HalderSkin); }
    void HalderSkin(const EventKey::EventSkinChange&) { ++calls; }
};

TEST(EventDispatcher, ComponentReactivatedReceivesEachEventOnce) {
    engine::TestWorld world;
    auto* listener = engine::GameObject::Create("Listener")->AddComponent<SkinListener>();
    const EventKey::EventSkinChange change(kCoin, kCoin);
    EventDispatcher::Dispatch(change);
    listener->gameObject()->SetActive(false);
    EventDispatcher::Dispatch(change);
    listener->gameObject()->SetActive(true);
    EventDispatcher::Dispatch(change);
    // Three events were sent, the middle one while the object was inactive. A subscription
    // surviving deactivation would make this at least 3.
    EXPECT_EQ(2, listener->calls);
    engine::Destroy(listener->gameObject());
    // The step lets the requested destruction finish before the listeners are counted.
    world.Step();
    EXPECT_EQ(0u, EventDispatcher::ListenerCount<EventKey::EventSkinChange>());
}

// Subscribes on all three channels when it wakes and never removes itself.
class ForgetfulListener final : public engine::Component {
  public:
    // Points to a counter owned by the test, because the component is already destroyed when the
    // final count is read. It must be set before the first dispatch, as the callbacks dereference
    // it.
    int* calls = nullptr;
    void Awake() override {
        EventDispatcher::AddListener(this, &ForgetfulListener::OnItem);
        EventDispatcher::AddListener(7, this, &ForgetfulListener::OnKey);
        EventDispatcher::AddListener(std::string("forgotten"), this, &ForgetfulListener::OnKey);
    }
    void OnItem(const EventKey::IteamChange&) { ++*calls; }
    void OnKey() { ++*calls; }
};

TEST(EventDispatcher, ListenersThatDieWithoutRemovingThemselvesAreDropped) {
    engine::TestWorld world;
    int calls = 0;
    auto* listener = engine::GameObject::Create("Forgetful")->AddComponent<ForgetfulListener>();
    listener->calls = &calls;
    EventDispatcher::Dispatch(Coin(1));
    EventDispatcher::Dispatch(7);
    EventDispatcher::Dispatch(std::string("forgotten"));
    EXPECT_EQ(3, calls);

    engine::Destroy(listener->gameObject());
    world.Step();
    EventDispatcher::Dispatch(Coin(2));
    EventDispatcher::Dispatch(7);
    EventDispatcher::Dispatch(std::string("forgotten"));
    // The count stays at 3, one call per channel from before the destruction, so no channel called
    // the dead component.
    EXPECT_EQ(3, calls);
    EXPECT_EQ(0u, EventDispatcher::ListenerCount<EventKey::IteamChange>());
    EXPECT_EQ(0u, EventDispatcher::ListenerCount(7));
    EXPECT_EQ(0u, EventDispatcher::ListenerCount(std::string("forgotten")));

    // A plain listener that dies registered is dropped too, and a new one built at the same address
    // is a listener of its own rather than a match for the dead entry.
    std::optional<Probe> slot;
    // An optional keeps its value in its own storage, so the second emplace builds a new Probe at
    // the address of the first. Comparing addresses alone could not tell the two apart.
    slot.emplace();
    EventDispatcher::AddListener(&*slot, &Probe::OnItem);
    slot.reset();
    EXPECT_EQ(0u, EventDispatcher::ListenerCount<EventKey::IteamChange>());
    slot.emplace();
    EventDispatcher::AddListener(&*slot, &Probe::OnItem);
    EventDispatcher::Dispatch(Coin(3));
    // The new Probe starts from zero, so one call shows that its registration was accepted and not
    // taken for a duplicate of the dead one.
    EXPECT_EQ(1, slot->calls);
    EventDispatcher::RemoveListener(&*slot, &Probe::OnItem);
    EXPECT_EQ(0u, EventDispatcher::ListenerCount<EventKey::IteamChange>());
}

// Keeps the last EnemyDie it heard, as a listener that looks at the enemy later would.
struct EnemyDieKeeper : EventListener {
    // A copy of the event, so it stays readable after the dispatch that delivered it has ended.
    std::optional<EventKey::EnemyDie> last;
    void OnEnemyDie(const EventKey::EnemyDie& e) { last = e; }
};

TEST(EventDispatcher, EnemyDieRecordDoesNotOutliveTheEnemy) {
    engine::TestWorld world;
    auto* enemy = engine::GameObject::Create("Enemy")->AddComponent<EnemyBase>();
    EnemyDieKeeper keeper;
    EventDispatcher::AddListener(&keeper, &EnemyDieKeeper::OnEnemyDie);
    EventDispatcher::Dispatch(EventKey::EnemyDie(enemy));
    ASSERT_TRUE(keeper.last.has_value());
    EXPECT_EQ(enemy, keeper.last->enemyDie.Get());

    engine::Destroy(enemy->gameObject());
    world.Step();
    // The kept record still exists, but its reference to the enemy now yields null instead of a
    // dangling pointer.
    EXPECT_EQ(nullptr, keeper.last->enemyDie.Get());
    EventDispatcher::RemoveListener(&keeper, &EnemyDieKeeper::OnEnemyDie);
}

}  // namespace
}  // namespace game
