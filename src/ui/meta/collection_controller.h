#pragma once

#include <functional>
#include <vector>

#include "data/item_stack.h"
#include "framework/singleton.h"
#include "platform/core/math.h"
#include "platform/core/weak_ref.h"

namespace engine {
class GameObject;
class RectTransform;
class Template;
}  // namespace engine

namespace game {

class CollectionItem;

// Pays rewards with a short flight: icons of the item burst from the middle of the screen and fly
// to a counter; the caller's callback (which adds the reward to the inventory) runs once the last
// icon has arrived. A flight cut short (the controller is disabled or destroyed with its scene,
// the application pauses or quits, or its owner ends it) runs its callback at once, before the
// record can be written, so a reward is never lost and never paid twice.
class CollectionController final : public Singleton<CollectionController> {
  public:
    using Callback = std::function<void()>;

    // The default destination and the parent of arrival effects (authored).
    engine::RectTransform* defaulTarget = nullptr;
    // The flying icon (authored; spawned through the pool).
    const engine::Template* m_colItemPref = nullptr;
    // Half-width of the random scatter around the screen centre, screen pixels.
    float deltaDistance = 160;
    // Seconds of real time between icons.
    float timeDelay = 0.12f;
    // Shown while a flight runs (authored; may be null).
    engine::GameObject* bg = nullptr;
    // Icons of one flight at most.
    static constexpr int kMaxIcons = 5;

    // The default destination in screen pixels (the screen centre without a target).
    engine::Vec2 DefaulTarget() const;
    // Flies the stack to the default target; `callback` runs once after the last icon arrived,
    // at once for an empty stack. Returns the flight's id (0 when it ended at once).
    int GetItemStack(const ItemStack& itemStack, engine::Vec2 startPosition, Callback callback = nullptr);
    // The same to `endPosition` (screen pixels).
    int GetItemStack(const ItemStack& itemStack, engine::Vec2 startPosition, engine::Vec2 endPosition,
                     Callback callback = nullptr);
    // Ends the flight at once (its icons vanish, its callback runs); nothing for an ended one.
    void Complete(int flightId);
    // Ends every flight under way at once.
    void CompleteAll();
    bool IsFlying(int flightId) const;
    int FlightCount() const { return static_cast<int>(flights.size()); }

    // The controller's flight when there is one in the loaded scenes; otherwise `callback` runs at
    // once (nothing to show it with, the reward is still paid). Returns the flight's id or 0.
    static int Collect(const ItemStack& itemStack, engine::Vec2 startPosition, Callback callback);

    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

  protected:
    void OnAwake() override;

  private:
    struct Flight {
        int id = 0;
        Callback callback;
    };

    CollectionItem* SpawnIcon(const ItemStack& itemStack, int flightId);
    // The flight's last icon arrived, or the flight was cut short: its callback runs once.
    void Finish(int flightId);
    void AbortIcons(int flightId);

    std::vector<Flight> flights;
    std::vector<engine::WeakRef<CollectionItem>> icons;  // every icon sent out and not yet seen back
    int lastFlight = 0;
};

}  // namespace game
