/*
 * Picks a backdrop once, at Start, from the player's progress and stretches it over the parent
 * rectangle. Progress made later does not change a backdrop already spawned.
 */
#include "ui/meta/home_theme.h"

#include "data/data_manager.h"
#include "framework/pool_extension.h"
#include "framework/pool_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/template.h"
#include "platform/ui/rect_transform.h"

namespace game {

// The first match wins, so rows must be authored in ascending order of level. With rows at 5 and
// 10, level 5 takes the first, 6 takes the second and 11 gets null.
const HomeThemeData* HomeTheme::RowFor(int levelMap) const {
    for (const HomeThemeData& row : lstHomeData)
        if (row.level >= levelMap) return &row;
    return nullptr;
}

void HomeTheme::Start() {
    const int levelMap = DataManager::HasInstance() ? DataManager::Instance()->GetPlayerData().LevelMap : 0;
    const HomeThemeData* row = RowFor(levelMap);
    if (!row || !row->objbg || !parent) return;
    // Uses the pool when there is one and a plain instance otherwise; the steps below treat both
    // alike.
    background = PoolManager::HasInstance() ? PoolExtension::Spawn(*row->objbg, parent)
                                            : engine::Instantiate(*row->objbg, parent->transform());
    if (!background) return;
    background->transform()->SetAsLastSibling();
    // Sets the scale outright, so the result does not depend on what the template or an earlier
    // use left.
    background->transform()->SetLocalScale({1, 1, 1});
    if (auto* rt = background->GetComponent<engine::RectTransform>()) {
        // Anchors at opposite corners with zero offsets make the backdrop follow the parent's
        // size.
        rt->SetAnchors({0, 0}, {1, 1});
        rt->SetOffsetMin({0, 0});
        rt->SetOffsetMax({0, 0});
    }
}

}  // namespace game
