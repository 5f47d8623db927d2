// The menu screens of "Home": the home screen with its backdrop by progress, its upgrade panel
// and buttons; the level list; the skin shop with its rows; the shop; the free-skin offer.
#include "content/meta_templates.h"

#include <filesystem>
#include <map>
#include <string>

#include "app/frame_manager.h"
#include "content/run_options.h"
#include "data/data_manager.h"
#include "data/item_id.h"
#include "data/level_map_ref.h"
#include "data/skin_item_data.h"
#include "level/level_map_reader.h"
#include "platform/audio/sound_library.h"
#include "platform/core/assets.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/template.h"
#include "platform/render/sprite_library.h"
#include "platform/services/services.h"
#include "platform/skeleton/skeleton_graphic.h"
#include "platform/ui/button.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/navigation_scope.h"
#include "platform/ui/rect_mask2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_list.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"
#include "player/spine_base_ui.h"
#include "ui/desktop/controls_frame.h"
#include "ui/desktop/quit_frame.h"
#include "ui/ingame/button_close.h"
#include "ui/ingame/item_listener.h"
#include "ui/meta/barbase.h"
#include "ui/meta/collection_controller.h"
#include "ui/meta/free_skin_frame.h"
#include "ui/meta/home_frame.h"
#include "ui/meta/home_theme.h"
#include "ui/meta/home_update.h"
#include "ui/meta/item_stack_view.h"
#include "ui/meta/level_select_frame.h"
#include "ui/meta/level_select_view.h"
#include "ui/meta/narbar_manager.h"
#include "ui/meta/shop_frame.h"
#include "ui/meta/skin_btn_buy.h"
#include "ui/meta/skin_floor_show.h"
#include "ui/meta/skin_frame.h"
#include "ui/meta/skin_review.h"
#include "ui/meta/skin_view.h"
#include "ui/widgets/display_objects.h"
#include "ui/widgets/ui_kit.h"

