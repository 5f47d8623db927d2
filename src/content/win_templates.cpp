// The win and revive screens and the flying rewards: templates, and the level's routes to them.
#include "content/win_templates.h"

#include <cmath>
#include <string>

#include "app/frame_manager.h"
#include "app/frame_template.h"
#include "content/run_options.h"
#include "data/item_id.h"
#include "data/item_stack.h"
#include "level/in_game_manager.h"
#include "platform/audio/sound_library.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/template.h"
#include "platform/render/pixel_art.h"
#include "platform/render/sprite_library.h"
#include "platform/skeleton/skeleton_graphic.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "player/spine_base_ui.h"
#include "ui/ingame/revive_frame.h"
#include "ui/ingame/win_frame.h"
#include "ui/meta/collection_controller.h"
#include "ui/meta/collection_item.h"
#include "ui/meta/item_stack_view.h"
#include "ui/widgets/ui_kit.h"

namespace game::content {

namespace {

using engine::RectTransform;
using engine::Vec2;

// The three discs of the revive dial share this one sprite and differ only in size and tint.
constexpr const char* kRound = "ui/round";
// Where the coin counter sits: from the top-right corner of the screen, reference pixels.
constexpr Vec2 kCounterAnchor{1, 1};
// Used both for the win screen's counter and for the point the flying coins head for, so moving it
// moves the two together.
constexpr Vec2 kCounterPosition{-300, -90};
constexpr float kCounterIcon = 88;

// A disc with a dark outline, tinted by the image's colour (the revive countdown's circle).
void AddRoundSprite() {
    constexpr int kSide = 48;
    std::string text = "palette: game\nframe:\n";
    // The side is even, so the centre falls between two pixels at 23.5. Without the half the disc
    // would lean to one side.
    const float c = (kSide - 1) / 2.0f;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float d = std::hypot(static_cast<float>(x) - c, static_cast<float>(y) - c);
            // Beyond 24 from the centre the pixel is clear, from there down to 21 it is outline,
            // and closer in it is body. Along row 23, x = 0 lies 23.5 away and x = 2 lies 21.5
            // away, both outline; x = 3 at 20.5 is body, so the rim is three pixels wide. The
            // corner at 33.2 is clear.
            text += d > c + 0.5f ? '.' : d > c - 2.5f ? 'K' : 'W';
        }
        text += '\n';
    }
    engine::PixelArt art;
    std::string error;
    if (engine::PixelArt::Parse(text, kRound, art, error)) {
        engine::SpriteLibrary::Add(kRound, art);
    } else {
        engine::Log::Error("[WinTemplates] " + error);
    }
}

// The coin row of the win screen as an item view.
ItemStackView* CoinView(RectTransform* parent, Vec2 position) {
    engine::Text* count = UiKit::IconCount("Coins", parent, {0.5f, 0.5f}, position, "items/coin", "+0", 110);
    count->fontSize = UiKit::kTitleSize;
    count->color = UiKit::kPaleYellow;
    // IconCount returns the text, but the view belongs on the row that holds both text and icon,
    // so it goes up to the parent. The icon is then found by its child name; without a child of
    // that name the view's icon is left unset.
    engine::GameObject* row = count->gameObject()->parent();
    auto* view = row->AddComponent<ItemStackView>();
    view->txt_Amount = count;
    view->txtBefor = "+";
    if (engine::Transform* icon = row->transform()->Find("Icon"))
        view->icon = icon->gameObject()->GetComponent<engine::Image>();
    return view;
}

