/*
 * Loads the catalogues and the player record at wake-up, answers lookups in them, and writes the
 * record back on pause and quit. The order in OnAwake matters: free skins and the worn skin are
 * both checked against the catalogue, so the items come first. The skin lists hold plain pointers
 * into the items owned by lstItem. A save file that cannot be used is set aside before a new
 * record takes its place, so that a later save does not destroy it.
 */
#include "data/data_manager.h"

#include <filesystem>
#include <string>

#include "data/catalogue_loader.h"
#include "data/player_data_json.h"
#include "data/skin_item_data.h"
#include "platform/core/assets.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/process_state.h"
#include "platform/core/random.h"
#include "platform/storage/storage.h"

namespace game {

namespace {

// A local static is built on first use, so the hook exists whenever it is asked for, whatever the
// order in which the program's globals are set up.
std::function<void()>& OnSaved() {
    static std::function<void()> hook;
    return hook;
}

// The constant exists for the side effect of its initialiser, which registers a reset that empties
// the hook.
[[maybe_unused]] const bool kResetWithTheProcess =
    engine::ProcessState::RegisterReset([] { OnSaved() = {}; });

}  // namespace

void DataManager::SetOnSaved(std::function<void()> hook) {
    OnSaved() = std::move(hook);
}

std::string DataManager::SavePath() {
    return engine::Storage::PathInData(FILE_DATA_NAME);
}

void DataManager::OnAwake() {
    Singleton<DataManager>::OnAwake();
    for (auto& item : CatalogueLoader::LoadItems(engine::Assets::Path(ITEMS_PATH)))
        lstItem.push_back(std::move(item));
    for (auto& weapon : CatalogueLoader::LoadWeapons(engine::Assets::Path(WEAPONS_PATH))) {
        lstWeapon.push_back(std::move(weapon));
    }
    // Must be set before the next call: until then SetFreeSkin only stores the list it is given
    // and resolves nothing.
    catalogueLoaded = true;
    SetFreeSkin(authoredFreeSkin ? *authoredFreeSkin
                                 : CatalogueLoader::LoadItemList(engine::Assets::Path(FREE_SKIN_PATH)));
    // Reads the file even if an earlier GetPlayerData already did, because that read had no folder
    // entries to check the worn skin against. Changes made to the record before the wake-up are
    // replaced here.
    LoadData();
    GetPlayerData().Update();
}

game::PlayerData& DataManager::GetPlayerData() {
    if (!playerData) LoadData();
    return *playerData;
}

void DataManager::LoadData() {
    const std::string path = SavePath();
    if (!engine::Storage::Exists(path)) {
        engine::Log::Info("[DATA] Read file no found.\n <path>: " + path);
        // Nothing is written at this point; the file first appears with the next SaveData.
        playerData.emplace();
        return;
    }
    std::string error;
    std::optional<game::PlayerData> record;
    if (auto text = engine::Storage::ReadFile(path)) {
        auto result = PlayerDataJson::Read(*text);
        error = result.error;
        // The skin worn must be one the catalogue knows as a skin (once it holds any).
        if (result.record && !LstSkinItemData().empty() &&
            !dynamic_cast<const SkinItemData*>(GetItemDataByID(result.record->SkinID))) {
            result.record->SkinID = game::PlayerData().SkinID;
            result.replaced.push_back("SkinID (not a skin)");
        }
        if (result.record && !result.replaced.empty()) {
            std::string fields;
            for (const std::string& f : result.replaced)
                fields += (fields.empty() ? "" : ", ") + f;
            engine::Log::Error("[DATA] Read file incomplete, new values used.\n <path>: " + path +
                               "\n <error>: " + fields);
        }
        record = std::move(result.record);
    } else {
        // The reason (not a regular file, too large, a read error) was logged by the read.
        error = "the file cannot be opened or read";
    }
    // No record means the read or the parse failed. The file must be moved aside before the new
    // record is put in place, since the next save writes to the same path.
    if (!record) {
        engine::Log::Error("[DATA] Read file no found.\n <path>: " + path + "\n <error>: " + error);
        KeepUnreadableFile(path);
        record.emplace();
    }
    playerData = std::move(record);
}

void DataManager::KeepUnreadableFile(const std::string& path) {
    // A name with the moment and a counter: no later run picks it again.
    std::string stamp = engine::Clock::Now().ToString();
    // Colons from the time of day are replaced because Windows does not allow them in file names.
    for (char& c : stamp) {
        if (c == ':') c = '-';
    }
    std::error_code ec;
    std::string kept;
    // The first try carries the stamp alone, and later ones add "-1", "-2" and so on until a name
    // is free, so two failures with the same stamp do not overwrite each other.
    for (int n = 0;; ++n) {
        // Appended piece by piece: g++ 12 at -O3 sees a false overflow in the chained form.
        kept = path;
        kept += ".unreadable-";
        kept += stamp;
        if (n) {
            kept += '-';
            kept += std::to_string(n);
        }
        if (!std::filesystem::exists(kept, ec)) break;
    }
    std::filesystem::rename(path, kept, ec);
    if (ec) {
        // Moving failed: keep a copy instead, so the next save cannot replace the only one.
        auto bytes = engine::Storage::ReadFile(path);
        if (!bytes || !engine::Storage::AtomicWrite(kept, *bytes)) {
            engine::Log::Error("[DATA] The unreadable file could not be kept.\n <path>: " + path +
                               "\n <error>: " + ec.message());
            return;
        }
    }
    engine::Log::Error("[DATA] Unreadable file kept.\n <path>: " + kept);
}

void DataManager::SaveData() {
    const std::string path = SavePath();
    // GetPlayerData loads the record first when there is none, so a quit before the wake-up writes
    // back what the file held rather than a blank record.
    const std::string text = PlayerDataJson::Write(GetPlayerData());
    if (engine::Storage::AtomicWrite(path, text)) {
        engine::Log::Info("[DATA] Write file completed.\n <path>: " + path + "\n <content>: " + text);
        if (OnSaved()) OnSaved()();
    } else {
        engine::Log::Error("[DATA] Write file failed.\n <path>: " + path +
                           "\n <error>: the file could not be written completely");
    }
}

void DataManager::OnApplicationPause(bool paused) {
    if (paused) SaveData();
}

void DataManager::OnApplicationQuit() {
    SaveData();
}

// The cache is filled from the items present at the first call that finds a skin and is not
// rebuilt, so skins must be added before that call. While it is empty, each call searches again.
const std::vector<const SkinItemData*>& DataManager::LstSkinItemData() {
    if (!lstSkinItemData.empty()) return lstSkinItemData;
    for (const auto& item : lstItem) {
        if (auto* skin = dynamic_cast<const SkinItemData*>(item.get())) lstSkinItemData.push_back(skin);
    }
    return lstSkinItemData;
}

// Owned skins are filtered out before the draw, so one draw is enough. The empty check has to come
// first, as there would be no valid index to pick.
const SkinItemData* DataManager::GetLockSkin() {
    game::PlayerData& record = GetPlayerData();
    std::vector<const SkinItemData*> kept;
    for (const SkinItemData* skin : freeSkin) {
        if (!record.Enought(skin->GetItemID(), 1)) kept.push_back(skin);
    }
    if (kept.empty()) return nullptr;
    return kept[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(kept.size())))];
}