namespace game::content {

namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vec2;
using K = UiKit;

// The backdrops by progress, one per ten levels: the last 0-based level each one covers.
struct Theme {
    int lastLevel;
    // Becomes part of the template's name in BuildHomeFrame, so two themes must not share it.
    const char* name;
    const char* sprite;
    Color tint;  // over the meadow picture while a theme has no picture of its own
};
// Kept in rising order of the last level: 0 to 9 is the first entry, 10 to 19 the second. A new
// theme goes where its number fits.
constexpr Theme kThemes[] = {
    {9, "meadow", "backgrounds/meadow", Color::White()},
    {19, "desert", "backgrounds/desert", Color::FromRGBA8(0xff, 0xd8, 0x90)},
    {29, "snow", "backgrounds/snow", Color::FromRGBA8(0xd8, 0xe8, 0xff)},
    {39, "fire", "backgrounds/fire", Color::FromRGBA8(0xff, 0x90, 0x70)},
};

// The store page the rate button opens.
constexpr const char* kStoreUrl = "https://play.google.com/store/apps/details?id=com.blockblade.game";

// Null until RegisterMetaTemplates has run. It points at the registered template and does not own
// it.
const engine::Template* homeFrameTemplate = nullptr;

engine::GameObject* BuildBackground(const Theme& theme) {
    RectTransform* rt = RectTransform::Create(std::string("HomeBackground_") + theme.name);
    // Looked up when the backdrop is built, not when it is registered, so a picture added in
    // between is still found. With its own picture a theme is drawn untinted; without one,
    // "desert" is the meadow coloured with ff d8 90.
    const bool own = engine::SpriteLibrary::Get(theme.sprite) != nullptr;
    engine::Image* image =
        K::AddImage(rt, own ? theme.sprite : "backgrounds/meadow", own ? Color::White() : theme.tint);
    // Crops the picture rather than stretching its pixels on a screen of another shape.
    image->cover = true;
    return rt->gameObject();
}

// A hero of the menus, drawn idle on the interface.
SpineBaseUI* HeroPreview(engine::Transform* parent, Vec2 anchor, Vec2 position, float scale) {
    // The pivot moves to the bottom centre on the next line, so `position` is the point where the
    // hero's feet stand.
    RectTransform* rt = K::At("Hero", parent, anchor, position, {200, 300});
    rt->SetPivot({0.5f, 0});
    auto* skeleton = rt->gameObject()->AddComponent<engine::SkeletonGraphic>();
    skeleton->skeletonDataName = "hero";
    skeleton->initialAnimation = "idle";
    // Dressed in the worn skin; the shop and the offer change it afterwards.
    if (DataManager::HasInstance()) {
        DataManager& data = *DataManager::Instance();
        // The cast gives null both for an id without data and for an item that is not a skin. In
        // either case the skeleton keeps its default skin.
        if (const auto* skin =
                dynamic_cast<const SkinItemData*>(data.GetItemDataByID(data.GetPlayerData().SkinID)))
            skeleton->initialSkinName = skin->NameSpine();
    }
    skeleton->scale = scale;
    // The preview keeps moving even when the game's time is stopped.
    skeleton->useUnscaledTime = true;
    skeleton->raycastTarget = false;
    auto* spine = rt->gameObject()->AddComponent<SpineBaseUI>();
    spine->animmation = skeleton;
    return spine;
}

// The saved coins in the top-left corner, counting to each new total.
// Home's coin counter: its place and its icon's side, reference pixels.
constexpr Vec2 kCoinCounterAt{40, -30};
// Also read by AddHomeCollectionController, which aims at the middle of this icon: changing the
// size or the place here moves the landing point along with it.
constexpr float kCoinIcon = 96;

// Shared by the home and the skin screens, so the coins sit in the same corner on both. The
// listener is put on the text's own object and is tied to one item, the coin.
void CoinCounter(engine::Transform* parent) {
    engine::Text* count = K::IconCount("Coins", parent, {0, 1}, kCoinCounterAt, "items/coin", "0", kCoinIcon);
    auto* listener = count->gameObject()->AddComponent<ItemListener>();
    listener->itemID = ItemID::COIN;
    listener->txt_Amount = count;
}

// Lays out the panel and hands its texts and buttons to one HomeUpdate. The numbers written here
// are just the first texts of the labels, not the hero's values.
void HomeUpgradePanel(engine::Transform* parent) {
    RectTransform* panel = K::At("Upgrade", parent, {0, 0.5f}, {40, -20}, {480, 700});
    // Sliced keeps the border at its own thickness while the middle stretches to 480 by 700.
    K::AddImage(panel, "ui/panel")->type = engine::Image::Type::Sliced;
    K::Label("Title", panel, {0.5f, 1}, {0, -60}, {440, 90}, "POWER", K::kButtonSize, K::kPaleYellow);
    auto* update = panel->gameObject()->AddComponent<HomeUpdate>();
    update->txt_Level =
        K::Label("Level", panel, {0.5f, 1}, {0, -140}, {440, 70}, "1", K::kBodySize, K::kPaleYellow);
    update->txt_Hp = K::IconCount("Heart", panel, {0, 1}, {40, -190}, "items/life", "150", 80);
    update->txt_Damage = K::IconCount("Damage", panel, {0, 1}, {40, -290}, "items/sword_normal", "20", 80);
    update->txt_Coin = K::IconCount("Coin", panel, {0, 0}, {40, 200}, "items/coin", "300", 72);
    update->btn_UpByCoin = K::TextButton("UpByCoin", panel, {0.5f, 0}, {0, 40}, {400, 150}, "UPGRADE");
    // In the same place as the coin button and with the same size. Both are left active, so the
    // choice between them is HomeUpdate's.
    update->btn_UpByAds = K::IconButton("UpByAds", panel, {0.5f, 0}, {0, 40}, {400, 150}, "props/ad_badge",
                                        "UPGRADE", K::Style::Blue);
}

engine::GameObject* BuildHomeFrame() {
    RectTransform* root = K::FrameRoot("HomeFrame", true);
    // The home screen is the bottom of the stack: no dimmed backdrop, the theme shows instead.
    if (engine::Transform* dim = root->Find("Backdrop")) dim->gameObject()->SetActive(false);
    // Made before the counter, the labels and the buttons, so whatever is put in it draws behind
    // them.
    RectTransform* backdrop = K::Stretch("Theme", root);
    auto* theme = root->gameObject()->AddComponent<HomeTheme>();
    theme->parent = backdrop;
    // Each builder keeps a reference to an entry of the static table, not to a copy made by the
    // loop, so it is still valid when the backdrop is built later.
    for (const Theme& t : kThemes) {
        const engine::Template& bg = engine::Templates::Register(std::string("HomeBackground_") + t.name,
                                                                 [&t] { return BuildBackground(t); });
        // The pairs go in by rising last level, as in the table.
        theme->lstHomeData.push_back({t.lastLevel, &bg});
    }
    auto* frame = root->gameObject()->AddComponent<HomeFrame>();
    CoinCounter(root);
    frame->txt_Level =
        K::Label("Level", root, {0.5f, 1}, {0, -110}, {900, 140}, "LEVEL 1", K::kTitleSize, K::kPaleYellow);
    HeroPreview(root, {0.5f, 0.5f}, {-60, -260}, 2.4f);

    // Two columns on the right: the timed rewards inside, skins, shop and levels outside.
    const auto menuButton = [root](const char* name, float x, float y, const char* icon,
                                   const char* caption) {
        // Anchored to the right edge, so x is negative. The columns are 240 apart for buttons 210
        // wide, leaving 30 between them, and the rows are 220 apart for a height of 200, leaving
        // 20.
        return K::IconButton(name, root, {1, 0.5f}, {x, y}, {210, 200}, icon, caption);
    };
    frame->btn_Daily = menuButton("Daily", -370, 220, "items/life", "DAILY");
    frame->btn_Spin = menuButton("Spin", -370, 0, "items/luckyweel", "SPIN");
    frame->btn_Gifts = menuButton("Gifts", -370, -220, "props/ad_badge", "GIFTS");
    frame->btn_Skin = menuButton("Skin", -130, 220, "items/skin_00", "SKINS");
    frame->btn_Shop = menuButton("Shop", -130, 0, "items/coin", "SHOP");
    frame->btn_Levels = menuButton("Levels", -130, -220, "ui/icon_check", "LEVELS");
    frame->btn_LinkGame =
        K::IconButton("Rate", root, {1, 1}, {-40, -30}, {150, 150}, "props/sparkle", "RATE");
    // The controls screen (keys and pad buttons), beside the rate button.
    K::IconButton("Controls", root, {1, 1}, {-210, -30}, {290, 150}, "ui/icon_pad", "CONTROLS")
        ->onClick.AddListener([frame] {
            // The manager is looked up at the press, because this builder does not set it. Without
            // one the button does nothing.
            if (frame->uiManager) frame->uiManager->PushByName(ControlsFrame::kFrameName);
        });
    frame->btn_Play = K::TextButton("Play", root, {0.5f, 0}, {0, 150}, {520, 190}, "PLAY");
    HomeUpgradePanel(root);

    frame->musicMenu = engine::SoundLibrary::Main().Get("music_menu");
    frame->storeUrl = kStoreUrl;
    // Passed as a function, so the option is read at each question and not fixed when the screen
    // is built.
    frame->isReachable = [] { return !Options().offline; };
    frame->openUrl = [](const std::string& url) { engine::Services::OpenUrl(url); };
    // Keyboard and pad start on the play button.
    K::Scope(root)->firstSelected = frame->btn_Play;
    // A back press on Home asks whether to quit.
    K::Scope(root)->onCancel.AddListener([frame] { QuitFrame::Ask(frame->uiManager); });
    return root->gameObject();
}

// The counted enemies of a level map, read once from its file: one means a boss level.
int32_t NumberEnemy(const LevelMapRef& ref) {
    // Keyed by the template's address and kept for the whole run, so a map file changed while the
    // game runs is not counted again.
    static std::map<const engine::Template*, int32_t> cache;
    // A level without a map counts as zero enemies and is not cached.
    if (!ref.prefab) return 0;
    if (const auto it = cache.find(ref.prefab); it != cache.end()) return it->second;
    std::string file = ref.prefab->name();
    // Level maps are registered as "Map " plus the file name, so cutting four characters gives the
    // name back: "Map a.tmj" becomes "a.tmj".
    if (file.rfind("Map ", 0) == 0) file = file.substr(4);
    std::string error;
    const auto data = LevelMapReader::ReadFile(
        (std::filesystem::path(engine::Assets::Root()) / "Maps" / file).string(), error);
    // A file that cannot be read is stored as 0 as well, so it is tried only once.
    return cache[ref.prefab] = data ? data->counted : 0;
}

engine::GameObject* BuildLevelSelectFrame() {
    RectTransform* root = K::FrameRoot("LevelSelectFrame", true);
    auto* frame = root->gameObject()->AddComponent<LevelSelectFrame>();
    RectTransform* panel = K::TitledPanel("Panel", root, {0, -20}, {1500, 880}, "LEVELS");
    frame->txt_Detail = K::Label("Detail", panel, {0.5f, 1}, {0, -120}, {800, 80}, "LEVEL 1/40", K::kBodySize,
                                 K::kPaleYellow);
    RectTransform* grid = K::At("Page", panel, {0.5f, 0.5f}, {0, -20}, {1100, 520});
    auto* layout = grid->gameObject()->AddComponent<engine::GridLayout>();
    // Five cells of 190 and four gaps of 30 take 1070 of the 1100 across; two rows of 230 and one
    // gap of 50 take 510 of the 520 down. A larger cell or gap needs a larger page.
    layout->cellSize = {190, 230};
    layout->spacing = {30, 50};
    layout->columns = 5;
    // Ten cells in five columns give two rows. The views are stored in the order they are made,
    // which is also their order in the grid.
    for (int i = 0; i < 10; ++i) {
        // The position stays zero because the grid layout places its children.
        engine::Button* button =
            K::TextButton("Level" + std::to_string(i), grid, {0, 1}, {0, 0}, {190, 230}, "", K::Style::Blue);
        auto* view = button->gameObject()->AddComponent<LevelSelectView>();
        view->btn_Select = button;
        RectTransform* rt = button->gameObject()->GetComponent<RectTransform>();
        view->txt_Level =
            K::AddText(K::At("Number", rt, {0.5f, 0.5f}, {0, 20}, {180, 110}), "1", K::kTitleSize);
        engine::Image* passed =
            K::AddImage(K::At("Passed", rt, {0.5f, 0}, {0, 16}, {64, 64}), "ui/icon_check");
        engine::Image* current =
            K::AddImage(K::At("Current", rt, {0.5f, 0}, {0, 16}, {70, 70}), "props/sparkle");
        // Index 0 is the passed mark and 1 the current one. These marks and the lock sit at the
        // bottom centre of the cell over one another, and none is hidden here: the view decides
        // what shows.
        view->objStatus = {passed->gameObject(), current->gameObject()};
        view->iconLock =
            K::AddImage(K::At("Lock", rt, {0.5f, 0}, {0, 12}, {64, 64}), "ui/icon_lock")->gameObject();
        view->iconBoss =
            K::AddImage(K::At("Boss", rt, {1, 1}, {-10, -10}, {72, 72}), "items/sword_legand")->gameObject();
        // Given as a function, so building the screen reads no map: a file is opened when a view
        // first asks about its level.
        view->numberEnemy = NumberEnemy;
        view->isReachable = [] { return !Options().offline; };
        frame->levelView.push_back(view);
    }
    frame->btn_Left = K::TextButton("Left", panel, {0, 0.5f}, {40, -20}, {130, 200}, "<", K::Style::Green);
    frame->btn_Right = K::TextButton("Right", panel, {1, 0.5f}, {-40, -20}, {130, 200}, ">", K::Style::Green);
    K::CloseButton(panel)->gameObject()->AddComponent<ButtonClose>()->frame = frame;
    K::Scope(root)->onCancel.AddListener([frame] { frame->Hide(); });
    frame->showAnimation = K::PopIn(root->gameObject(), panel);
    return root->gameObject();
}

// A tab bar of captioned tabs along the top of a panel, one toggle group: the chosen tab shows a
// bright frame.
NarbarManager* TabBar(engine::Transform* panel, Vec2 position, std::initializer_list<const char*> captions,
                      float tabWidth = 300) {
    // The bar has no size of its own. It is only the corner from which the tabs are laid out to
    // the right.
    RectTransform* bar = K::At("Tabs", panel, {0, 1}, position, {0, 0});
    auto* manager = bar->gameObject()->AddComponent<NarbarManager>();
    // The group ties the toggles together, so choosing one tab releases the others.
    auto* group = bar->gameObject()->AddComponent<engine::ToggleGroup>();
    int index = 0;
    for (const char* caption : captions) {
        // Each tab starts one width and 20 further on: with a width of 280 they begin at 0, 300
        // and 600.
        engine::Toggle* toggle =
            K::Tab(std::string("Tab") + caption, bar, {0, 1},
                   {static_cast<float>(index) * (tabWidth + 20), 0}, {tabWidth, 130}, caption, group);
        // Captions such as "SPECIAL" outgrow the tab at the button size.
        if (auto* text = toggle->gameObject()->GetComponentInChildren<engine::Text>())
            text->fontSize = K::kBodySize;
        // With the pivot in the top-left corner, the x given above is the tab's left edge.
        toggle->gameObject()->GetComponent<RectTransform>()->SetPivot({0, 1});
        auto* tab = toggle->gameObject()->AddComponent<Barbase>();
        // Raised only here, after the position was worked out from it. The first caption gets 0,
        // and a tab's number equals its place in the manager's list.
        tab->index = index++;
        tab->tgl_Bar = toggle;
        manager->lstBarbase.push_back(tab);
    }
    return manager;
}

engine::GameObject* BuildSkinCell(engine::Transform* row, const std::string& name) {
    engine::Button* button = K::TextButton(name, row, {0, 1}, {0, 0}, {240, 240}, "", K::Style::Blue);
    RectTransform* rt = button->gameObject()->GetComponent<RectTransform>();
    auto* view = button->gameObject()->AddComponent<SkinView>();
    view->btn_Select = button;
    // The cell's content hangs under this one object, so it can be switched as a whole. The
    // selection frame is outside it, on the button itself.
    RectTransform* main = K::Stretch("Main", rt);
    view->main = main->gameObject();
    engine::Image* worn = K::AddImage(K::Stretch("Worn", main), "ui/button");
    engine::Image* locked = K::AddImage(K::Stretch("Locked", main), "ui/cell");
    engine::Image* owned = K::AddImage(K::Stretch("Owned", main), "ui/button_blue");
    for (engine::Image* bg : {worn, locked, owned})
        bg->type = engine::Image::Type::Sliced;
    // The order is what the view has to index by: 0 worn, 1 locked, 2 owned. The three lie over
    // one another and are still active here.
    view->bgDisplay = {worn->gameObject(), locked->gameObject(), owned->gameObject()};
    view->icon = K::AddImage(K::At("Icon", main, {0.5f, 0.5f}, {0, 0}, {180, 180}), "items/skin_00");
    view->icon->preserveAspect = true;
    view->iconLock = K::AddImage(K::At("Lock", main, {1, 0}, {-10, 10}, {72, 72}), "ui/icon_lock");
    // The frame is 20 larger than the cell, 10 on each side. Cells stand 30 apart, so the frames
    // of two neighbours would not touch.
    engine::Image* selected =
        K::AddImage(K::Rect("Selected", rt, {0, 0}, {1, 1}, {0, 0}, {20, 20}), "ui/frame");
    selected->type = engine::Image::Type::Sliced;
    // A new cell starts unselected.
    selected->gameObject()->SetActive(false);
    view->objSelected = selected->gameObject();
    return button->gameObject();
}

engine::GameObject* BuildSkinRow() {
    RectTransform* rt = RectTransform::Create("SkinFloor");
    rt->SetSizeDelta({0, 280});
    auto* layout = rt->gameObject()->AddComponent<engine::GridLayout>();
    // Three cells and two gaps of 30 need 780 across, which fits the 860 of the list in
    // BuildSkinFrame.
    layout->cellSize = {240, 240};
    layout->spacing = {30, 0};
    layout->columns = 3;
    auto* row = rt->gameObject()->AddComponent<SkinFloorShow>();
    // SkinFloorShow has one field per cell, so another column needs a new field there as well as
    // room in the row.
    row->skinView1 = BuildSkinCell(rt, "Skin1")->GetComponent<SkinView>();
    row->skinView2 = BuildSkinCell(rt, "Skin2")->GetComponent<SkinView>();
    row->skinView3 = BuildSkinCell(rt, "Skin3")->GetComponent<SkinView>();
    return rt->gameObject();
}

// Puts the preview with its action area on the left and the tabs with the scrolling rows on the
// right. The list keeps `rowTemplate` and makes its rows from it, so the template must outlive the
// frame.
engine::GameObject* BuildSkinFrame(const engine::Template* rowTemplate) {
    RectTransform* root = K::FrameRoot("SkinFrame", true);
    auto* frame = root->gameObject()->AddComponent<SkinFrame>();
    RectTransform* panel = K::TitledPanel("Panel", root, {0, -50}, {1580, 940}, "SKINS");
    CoinCounter(root);

    // The preview on the left, its action area under it. The panel is no wider than the gifts' so it
    // and its close button stay on a 4:3 screen.
    RectTransform* review = K::At("Review", panel, {0, 0.5f}, {60, -20}, {560, 760});
    // With the pivot on the left edge the preview spans 60 to 620, clear of the tabs, which start
    // at 680.
    review->SetPivot({0, 0.5f});
    K::AddImage(review, "ui/cell")->type = engine::Image::Type::Sliced;
    auto* skinReview = review->gameObject()->AddComponent<SkinReview>();
    skinReview->graphic = HeroPreview(review, {0.5f, 0.5f}, {0, -120}, 2.4f);
    RectTransform* action = K::At("Action", review, {0.5f, 0}, {0, 30}, {520, 180});
    auto* buy = action->gameObject()->AddComponent<SkinBtnBuy>();
    // Drawn under the panels, so it reads only while none shows: the worn skin's.
    K::AddText(K::Stretch("Worn", action), "WORN", K::kButtonSize, K::kPaleYellow);
    // This panel, the buy panel and the lock panel each fill the whole action area, so one shown
    // panel covers the "WORN" text completely only as far as its own pictures reach.
    RectTransform* usePanel = K::Stretch("UsePanel", action);
    buy->btnUse = K::TextButton("Use", usePanel, {0.5f, 0.5f}, {0, 0}, {420, 150}, "WEAR");
    RectTransform* buyPanel = K::Stretch("BuyPanel", action);
    buy->btnBuy = K::TextButton("Buy", buyPanel, {0.5f, 0.5f}, {0, 0}, {460, 150}, "", K::Style::Green);
    RectTransform* price = buy->btnBuy->gameObject()->GetComponent<RectTransform>();
    auto* priceView = price->gameObject()->AddComponent<ItemStackView>();
    priceView->icon = K::AddImage(K::At("Icon", price, {0, 0.5f}, {40, 0}, {90, 90}), "items/coin");
    priceView->icon->preserveAspect = true;
    // Moved 50 to the right and made 140 narrower to leave the left end to the coin: on the 460
    // wide button the amount runs from 120 to 440.
    priceView->txt_Amount =
        K::AddText(K::Rect("Amount", price, {0, 0}, {1, 1}, {50, 0}, {-140, 0}), "0", K::kButtonSize);
    buy->itemStackView = priceView;
    RectTransform* lockPanel = K::Stretch("LockPanel", action);
    K::AddImage(lockPanel, "ui/cell")->type = engine::Image::Type::Sliced;
    buy->txtDetailLock = K::AddText(K::Stretch("Text", lockPanel), "LOCK", K::kBodySize, K::kPaleYellow);
    // An unlock condition can be longer than one line of the panel.
    buy->txtDetailLock->wrap = true;
    // The order counts for code that picks by index: 0 wear, 1 buy, 2 locked.
    buy->disPlayBtn = {usePanel->gameObject(), buyPanel->gameObject(), lockPanel->gameObject()};
    skinReview->skinBtnBuy = buy;
    frame->skinReview = skinReview;

    // The tabs and the list on the right.
    frame->narManager = TabBar(panel, {680, -110}, {"COINS", "LEVELS", "SPECIAL"}, 280);
    // 720 narrower than the panel and moved 320 to the right, the list runs from 680 to 1540, so
    // its left edge lines up with the first tab.
    RectTransform* viewport = K::Rect("List", panel, {0, 0}, {1, 1}, {320, -70}, {-720, -300});
    K::AddImage(viewport, nullptr, Color::FromRGBA8(0x1a, 0x1c, 0x2c, 0x60))->raycastTarget = true;
    // Hides the rows that scroll out of the list.
    viewport->gameObject()->AddComponent<engine::RectMask2D>();
    auto* list = viewport->gameObject()->AddComponent<engine::ScrollList>();
    list->cellTemplate = rowTemplate;
    list->paddingTop = 20;
    frame->myScroller = list;
    frame->skinFloorPref = rowTemplate;
    frame->hightFloor = 270;

    K::CloseButton(panel)->gameObject()->AddComponent<ButtonClose>()->frame = frame;
    K::Scope(root)->onCancel.AddListener([frame] { frame->Hide(); });
    frame->showAnimation = K::PopIn(root->gameObject(), panel);
    return root->gameObject();
}

engine::GameObject* BuildShopFrame() {
    RectTransform* root = K::FrameRoot("ShopFrame", true);
    auto* frame = root->gameObject()->AddComponent<ShopFrame>();
    RectTransform* panel = K::TitledPanel("Panel", root, {0, -30}, {1500, 880}, "SHOP");
    frame->narManager = TabBar(panel, {60, -110}, {"COINS", "ITEMS"});
    frame->displayShop = panel->gameObject()->AddComponent<DisplayObjects>();
    struct Offer {
        const char* icon;
        const char* caption;
    };
    // The first index is the page and follows the order of the tabs: 0 for "COINS", 1 for "ITEMS".
    const Offer pages[2][3] = {
        {{"items/coin", "1000"}, {"items/coin", "5000"}, {"items/coin", "20000"}},
        {{"items/life", "LIVES x5"}, {"items/removeads", "NO ADS"}, {"items/unlockskins", "ALL SKINS"}}};
    for (int p = 0; p < 2; ++p) {
        RectTransform* page =
            K::Rect("Page" + std::to_string(p), panel, {0, 0}, {1, 1}, {0, -90}, {-120, -380});
        for (int i = 0; i < 3; ++i) {
            // Places the cards at -440, 0 and 440. They are 380 wide, so 60 stays free between
            // them, and the row's 1260 fits the page's 1380.
            RectTransform* card =
                K::At("Offer" + std::to_string(i), page, {0.5f, 0.5f}, {(i - 1) * 440.0f, 0}, {380, 440});
            K::AddImage(card, "ui/cell")->type = engine::Image::Type::Sliced;
            K::AddImage(K::At("Icon", card, {0.5f, 0.5f}, {0, 110}, {160, 160}), pages[p][i].icon)
                ->preserveAspect = true;
            K::Label("Caption", card, {0.5f, 0}, {0, 180}, {360, 70}, pages[p][i].caption, K::kBodySize,
                     K::kPaleYellow);
            K::TextButton("Buy", card, {0.5f, 0}, {0, 30}, {300, 140}, "SOON", K::Style::Blue)
                ->SetInteractable(false);
        }
        // Only the page of the first tab starts visible.
        page->gameObject()->SetActive(p == 0);
        // Pushed in page order, so a page's index in the list equals the index of its tab.
        frame->displayShop->lstObj.push_back(page->gameObject());
    }
    K::CloseButton(panel)->gameObject()->AddComponent<ButtonClose>()->frame = frame;
    K::Scope(root)->onCancel.AddListener([frame] { frame->Hide(); });
    frame->showAnimation = K::PopIn(root->gameObject(), panel);
    return root->gameObject();
}

// Unlike the other popups built here, this one gets no close button and no cancel listener: the
// two buttons at the bottom are the ways out it offers.
engine::GameObject* BuildFreeSkinFrame() {
    RectTransform* root = K::FrameRoot("FreeSkinFrame", true);
    auto* frame = root->gameObject()->AddComponent<FreeSkinFrame>();
    RectTransform* panel = K::TitledPanel("Panel", root, {0, -20}, {1000, 820}, "FREE SKIN");
    frame->graphic = HeroPreview(panel, {0.5f, 0.5f}, {0, -150}, 2.6f);
    // The advert badge beside the caption: the two stacked do not fit a button this low.
    frame->btnAds = K::TextButton("Ads", panel, {0.5f, 0}, {0, 60}, {560, 160}, "GET IT", K::Style::Green);
    // A child of the button, at its left end, so it moves and hides with it.
    K::AddImage(K::At("Badge", frame->btnAds->gameObject()->GetComponent<RectTransform>(), {0, 0.5f}, {24, 0},
                      {100, 100}),
                "props/ad_badge")
        ->preserveAspect = true;
    frame->btnNo = K::TextButton("No", panel, {1, 0}, {-140, 60}, {200, 130}, "NO", K::Style::Red);
    frame->timeShowNo = 3;
    // Keyboard and pad start on the advert button and not on the refusal.
    K::Scope(root)->firstSelected = frame->btnAds;
    frame->showAnimation = K::PopIn(root->gameObject(), panel);
    return root->gameObject();
}

// Names to look up, not frames known to exist: AddMetaFrames leaves out those without a template.
// A new menu frame has to be both registered and named here to reach the manager that way.
const char* const kMetaFrames[] = {"HomeFrame", "LevelSelectFrame", "SkinFrame",
                                   "ShopFrame", "FreeSkinFrame",    "DailyFrame",
                                   "SpinFrame", "GiftsFrame",       "ConectFrame"};

}  // namespace

