/*
 * Turns an item stack into a flight: an id and its pending callback are recorded, up to kMaxIcons
 * icons are sent out, and the completion carried by the last one calls Finish, which removes the
 * record and runs the callback. Cutting a flight short recalls its icons and goes through the same
 * Finish, so whichever comes first pays and a later call finds no record. The flights list holds
 * what is still owed, the icons list what may still be on screen.
 */
#include "ui/meta/collection_controller.h"

#include <algorithm>
#include <utility>

#include "data/item_data.h"
#include "framework/pool_extension.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/render/sprite_library.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "ui/meta/collection_item.h"

namespace game {

namespace {

engine::Vec2 ScreenCentre() {
    // The cast to int before halving drops fractions: a side of 1125 pixels gives 562, not 562.5.
    const engine::Vec2 screen = engine::Canvas::ScreenSize();
    return {static_cast<float>(static_cast<int>(screen.x) / 2),
            static_cast<float>(static_cast<int>(screen.y) / 2)};
}

}  // namespace

void CollectionController::OnAwake() {
    flights.reserve(8);
    icons.reserve(4 * kMaxIcons);
    if (bg) bg->SetActive(false);
}

engine::Vec2 CollectionController::DefaulTarget() const {
    if (!defaulTarget) return ScreenCentre();
    const engine::Vec3 p = defaulTarget->position();
    return {p.x, p.y};
}

int CollectionController::Collect(const ItemStack& itemStack, engine::Vec2 startPosition, Callback callback) {
    // The scene is searched first, so Instance() is called only when a controller is known to
    // exist.
    CollectionController* controller =
        HasInstance() || engine::FindObjectOfType<CollectionController>() ? Instance() : nullptr;
    if (controller && controller->isActiveAndEnabled())
        return controller->GetItemStack(itemStack, startPosition, std::move(callback));
    if (callback) callback();
    return 0;
}

int CollectionController::GetItemStack(const ItemStack& itemStack, engine::Vec2 startPosition,
                                       Callback callback) {
    if (itemStack.Amount() <= 0) {
        if (callback) callback();
        return 0;
    }
    return GetItemStack(itemStack, startPosition, DefaulTarget(), std::move(callback));
}

int CollectionController::GetItemStack(const ItemStack& itemStack, engine::Vec2 /*startPosition*/,
                                       engine::Vec2 endPosition, Callback callback) {
    // The burst always starts from the screen centre, whatever the caller pressed.
    const engine::Vec2 centre = ScreenCentre();
    // Ids start at 1, which leaves 0 free to mean "no flight".
    const int id = ++lastFlight;
    // Recorded before any icon is spawned, because Finish may already run inside the loop below.
    flights.push_back({id, std::move(callback)});
    if (bg) bg->SetActive(true);
    // The completion holds a weak reference and the id: the controller may be gone by then, and a
    // pointer into flights would not survive additions and erasures.
    engine::WeakRef<CollectionController> self(this);
    auto done = [self, id] {
        if (CollectionController* c = self.Get()) c->Finish(id);
    };

    // One icon per unit up to the limit: an amount of 3 sends 3 icons, 50 sends 5, and zero or
    // less still sends one.
    const int count = itemStack.Amount() <= 1 ? 1 : std::min(itemStack.Amount(), kMaxIcons);
    for (int i = 0; i < count; ++i) {
        const bool last = i == count - 1;
        CollectionItem* item = SpawnIcon(itemStack, id);
        if (!item) {
            // Nothing to fly with: the reward is paid all the same.
            if (last) Finish(id);
            continue;
        }
        if (count == 1) {
            item->Move(centre, endPosition, done, 0);
        } else {
            const engine::Vec2 scatter{centre.x + engine::Random::Range(-deltaDistance, deltaDistance),
                                       centre.y + engine::Random::Range(-deltaDistance, deltaDistance)};
            // Only the last icon carries the completion. With five icons and a timeDelay of 0.12
            // the delays are 0, 0.12, 0.24, 0.36 and 0.48 s.
            item->Move(centre, scatter, endPosition, last ? CollectionItem::Callback(done) : nullptr,
                       timeDelay * static_cast<float>(i));
        }
    }
    // If the last icon could not be spawned, the flight has already ended, and 0 tells the caller
    // there is nothing left to complete.
    return IsFlying(id) ? id : 0;
}

CollectionItem* CollectionController::SpawnIcon(const ItemStack& itemStack, int flightId) {
    if (!m_colItemPref) return nullptr;
    auto* item = PoolExtension::Spawn<CollectionItem>(*m_colItemPref, transform());
    if (!item) return nullptr;
    item->gameObject()->transform()->SetAsLastSibling();
    const ItemData* data = itemStack.GetItemData();
    item->Show(data ? engine::SpriteLibrary::Get(data->Icon()) : nullptr);
    item->SetFlight(flightId);
    // Icons seen back in their pool are dropped here so the list stays short.
    std::erase_if(icons, [](const engine::WeakRef<CollectionItem>& r) {
        const CollectionItem* c = r.Get();
        return !c || c->Flight() == 0;
    });
    icons.emplace_back(item);
    return item;
}

bool CollectionController::IsFlying(int flightId) const {
    return std::any_of(flights.begin(), flights.end(),
                       [flightId](const Flight& f) { return f.id == flightId; });
}

void CollectionController::Finish(int flightId) {
    auto it = std::find_if(flights.begin(), flights.end(),
                           [flightId](const Flight& f) { return f.id == flightId; });
    if (it == flights.end()) return;
    // The callback is moved out and the record erased before it runs: it may start or end flights,
    // which would invalidate the iterator, and a repeated Finish must find nothing.
    Callback callback = std::move(it->callback);
    flights.erase(it);
    // Overlapping flights keep the overlay until the last of them ends.
    if (flights.empty() && bg) bg->SetActive(false);
    if (callback) callback();
}

void CollectionController::AbortIcons(int flightId) {
    for (const auto& ref : icons) {
        CollectionItem* item = ref.Get();
        // Abort sets the icon's flight to 0, so an icon that is listed twice after reuse is still
        // recalled once.
        if (item && item->Flight() == flightId) item->Abort();
    }
}

void CollectionController::Complete(int flightId) {
    if (!IsFlying(flightId)) return;
    AbortIcons(flightId);
    Finish(flightId);
}

void CollectionController::CompleteAll() {
    // Callbacks may start new flights; only those under way now end here.
    std::vector<int> ids;
    ids.reserve(flights.size());
    for (const Flight& f : flights)
        ids.push_back(f.id);
    // An id that an earlier callback has already ended is ignored by Complete.
    for (int id : ids)
        Complete(id);
}

void CollectionController::OnDisable() {
    CompleteAll();
}

void CollectionController::OnApplicationPause(bool paused) {
    if (paused) CompleteAll();
}

void CollectionController::OnApplicationQuit() {
    CompleteAll();
}

}  // namespace game