engine::GameObject* BuildWinFrame() {
    RectTransform* root = UiKit::FrameRoot("WinFrame", true);
    auto* frame = root->gameObject()->AddComponent<WinFrame>();
    frame->txt_CoinTotal = UiKit::IconCount("CoinTotal", root, kCounterAnchor, kCounterPosition, "items/coin",
                                            "0", kCounterIcon);

    RectTransform* panel = UiKit::TitledPanel("Panel", root, {0, -10}, {1180, 800}, "VICTORY");
    frame->itemCoinView = CoinView(panel, {-40, 240});

    RectTransform* chestRect = UiKit::At("Chest", panel, {0.5f, 0.5f}, {0, 10}, {200, 200});
    // The pivot is near the chest's foot, so scaling or turning keeps it standing in place. Of the
    // 200 units of height, 30 lie below the position and 170 above it.
    chestRect->SetPivot({0.5f, 0.15f});
    auto* skeleton = chestRect->gameObject()->AddComponent<engine::SkeletonGraphic>();
    skeleton->skeletonDataName = "chest";
    skeleton->initialSkinName = "gold";
    skeleton->initialAnimation = "Idle";
    skeleton->scale = 1.6f;
    // The chest goes on moving when game time is stopped behind the win screen.
    skeleton->useUnscaledTime = true;
    skeleton->raycastTarget = false;
    auto* spine = chestRect->gameObject()->AddComponent<SpineBaseUI>();
    spine->animmation = skeleton;
    frame->spineChest = spine;
    // These names have to match animations in the "chest" skeleton data. Idle is also the one it
    // starts with.
    frame->Idle = "Idle";
    frame->Open = "Open";
    frame->Open_Idle = "Open_Idle";

    frame->btn_Chest = UiKit::IconButton("ChestButton", panel, {0.5f, 0.5f}, {0, -130}, {560, 140},
                                         "props/ad_badge", "OPEN  x2", UiKit::Style::Blue);
    // The three lower buttons are 320 wide and 360 apart, which leaves gaps of 40. The row is 1040
    // wide and fits the panel's 1180.
    frame->btn_Home =
        UiKit::TextButton("Home", panel, {0.5f, 0.5f}, {-360, -300}, {320, 150}, "HOME", UiKit::Style::Red);
    frame->btn_Replay =
        UiKit::TextButton("Replay", panel, {0.5f, 0.5f}, {0, -300}, {320, 150}, "REPLAY", UiKit::Style::Blue);
    frame->Btn_NextLevel =
        UiKit::TextButton("NextLevel", panel, {0.5f, 0.5f}, {360, -300}, {320, 150}, "NEXT");
    // A function and not a stored value, so the offline option is read whenever the frame asks.
    frame->isReachable = [] { return !Options().offline; };
    frame->showAnimation = UiKit::PopIn(root->gameObject(), panel);
    frame->win = engine::SoundLibrary::Main().Get("win");
    return root->gameObject();
}

engine::GameObject* BuildReviveFrame() {
    RectTransform* root = UiKit::FrameRoot("ReviveFrame", true);
    auto* frame = root->gameObject()->AddComponent<ReviveFrame>();
    RectTransform* panel = UiKit::TitledPanel("Panel", root, {0, 0}, {900, 780}, "REVIVE");

    RectTransform* dial = UiKit::At("Dial", panel, {0.5f, 0.5f}, {0, 90}, {340, 340});
    // Three discs are stacked in drawing order: dark at 340, blue at 300, navy at 210. What
    // remains visible is a dark rim of 20 and a blue ring of 45 around the number.
    UiKit::AddImage(dial, kRound, UiKit::kNearBlack);
    engine::Image* circle =
        UiKit::AddImage(UiKit::At("Circle", dial, {0.5f, 0.5f}, {0, 0}, {300, 300}), kRound, UiKit::kSkyBlue);
    circle->type = engine::Image::Type::Filled;
    // Only this disc is filled radially, so lowering its fillAmount eats the ring away like a
    // clock hand while the rim and hole stay whole.
    circle->fillMethod = engine::Image::FillMethod::Radial360;
    frame->imgCircle = circle;
    UiKit::AddImage(UiKit::At("Hole", dial, {0.5f, 0.5f}, {0, 0}, {210, 210}), kRound, UiKit::kNavy);
    frame->txt_Count = UiKit::Label("Count", dial, {0.5f, 0.5f}, {0, 0}, {220, 220}, "5",
                                    UiKit::kTitleSize + 32, UiKit::kPaleYellow);

    frame->btn_Revive = UiKit::IconButton("Revive", panel, {0.5f, 0.5f}, {0, -240}, {560, 160},
                                          "props/ad_badge", "REVIVE", UiKit::Style::Green);
    // Agrees with the "5" the label is built with, so the first number shown does not jump.
    frame->timeCount = 5;
    frame->showAnimation = UiKit::PopIn(root->gameObject(), panel);
    frame->lose = engine::SoundLibrary::Main().Get("error");
    return root->gameObject();
}

engine::GameObject* BuildCollectionItem() {
    RectTransform* rt = RectTransform::Create("CollectionItem");
    // The same size as the counter's icon, so a coin matches it on arrival.
    rt->SetSizeDelta({kCounterIcon, kCounterIcon});
    auto* item = rt->gameObject()->AddComponent<CollectionItem>();
    item->icon = UiKit::AddImage(rt, "items/coin");
    item->icon->preserveAspect = true;
    item->speed = 1800;
    item->m_sound = engine::SoundLibrary::Main().Get("coin");
    return rt->gameObject();
}

