#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/item_data.h"
#include "data/level_count.h"
#include "data/level_map_ref.h"
#include "data/player_data.h"
#include "data/skin_item_data.h"
#include "data/weapon_data.h"
#include "framework/singleton.h"

namespace game {

// Owns the item and weapon catalogues, the level map list and the player record, and keeps the
// record in the save file "GameData.dat" of the data folder: read at wake-up, written when the
// application is paused and when it quits. Nothing else saves.
class DataManager final : public Singleton<DataManager> {
  public:
    static constexpr const char* FILE_DATA_NAME = "GameData.dat";
    static constexpr const char* ITEMS_PATH = "Items";
    static constexpr const char* WEAPONS_PATH = "Weapons";
    static constexpr const char* LEVELMAPS_PATH = "Maps";
    // The free-skin offer list, beside the item entries (not itself an entry).
    static constexpr const char* FREE_SKIN_PATH = "Items/Lists/free_skin.json";

    // The highest level index.
    static constexpr int LevelMapMax() { return LevelCount::LAST_MAP; }

    // The record, loaded first when it is still empty.
    game::PlayerData& GetPlayerData();
    // Reads the save file into the record; a missing or unreadable file gives a new record (an
    // unreadable one is first moved aside under a name no later run reuses).
    void LoadData();
    // Writes the record through the atomic write: the previous file stays whole until the new one
    // is complete. A failure is logged and the record in memory is kept.
    void SaveData();
    // Runs after every complete write of the record (the run's event log listens); may be empty.
    static void SetOnSaved(std::function<void()> hook);

    const std::vector<std::unique_ptr<ItemData>>& LstItem() const { return lstItem; }
    const std::vector<std::unique_ptr<WeaponData>>& LstWeapon() const { return lstWeapon; }
    // The skin entries of the catalogue, in order (cached once it holds one).
    const std::vector<const SkinItemData*>& LstSkinItemData();
    const std::vector<const SkinItemData*>& FreeSkin() const { return freeSkin; }
    // A free-offer skin the player does not own, chosen at random; null when all are owned.
    const SkinItemData* GetLockSkin();

    const ItemData* GetItemDataByID(ItemID itemID) const;
    // The first level map with that level index, or null.
    const LevelMapRef* GetlevelMapByLevel(int level) const;
    const WeaponData* GetWeaponByID(WeaponID weaponID) const;

    // Authored content: entries added before the wake-up come before the folders' entries.
    void AddItemData(std::unique_ptr<ItemData> item);
    void AddWeaponData(std::unique_ptr<WeaponData> weapon);
    void AddLevelMap(int level, const engine::Template* prefab);
    // Replaces the free-skin offer (items that are not skins of the catalogue are skipped).
    void SetFreeSkin(const std::vector<ItemID>& skins);

    // The save file's full path.
    static std::string SavePath();

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

  protected:
    void OnAwake() override;

  private:
    void KeepUnreadableFile(const std::string& path);

    std::optional<game::PlayerData> playerData;
    std::vector<std::unique_ptr<ItemData>> lstItem;
    std::vector<const SkinItemData*> freeSkin;
    std::vector<const SkinItemData*> lstSkinItemData;
    std::vector<LevelMapRef> lstMap;
    std::vector<std::unique_ptr<WeaponData>> lstWeapon;
    std::optional<std::vector<ItemID>> authoredFreeSkin;
    bool catalogueLoaded = false;
};

}  // namespace game