// The first match wins, so an entry added before the wake-up hides a folder entry with the same
// id.
const ItemData* DataManager::GetItemDataByID(ItemID itemID) const {
    for (const auto& item : lstItem) {
        if (item->GetItemID() == itemID) return item.get();
    }
    return nullptr;
}

const LevelMapRef* DataManager::GetlevelMapByLevel(int level) const {
    for (const LevelMapRef& map : lstMap) {
        if (map.level == level) return &map;
    }
    return nullptr;
}

const WeaponData* DataManager::GetWeaponByID(WeaponID weaponID) const {
    for (const auto& weapon : lstWeapon) {
        if (weapon->ID() == weaponID) return weapon.get();
    }
    return nullptr;
}

// Null is dropped here because the searches use each entry without checking it.
void DataManager::AddItemData(std::unique_ptr<ItemData> item) {
    if (item) lstItem.push_back(std::move(item));
}

void DataManager::AddWeaponData(std::unique_ptr<WeaponData> weapon) {
    if (weapon) lstWeapon.push_back(std::move(weapon));
}

void DataManager::AddLevelMap(int level, const engine::Template* prefab) {
    lstMap.push_back({level, prefab});
}

void DataManager::SetFreeSkin(const std::vector<ItemID>& skins) {
    if (!catalogueLoaded) {
        // A later early call replaces this list. Even an empty one counts as given, and OnAwake
        // then does not read the list file.
        authoredFreeSkin = skins;  // resolved against the catalogue at wake-up
        return;
    }
    freeSkin.clear();
    for (ItemID id : skins) {
        auto* skin = dynamic_cast<const SkinItemData*>(GetItemDataByID(id));
        if (skin) {
            // Duplicates are kept: an id listed twice is twice as likely to be drawn by
            // GetLockSkin.
            freeSkin.push_back(skin);
        } else {
            engine::Log::Error("[DATA] Free skin is not a skin of the catalogue.\n <content>: " +
                               ItemIDName(id));
        }
    }
}

}  // namespace game
