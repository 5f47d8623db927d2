#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/gift_data.h"
#include "data/item_data.h"
#include "data/item_stack.h"
#include "data/weapon_data.h"

namespace game {

// Reads the authored catalogues: one JSON file per entry in a folder, taken in file-name order.
// A file that cannot be used is reported with its name and skipped; the others still load.
class CatalogueLoader final {
  public:
    CatalogueLoader() = delete;

    // Items and skins ("*.json" directly in the folder; subfolders are not entries).
    static std::vector<std::unique_ptr<ItemData>> LoadItems(const std::string& folder);
    static std::vector<std::unique_ptr<WeaponData>> LoadWeapons(const std::string& folder);
    // A JSON array of item names (or values), e.g. the free-skin offer list.
    static std::vector<ItemID> LoadItemList(const std::string& file);
    // A JSON array of {"itemID", "amount"} (reward lists of the daily and wheel screens).
    static std::vector<ItemStack> LoadItemStackList(const std::string& file);
    // A JSON array of {"IDSkin", "TurnAds"} (the gift set).
    static std::vector<GiftData> LoadGiftList(const std::string& file);

    // One entry's text; null with `error` set when it is not a valid entry.
    static std::unique_ptr<ItemData> ParseItem(const std::string& text, std::string& error);
    static std::unique_ptr<WeaponData> ParseWeapon(const std::string& text, std::string& error);
};

}  // namespace game