// Has to run before HomeFrameTemplate or AddMetaFrames is used. It only stores the builders; the
// screens themselves are made when their templates are instantiated.
void RegisterMetaTemplates() {
    homeFrameTemplate = &engine::Templates::Register("HomeFrame", BuildHomeFrame);
    engine::Templates::Register("LevelSelectFrame", BuildLevelSelectFrame);
    const engine::Template& row = engine::Templates::Register("SkinFloor", BuildSkinRow);
    // The row is registered first because this builder holds a reference to the registered
    // template.
    engine::Templates::Register("SkinFrame", [&row] { return BuildSkinFrame(&row); });
    engine::Templates::Register("ShopFrame", BuildShopFrame);
    engine::Templates::Register("FreeSkinFrame", BuildFreeSkinFrame);
}

// Does nothing without a canvas or when no "CollectionController" template is registered, so that
// template has to be registered before the call.
void AddHomeCollectionController(engine::Transform* canvas) {
    const engine::Template* t = engine::Templates::Find("CollectionController");
    if (!t || !canvas) return;
    engine::GameObject* go = engine::Instantiate(*t, canvas, false);
    if (!go) return;
    // Above the frames, so the icons fly over whichever popup paid them.
    go->transform()->SetAsLastSibling();
    auto* controller = go->GetComponent<CollectionController>();
    // The controller stays in the scene even without a target; only the placing below is left out.
    if (!controller || !controller->defaulTarget) return;
    // Rewards land on the coin icon in the top-left corner.
    controller->defaulTarget->SetAnchors({0, 1}, {0, 1});
    controller->defaulTarget->SetPivot({0.5f, 0.5f});
    // The counter's corner plus half an icon to the right and down: (40 + 48, -30 - 48) = (88,
    // -78). This is the icon's middle only because the anchors are in the top-left corner and the
    // pivot is centred just above.
    controller->defaulTarget->SetAnchoredPosition(kCoinCounterAt + Vec2{kCoinIcon / 2, -kCoinIcon / 2});
}

// Gives null when called before RegisterMetaTemplates.
const engine::Template* HomeFrameTemplate() {
    return homeFrameTemplate;
}

// Templates are looked up at this moment, so it must be called after the menu and the reward
// templates are registered: a frame registered later is not added.
void AddMetaFrames(FrameManager& manager) {
    for (const char* name : kMetaFrames) {
        const engine::Template* t = engine::Templates::Find(name);
        // Frames of the other menu screens join as they are built.
        if (!t) continue;
        manager.lstFrameCollectes.push_back(FrameTemplate::Of<FrameBase>(*t));
    }
}

}  // namespace game::content
