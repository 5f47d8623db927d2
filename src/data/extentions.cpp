/*
 * Turns ids and numbers into what callers show or use: a colour, a catalogue entry, the player's
 * stack, a clock text. The lookups go through the shared DataManager on each call, so nothing is
 * cached here.
 */
#include "data/extentions.h"

#include <cstdlib>

#include "data/data_manager.h"

namespace game {
namespace {
// At least two digits, zero-padded after the sign.
std::string TwoDigits(long long value) {
    // The sign comes off before padding, so the zero lands between sign and digit: -5 becomes "5",
    // "05", then "-05".
    std::string digits = std::to_string(std::llabs(value));
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return (value < 0 ? "-" : "") + digits;
}
}  // namespace

engine::Color Extentions::GetColorByInt(int index) {
    switch (index) {
        case 0:
            return engine::Color::Green();
        case 1:
            return engine::Color::Red();
        case 2:
            return engine::Color::Yellow();
        case 3:
            return engine::Color::Blue();
        default:
            return engine::Color::White();
    }
}

const ItemData* Extentions::GetDataByID(ItemID id) {
    DataManager* manager = DataManager::Instance();
    return manager ? manager->GetItemDataByID(id) : nullptr;
}

// A reference cannot stand for "no manager" as the null of the catalogue lookups does, so the
// manager must exist before this call.
ItemStack& Extentions::GetSaveByID(ItemID id) {
    // The player record lives with the data manager, which the launch creates first.
    return DataManager::Instance()->GetPlayerData().GetItemSaveByItemId(id);
}

const WeaponData* Extentions::GetDataWeaponByID(WeaponID ID) {
    DataManager* manager = DataManager::Instance();
    return manager ? manager->GetWeaponByID(ID) : nullptr;
}

std::string Extentions::GetHoursBySeconds(int secs) {
    // Integer division splits the total: 3725 gives 1, 2 and 5, hence "01 : 02 : 05".
    const int hours = secs / 3600;
    const int minutes = (secs % 3600) / 60;
    const int seconds = secs % 60;
    return TwoDigits(hours) + " : " + TwoDigits(minutes) + " : " + TwoDigits(seconds);
}

}  // namespace game
