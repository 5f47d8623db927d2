#include "content/content.h"

#include "content/ads_content.h"
#include "content/boss2_templates.h"
#include "content/boss3_templates.h"
#include "content/boss_templates.h"
#include "content/controls_templates.h"
#include "content/desktop_templates.h"
#include "content/enemy_templates.h"
#include "content/game_scene.h"
#include "content/hazard_templates.h"
#include "content/hero_room.h"
#include "content/hud_templates.h"
#include "content/level_templates.h"
#include "content/meta_rewards_templates.h"
#include "content/meta_templates.h"
#include "content/monster_templates.h"
#include "content/pickup_templates.h"
#include "content/run_options.h"
#include "content/scenes.h"
#include "content/spawner_templates.h"
#include "content/win_templates.h"

#include "app/frame_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"

namespace game::content {

void RegisterContent() {
    RegisterShellContent();
    // The test room of --sandbox: the hero, walls and platforms, and physics toys.
    RegisterHeroContent();
    // Level maps, their placeable types, and the "Game" scene that plays them.
    RegisterLevelTemplates();
    GameScene::Register();
    // The play screen, the settings popup and the "Game" interface that holds them.
    RegisterHudTemplates();
    // The level's monsters and its spawners' pooled texts and effects.
    RegisterSpawnerTemplates();
    RegisterEnemyTemplates();
    // The bosses, their bullets and the boss arenas' map types.
    RegisterBossTemplates();
    RegisterBoss2Templates();
    // Golems, spiders, creepers, endermen and skeletons.
    RegisterMonsterTemplates();
    // The ghast, the ravager and the spider boss (which calls the small spiders above).
    RegisterBoss3Templates();
    // Coins, big coins, apples, weapon stands, skin statues, chests and signs.
    RegisterPickupTemplates();
    // Spikes, lava, lasers, falling swords, fire rays and objects on tracks.
    RegisterHazardTemplates();
    // The advert manager, the app-open launcher and the level's advert calls.
    RegisterAdsContent();
    // The win and revive screens and the flying rewards.
    RegisterWinTemplates();
    // The daily calendar, the lucky wheel and the gifts.
    RegisterMetaRewardsTemplates();
    // Home, the level list, the skin shop, the shop and the free-skin offer.
    RegisterMetaTemplates();
    // The controls screen, reached from Home and the settings popup.
    RegisterControlsTemplates();
    // The quit question of Home and the touch layout editor.
    RegisterDesktopTemplates();
}

std::string FirstScene(bool sandbox) {
    if (sandbox) return "Sandbox";
    // --open: a frame of the play screen starts "Game" (level 1 unless --level), any other
    // starts at Home; either way without the launch.
    if (const std::string& open = Options().openFrame; !open.empty()) {
        FrameManager::OpenOnce(open);
        if (IsGameSceneFrame(open)) {
            if (Options().level < 0) Options().level = 0;
            return GameScene::kSceneName;
        }
        return "Home";
    }
    // A level or a map file asked for on the command line skips the launch.
    if (Options().level >= 0 || !Options().mapFile.empty()) return GameScene::kSceneName;
    return kLaunchScene;
}

}  // namespace game::content

namespace game::content {
RunOptions& Options() {
    static RunOptions options;
    return options;
}
}  // namespace game::content
