#include "content/hud_templates.h"

#include "app/frame_manager.h"
#include "app/text_notify.h"
#include "content/boss_templates.h"
#include "content/controls_templates.h"
#include "content/desktop_templates.h"
#include "content/input_bindings.h"
#include "content/win_templates.h"
#include "platform/core/game_object.h"
#include "platform/core/template.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/navigation_scope.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "ui/ingame/barpercent_ui.h"
#include "ui/ingame/button_close.h"
#include "ui/ingame/conect_frame.h"
#include "ui/ingame/game_frame.h"
#include "ui/ingame/life_and_heart.h"
#include "ui/ingame/setting_frame.h"
#include "ui/ingame/touch_controls.h"
#include "ui/ingame/weapon_area.h"
#include "ui/widgets/ui_kit.h"

namespace game::content {

namespace {

using engine::RectTransform;
using engine::Vec2;
using K = UiKit;

// The hero's panel in the top-left corner: heart bar, lives, kills, damage and weapon.
LifeAndHeart* BuildLifeAndHeart(engine::Transform* frame) {
    RectTransform* panel = K::At("LifeAndHeart", frame, {0, 1}, {24, -24}, {660, 250});
    K::AddImage(panel, "ui/panel")->type = engine::Image::Type::Sliced;
    auto* life = panel->gameObject()->AddComponent<LifeAndHeart>();

    RectTransform* slot = K::At("Weapon", panel, {0, 1}, {24, -24}, {140, 140});
    K::AddImage(slot, "ui/cell")->type = engine::Image::Type::Sliced;
    life->icon_Weapon =
        K::AddImage(K::At("Icon", slot, {0.5f, 0.5f}, {0, 0}, {104, 104}), "items/sword_normal");
    life->icon_Weapon->preserveAspect = true;
    life->icon_Weapon->SetEnabled(false);

    engine::Image* fill = K::Bar("Heart", panel, {0, 1}, {184, -30}, {450, 64}, "ui/bar_fill_red");
    auto* bar = fill->gameObject()->AddComponent<BarpercentUI>();
    bar->curBar = fill;
    bar->timeBar = 0.5f;
    life->barpercent = bar;

    life->txt_NumberLife = K::IconCount("Lives", panel, {0, 1}, {184, -106}, "items/life", "0", 64);
    life->txt_Damage = K::IconCount("Damage", panel, {0, 1}, {420, -106}, "items/sword_normal", "0", 64);
    life->txt_EnemyKiller =
        K::Label("Kills", panel, {0, 0}, {24, 18}, {612, 60}, "0 /0", K::kBodySize, K::kPaleYellow);
    life->txt_EnemyKiller->alignment = engine::TextAnchor::MiddleLeft;
    return life;
}

// The caption label of a button built by the kit.
engine::Text* CaptionOf(engine::Button* button) {
    for (const auto& child : button->gameObject()->children())
        if (child->name() == "Label") return child->GetComponent<engine::Text>();
    return nullptr;
}

// The drawer on the left edge, closed by default: a sword box and a bow box to spend.
void BuildWeaponArea(engine::Transform* frame) {
    RectTransform* holder = K::Stretch("WeaponArea", frame);
    auto* area = holder->gameObject()->AddComponent<WeaponArea>();
    area->positionDisplay = {180, 40};
    area->speedMove = 1400;
    area->speedRotation = 900;
    area->swordButton = InputBindings::ButtonName(InputBindings::Action::UseSword);
    area->bowButton = InputBindings::ButtonName(InputBindings::Action::UseBow);
    RectTransform* display = K::At("Display", holder, {0, 0.5f}, {-180, 40}, {340, 420});
    display->SetPivot({0.5f, 0.5f});
    K::AddImage(display, "ui/panel")->type = engine::Image::Type::Sliced;
    area->display = display;
    area->btn_Sword =
        K::IconButton("Sword", display, {0.5f, 1}, {0, -24}, {180, 180}, "items/itemsword", "0");
    area->btn_Bow = K::IconButton("Bow", display, {0.5f, 0}, {0, 24}, {180, 180}, "items/itembow", "0");
    area->swordView = CaptionOf(area->btn_Sword);
    area->bowView = CaptionOf(area->btn_Bow);
    // The arrow points out of the screen while closed and turns to point back in when open.
    area->btn_Move = K::TextButton("Move", display, {1, 0.5f}, {-10, 0}, {120, 140}, ">", UiKit::Style::Blue);
    area->btn_Move->gameObject()->GetComponent<RectTransform>()->SetPivot({0, 0.5f});
    area->arrow = CaptionOf(area->btn_Move)->transform();
}

// The on-screen controls as images of the play screen: move left and right at the bottom left,
// jump, attack and dash at the bottom right.
TouchControls* BuildTouchControls(engine::Transform* frame) {
    RectTransform* holder = K::Stretch("TouchControls", frame);
    auto* controls = holder->gameObject()->AddComponent<TouchControls>();
    controls->glyphSize = K::kTitleSize;
    struct Place {
        Vec2 anchor, position;
        const char* glyph;
        const char* icon;
    };
    const Place places[TouchControls::kControlCount] = {{{0, 0}, {80, 90}, "<", nullptr},
                                                        {{0, 0}, {310, 90}, ">", nullptr},
                                                        {{1, 0}, {-80, 130}, "^", nullptr},
                                                        {{1, 0}, {-300, 60}, nullptr, "items/sword_normal"},
                                                        {{1, 0}, {-220, 310}, ">>", nullptr}};
    const char* names[TouchControls::kControlCount] = {"Left", "Right", "Jump", "Attack", "Dash"};
    for (int i = 0; i < TouchControls::kControlCount; ++i) {
        const Place& p = places[i];
        RectTransform* rt = K::At(names[i], holder, p.anchor, p.position, {180, 180});
        engine::Image* back = K::AddImage(rt, "ui/cell", engine::Color::FromRGBA8(255, 255, 255, 170));
        back->type = engine::Image::Type::Sliced;
        if (p.glyph) K::AddText(K::Stretch("Glyph", rt), p.glyph, K::kTitleSize, K::kWhite);
        if (p.icon)
            K::AddImage(K::At("Icon", rt, {0.5f, 0.5f}, {0, 0}, {110, 110}), p.icon)->preserveAspect = true;
        controls->views[static_cast<size_t>(i)] = back;
    }
    return controls;
}

engine::GameObject* BuildGameFrame() {
    RectTransform* root = K::FrameRoot("GameFrame", false);
    auto* frame = root->gameObject()->AddComponent<GameFrame>();
    frame->touchControls = BuildTouchControls(root);
    frame->lifeAndHeart = BuildLifeAndHeart(root);
    BuildWeaponArea(root);

    // Filled by the boss heart bar when a boss area is entered; hidden at each level start.
    RectTransform* boss = K::At("BossBarHeart", root, {0.5f, 1}, {0, -30}, {820, 110});
    engine::Image* bossFill = K::Bar("Bar", boss, {0.5f, 0}, {0, 0}, {820, 64}, "ui/bar_fill_red");
    K::Label("Name", boss, {0.5f, 1}, {0, 10}, {820, 50}, "BOSS", K::kSmallSize, K::kPaleYellow);
    frame->bossBarHeart = boss->gameObject();
    FillBossBarPlace(boss, bossFill);
    // The camera's zoom panel goes here, below the settings button.
    RectTransform* zoom = K::At("RoomSetting", root, {1, 1}, {-24, -180}, {140, 300});
    frame->roomSetting = zoom->gameObject();
    FillZoomPanelPlace(zoom);

    frame->btn_Setting =
        K::TextButton("Setting", root, {1, 1}, {-24, -24}, {130, 130}, "II", UiKit::Style::Blue);
    return root->gameObject();
}

// A caption with a button on its right that names the option's level (pressed: the next level).
engine::Button* ComfortRow(const char* name, RectTransform* panel, Vec2 position, const char* caption,
                           engine::Text** level) {
    RectTransform* row = K::At(name, panel, {0.5f, 0.5f}, position, {600, K::kMinButton + 20});
    K::Label("Caption", row, {0, 0.5f}, {0, 0}, {260, 100}, caption, K::kBodySize)->alignment =
        engine::TextAnchor::MiddleLeft;
    engine::Button* button =
        K::TextButton("Level", row, {1, 0.5f}, {0, 0}, {280, 130}, "ON", UiKit::Style::Blue);
    *level = CaptionOf(button);
    return button;
}

// Two columns over the buttons: the sound switches on the left, the comfort options on the
// right; then the controls and touch layout screens; then home, replay and resume. 1360 wide, so
// it fits a 4:3 screen (1440 reference pixels across) with a margin.
engine::GameObject* BuildSettingFrame() {
    RectTransform* root = K::FrameRoot("SettingFrame", true);
    auto* frame = root->gameObject()->AddComponent<SettingFrame>();
    RectTransform* panel = K::TitledPanel("Panel", root, {0, -40}, {1360, 860}, "PAUSED");
    frame->toggleMusic = K::Switch("Music", panel, {-330, 240}, "MUSIC", 560);
    frame->toggleSound = K::Switch("Sound", panel, {-330, 110}, "SOUND", 560);
    frame->toggleVibrate = K::Switch("Vibrate", panel, {-330, -20}, "VIBRATION", 560);
    frame->btn_Shake = ComfortRow("Shake", panel, {320, 240}, "SHAKE", &frame->txt_Shake);
    frame->btn_Flash = ComfortRow("Flash", panel, {320, 110}, "FLASHES", &frame->txt_Flash);
    frame->btn_Controls = K::TextButton("Controls", panel, {0.5f, 0.5f}, {-330, -185}, {560, 120}, "CONTROLS",
                                        UiKit::Style::Blue);
    frame->btn_TouchLayout = K::TextButton("TouchLayout", panel, {0.5f, 0.5f}, {330, -185}, {560, 120},
                                           "TOUCH LAYOUT", UiKit::Style::Blue);
    // At the button size "TOUCH LAYOUT" only just fits its button at 16:9 and wraps at 4:3.
    for (engine::Button* row : {frame->btn_Controls, frame->btn_TouchLayout})
        if (auto* text = row->gameObject()->GetComponentInChildren<engine::Text>())
            text->fontSize = K::kBodySize;
    frame->btn_Home =
        K::TextButton("Home", panel, {0.5f, 0}, {-430, 30}, {380, 130}, "HOME", UiKit::Style::Blue);
    frame->btn_Replay =
        K::TextButton("Replay", panel, {0.5f, 0}, {0, 30}, {380, 130}, "REPLAY", UiKit::Style::Red);
    frame->btn_Close = K::TextButton("Resume", panel, {0.5f, 0}, {430, 30}, {380, 130}, "RESUME");
    engine::Button* close = K::CloseButton(panel);
    auto* closer = close->gameObject()->AddComponent<ButtonClose>();
    closer->frame = frame;
    K::Scope(root)->firstSelected = frame->btn_Close;
    frame->showAnimation = K::PopIn(root->gameObject(), panel);
    return root->gameObject();
}

engine::GameObject* BuildConectFrame() {
    RectTransform* root = K::FrameRoot("ConectFrame", true);
    auto* frame = root->gameObject()->AddComponent<ConectFrame>();
    RectTransform* panel = K::TitledPanel("Panel", root, {0, 0}, {960, 560}, "NO CONNECTION");
    engine::Text* text = K::Label("Text", panel, {0.5f, 0.5f}, {0, 40}, {820, 200},
                                  "Check your internet connection and try again.", K::kBodySize);
    text->wrap = true;
    engine::Button* ok = K::TextButton("Ok", panel, {0.5f, 0}, {0, 50}, {300, 150}, "OK");
    ok->gameObject()->AddComponent<ButtonClose>()->frame = frame;
    K::CloseButton(panel)->gameObject()->AddComponent<ButtonClose>()->frame = frame;
    K::Scope(root)->onCancel.AddListener([frame] { frame->Hide(); });
    frame->showAnimation = K::PopIn(root->gameObject(), panel);
    return root->gameObject();
}

// The toast label, floating up from the middle of the screen.
void BuildTextNotify(engine::Transform* parent) {
    RectTransform* rt = K::Stretch("TextNotify", parent);
    auto* notify = rt->gameObject()->AddComponent<TextNotify>();
    notify->txt_Notify = K::Label("Label", rt, {0.5f, 0.5f}, {0, 0}, {1400, 100}, "", 56);
    notify->hightMore = 220;
    notify->timeDisapear = 1.5f;
}

const engine::Template* gameFrameTemplate = nullptr;

engine::GameObject* BuildGameInterface() {
    RectTransform* canvas = K::Canvas("GameInterface", 0);
    RectTransform* frames = K::Stretch("FrameManager", canvas);
    auto* manager = frames->gameObject()->AddComponent<FrameManager>();
    if (gameFrameTemplate) manager->firstFrame = FrameTemplate::Of<GameFrame>(*gameFrameTemplate);
    AddHudFrames(*manager);
    // The end screens too, so that a frame named at start (--open) finds them.
    AddWinFrames(*manager);
    BuildTextNotify(canvas);
    return canvas->gameObject();
}

}  // namespace

bool IsGameSceneFrame(std::string_view name) {
    // The touch layout editor opens over the level it arranges the buttons for.
    return name == "GameFrame" || name == "SettingFrame" || name == "WinFrame" || name == "ReviveFrame" ||
           name == "TouchLayoutFrame";
}

void AddHudFrames(FrameManager& manager) {
    if (const engine::Template* t = engine::Templates::Find("SettingFrame"))
        manager.lstFrameCollectes.push_back(FrameTemplate::Of<SettingFrame>(*t));
    if (const engine::Template* t = engine::Templates::Find("ConectFrame"))
        manager.lstFrameCollectes.push_back(FrameTemplate::Of<ConectFrame>(*t));
    AddControlsFrames(manager);
    AddDesktopFrames(manager);
}

void RegisterHudTemplates() {
    gameFrameTemplate = &engine::Templates::Register("GameFrame", BuildGameFrame);
    engine::Templates::Register("SettingFrame", BuildSettingFrame);
    engine::Templates::Register("ConectFrame", BuildConectFrame);
    engine::Templates::Register("GameInterface", BuildGameInterface);
}

}  // namespace game::content