engine::GameObject* BuildCollectionController() {
    RectTransform* root = UiKit::Stretch("CollectionController", nullptr);
    RectTransform* bg = UiKit::Stretch("Bg", root);
    // Takes the pointers while coins fly, so nothing is pressed twice meanwhile.
    UiKit::AddImage(bg, nullptr, engine::Color{0, 0, 0, 0})->raycastTarget = true;
    RectTransform* target = UiKit::At("Target", root, kCounterAnchor, kCounterPosition, {10, 10});
    target->SetPivot({0.5f, 0.5f});
    // Set after the pivot, because the position is measured at the pivot. It moves the target left
    // by 88 * 1.1 = 96.8, from -300 to -396.8, so the coins aim beside the counter's own position.
    target->SetAnchoredPosition(kCounterPosition + Vec2{-kCounterIcon * 1.1f, 0});
    auto* controller = root->gameObject()->AddComponent<CollectionController>();
    controller->bg = bg->gameObject();
    controller->defaulTarget = target;
    controller->m_colItemPref = engine::Templates::Find("CollectionItem");
    return root->gameObject();
}

FrameManager* SceneFrames() {
    return engine::FindObjectOfType<FrameManager>();
}

// The scene's frame manager, ready to push the end screens; null in a scene without one.
FrameManager* PrepareFrames() {
    FrameManager* frames = SceneFrames();
    if (!frames) return nullptr;
    // Only the templates: asking for a frame would build it, and a built frame is drawn.
    AddWinFrames(*frames);
    // The manager's parent is the canvas, so the controller becomes a sibling of the frame layer
    // and can lie above it.
    AddCollectionController(frames->transform()->parent());
    return frames;
}

// Returns false when there is no frame manager or the push yields no frame, which tells the caller
// that no win screen is up. Without a frame manager, pay is not called here.
bool OpenWinScreen(int32_t coins, std::function<void()> pay) {
    FrameManager* frames = PrepareFrames();
    if (!frames) return false;
    // The callback copies what it needs, since it may run after this function has returned. It
    // asks for the frame again because the pushed pointer is not yet known when the callback is
    // made. If the frame cannot be had, pay is called directly so that the coins are still
    // credited.
    WinFrame* shown = frames->Push<WinFrame>(nullptr, [frames, coins, pay] {
        if (WinFrame* f = frames->GetFrame<WinFrame>()) {
            f->CollectLevelCoins(ItemStack(ItemID::COIN, coins), pay);
        } else {
            pay();
        }
    });
    return shown != nullptr;
}

bool OpenReviveScreen() {
    FrameManager* frames = PrepareFrames();
    return frames && frames->Push<ReviveFrame>() != nullptr;
}

}  // namespace

// A WinFrame already in the list means an earlier call did the work, so this can run before every
// end screen without adding duplicates.
void AddWinFrames(FrameManager& manager) {
    for (const FrameTemplate& t : manager.lstFrameCollectes)
        if (t.Builds<WinFrame>()) return;
    const engine::Template* win = engine::Templates::Find("WinFrame");
    const engine::Template* revive = engine::Templates::Find("ReviveFrame");
    if (win) manager.lstFrameCollectes.push_back(FrameTemplate::Of<WinFrame>(*win));
    if (revive) manager.lstFrameCollectes.push_back(FrameTemplate::Of<ReviveFrame>(*revive));
}

// One controller serves the scene: an existing one is returned even if it sits under another
// canvas. The result is null when the template or the canvas is missing.
engine::GameObject* AddCollectionController(engine::Transform* canvas) {
    if (auto* existing = engine::FindObjectOfType<CollectionController>()) return existing->gameObject();
    const engine::Template* t = engine::Templates::Find("CollectionController");
    if (!t || !canvas) return nullptr;
    engine::GameObject* go = engine::Instantiate(*t, canvas, false);
    // The last sibling draws on top, which puts the coins and the pointer-blocking cover over the
    // frames.
    if (go) go->transform()->SetAsLastSibling();
    return go;
}

void RegisterWinTemplates() {
    // The revive frame's builder takes the disc from the sprite library, so the disc is added
    // before any template here can be built.
    AddRoundSprite();
    engine::Templates::Register("CollectionItem", BuildCollectionItem);
    engine::Templates::Register("CollectionController", BuildCollectionController);
    engine::Templates::Register("WinFrame", BuildWinFrame);
    engine::Templates::Register("ReviveFrame", BuildReviveFrame);
    // The level opens its end screens through these two functions, revive first and win second.
    InGameManager::SetScreens({OpenReviveScreen, OpenWinScreen});
}

}  // namespace game::content
