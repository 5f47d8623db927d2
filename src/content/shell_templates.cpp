// The templates of the application shell: the game manager with the application-wide managers,
// the launch screen, the toast and the first frames of "Home" and "Game".
#include <nlohmann/json.hpp>
#include <string>

#include "app/audio_source_sp.h"
#include "app/fade_image.h"
#include "app/frame_manager.h"
#include "app/game_manager.h"
#include "app/level_start_frame.h"
#include "app/loading_bar.h"
#include "app/loading_manager.h"
#include "app/return_home_frame.h"
#include "app/scene_manager_load.h"
#include "app/sound_button.h"
#include "app/sound_manager.h"
#include "app/text_notify.h"
#include "app/ui_animation.h"
#include "app/ui_scale.h"
#include "content/analytics_settings.h"
#include "content/controls_templates.h"
#include "content/desktop_templates.h"
#include "content/launch_managers.h"
#include "content/level_templates.h"
#include "content/meta_templates.h"
#include "content/scenes.h"
#include "data/data_manager.h"
#include "framework/pool_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/sound_library.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/template.h"
#include "platform/render/sprite_library.h"
#include "platform/tween/ease.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "services/game_appsflyer.h"
#include "services/game_firebase.h"
#include "ui/meta/home_frame.h"

namespace game::content {

namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vec2;

// Interface colours, from the game's palette.
constexpr Color kNavy = Color::FromRGBA8(0x29, 0x36, 0x6f);
constexpr Color kNearBlack = Color::FromRGBA8(0x1a, 0x1c, 0x2c);
constexpr Color kPaleYellow = Color::FromRGBA8(0xff, 0xcd, 0x75);
constexpr Color kWhite = Color::FromRGBA8(0xf4, 0xf4, 0xf4);
constexpr Color kSkyBlue = Color::FromRGBA8(0x41, 0xa6, 0xf6);

// Canvas units per sprite pixel that the shell's pixel art is drawn at.
constexpr float kTitlePixel = 10.0f;

// The size is a delta on top of the area the anchors span. With both anchors at one point that
// area is empty and the delta is the plain size; with anchors at opposite corners the delta is
// added to the parent's size, so a negative one makes an inset.
RectTransform* Rect(const std::string& name, engine::Transform* parent, Vec2 anchorMin, Vec2 anchorMax,
                    Vec2 position, Vec2 size) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta(size);
    return rt;
}

// Anchors at opposite corners with no offset and no size delta: the child covers its parent
// exactly and follows it when the screen changes shape.
RectTransform* Stretch(const std::string& name, engine::Transform* parent) {
    return Rect(name, parent, {0, 0}, {1, 1}, {0, 0}, {0, 0});
}

// A null sprite name gives an image without a picture, which the sky and the home backdrop use as
// a flat colour. Raycasts start off so that decoration does not take presses meant for something
// beneath it; callers that build a button or a blocking backdrop turn them on again afterwards.
engine::Image* AddImage(RectTransform* rt, const char* sprite, Color color = Color::White()) {
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    image->sprite = sprite ? engine::SpriteLibrary::Get(sprite) : nullptr;
    image->color = color;
    image->raycastTarget = false;
    return image;
}

engine::Text* AddText(RectTransform* rt, const std::string& text, int size, Color color) {
    auto* label = rt->gameObject()->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = size;
    label->bold = true;
    label->color = color;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->outlineColor = kNearBlack;
    label->outlineWidth = 4;
    // A caption lies over its button, so it must let the pointer through to the button's image.
    label->raycastTarget = false;
    return label;
}

// A root canvas laid out for the reference resolution.
RectTransform* MakeCanvas(const std::string& name, int sortingOrder) {
    RectTransform* rt = RectTransform::Create(name);
    auto* canvas = rt->gameObject()->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    rt->gameObject()->AddComponent<engine::CanvasScaler>();
    return rt;
}

// A large green button with a label and the click sound.
engine::Button* MakeButton(const std::string& name, engine::Transform* parent, Vec2 position, Vec2 size,
                           const std::string& caption) {
    RectTransform* rt = Rect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    engine::Image* image = AddImage(rt, "ui/button");
    image->type = engine::Image::Type::Sliced;
    // AddImage left this off. The image is the part of the button that the pointer hits, because
    // the label above it ignores raycasts.
    image->raycastTarget = true;
    auto* button = rt->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = image;
    rt->gameObject()->AddComponent<SoundButton>()->btn_Btn = button;
    // The caption stretches over the whole button, so its centred text stays in the middle at
    // whatever size the caller asks for.
    AddText(Stretch("Label", rt), caption, 64, kWhite);
    return button;
}

// A pop-in of `panel`: 0.8 to full scale over 0.25 s of real time.
UIAnimation* AddPopIn(engine::GameObject* frame, RectTransform* panel) {
    auto* scale = panel->gameObject()->AddComponent<UIScale>();
    scale->target = panel;
    scale->from = {0.8f, 0.8f, 1};
    scale->to = {1, 1, 1};
    scale->duration = 0.25f;
    // OutBack runs slightly past its end value and then settles, so the panel grows a little
    // beyond full scale before it rests at 1.
    scale->ease = engine::Ease::OutBack;
    // The scale sits on the panel and the animation that lists it sits on the frame. Only the
    // panel grows, while a backdrop that is its sibling stays still and keeps covering the screen.
    auto* animation = frame->AddComponent<UIAnimation>();
    animation->transitions = {scale};
    return animation;
}

// The last argument of parse turns exceptions off, so malformed text comes back as a discarded
// value instead of a throw. That case, and valid JSON that is not an object, is logged and
// answered with an empty object. Setting and Flag then find no service in it and return their
// defaults, so the service objects are built either way.
nlohmann::json AnalyticsSettings() {
    auto settings = nlohmann::json::parse(kAnalyticsSettingsJson, nullptr, false);
    if (settings.is_discarded() || !settings.is_object()) {
        engine::Log::Error("[GameFirebase] The analytics settings could not be read");
        return nlohmann::json::object();
    }
    return settings;
}

// A missing service, a missing key and a value of another type all give an empty string. Nothing
// is converted: an appId written as the number 5 reads as empty, while the string "5" reads as 5.
std::string Setting(const nlohmann::json& settings, const char* service, const char* key) {
    const auto s = settings.find(service);
    if (s == settings.end() || !s->is_object()) return {};
    const auto v = s->find(key);
    return v != s->end() && v->is_string() ? v->get<std::string>() : std::string();
}

// Only a JSON true counts. The string "true", the number 1, a missing key and a missing service
// all read as false, so the flag stays off unless it is set outright.
bool Flag(const nlohmann::json& settings, const char* service, const char* key) {
    const auto s = settings.find(service);
    if (s == settings.end() || !s->is_object()) return false;
    const auto v = s->find(key);
    return v != s->end() && v->is_boolean() && v->get<bool>();
}

// Music and effects play through separate sources, so looping applies to the music alone and an
// effect does not have to interrupt it.
engine::GameObject* BuildSoundManager() {
    auto* root = engine::GameObject::Create("SoundManager");
    auto* sound = root->AddComponent<SoundManager>();
    auto* music = engine::GameObject::Create("Music", root->transform())->AddComponent<engine::AudioSource>();
    music->SetLoop(true);
    auto* effects =
        engine::GameObject::Create("Sound", root->transform())->AddComponent<engine::AudioSource>();
    sound->musicAudioSource = music;
    sound->soundAudioSource = effects;
    const engine::SoundLibrary& clips = engine::SoundLibrary::Main();
    sound->audio_PressButton = clips.Get("button_click");
    sound->audio_CollectGold = clips.Get("coin");
    sound->deadSound = {clips.Get("enemy_die_1"), clips.Get("enemy_die_2"), clips.Get("enemy_die_3")};
    return root;
}

engine::GameObject* BuildSceneLoader() {
    auto* root = engine::GameObject::Create("SceneManagerLoad");
    auto* loader = root->AddComponent<SceneManagerLoad>();
    // The fade is created in the same build as its loader, so each loader points at its own child
    // and not at one shared with another instance.
    loader->fade = engine::GameObject::Create("Fade", root->transform())->AddComponent<FadeImage>();
    loader->fade->SetColor(Color::Black());
    return root;
}

// With unreadable settings the object is still built, with an empty appId and key and debug off.
engine::GameObject* BuildFirebase() {
    auto* root = engine::GameObject::Create("GameFirebase");
    auto* firebase = root->AddComponent<GameFirebase>();
    const auto settings = AnalyticsSettings();
    firebase->config.appId = Setting(settings, "GameFirebase", "appId");
    firebase->config.key = Setting(settings, "GameFirebase", "apiKey");
    firebase->config.debug = Flag(settings, "GameFirebase", "debug");
    return root;
}

engine::GameObject* BuildAppsflyer() {
    auto* root = engine::GameObject::Create("GameAppsflyer");
    auto* appsflyer = root->AddComponent<GameAppsflyer>();
    // The settings are parsed again here and not shared with BuildFirebase, so neither service's
    // builder depends on the other having run.
    const auto settings = AnalyticsSettings();
    appsflyer->devKey = Setting(settings, "GameAppsflyer", "devKey");
    appsflyer->appID = Setting(settings, "GameAppsflyer", "appID");
    appsflyer->UWPAppID = Setting(settings, "GameAppsflyer", "UWPAppID");
    appsflyer->isDebug = Flag(settings, "GameAppsflyer", "isDebug");
    return root;
}

engine::GameObject* BuildGameManager() {
    auto* root = engine::GameObject::Create("GameManager");
    auto* gm = root->AddComponent<GameManager>();
    gm->targetFrameRate = 60;
    gm->multiTouchEnabled = true;
    // The data manager first: the launch reads the player record at its end.
    for (const char* name : {"DataManager", "SoundManager", "SceneManagerLoad", "PoolManager", "GameFirebase",
                             "GameAppsflyer", "AdsManager", "AppOpenAdLauncher"}) {
        // The list holds templates in the order of the names above, not objects. This builder
        // creates none of the managers itself; it looks their templates up as it runs, so they
        // have to be registered before that.
        gm->managers.push_back(engine::Templates::Find(name));
    }
    return root;
}

// The launch screen: the title in pixel art over a night sky, and the progress bar.
engine::GameObject* BuildLaunchScreen() {
    RectTransform* canvas = MakeCanvas("LaunchScreen", 0);
    // The sky alone fills the whole screen, whatever its shape.
    AddImage(Stretch("Sky", canvas), nullptr, kNavy);

    // The size stays zero until the sprite's dimensions are known. If the library returns no
    // sprite, it remains zero and the title takes no room.
    RectTransform* title = Rect("Title", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 150}, {0, 0});
    if (const engine::Sprite* sprite = engine::SpriteLibrary::Get("title/title")) {
        // Both sides use the same factor, so the art's pixels stay square: a sprite of 100 x 16
        // pixels is drawn 1000 x 160 units.
        title->SetSizeDelta({sprite->width * kTitlePixel, sprite->height * kTitlePixel});
    }
    AddImage(title, "title/title");
    // Half the title's width plus 110 puts each sword just outside the title. A title 1000 units
    // wide gives 610, so the swords sit at -610 and 610. A sword is 160 wide and reaches 80 from
    // its centre, which leaves a gap of 110 - 80 = 30. This has to follow the sizing above, or the
    // width would still read as zero.
    const float swordX = title->sizeDelta().x / 2 + 110;
    AddImage(Rect("SwordLeft", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {-swordX, 150}, {160, 160}),
             "title/sword");
    AddImage(Rect("SwordRight", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {swordX, 150}, {160, 160}),
             "title/sword");

    RectTransform* track = Rect("ProgressBar", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -190}, {1000, 72});
    engine::Image* back = AddImage(track, "ui/bar_back");
    back->type = engine::Image::Type::Sliced;
    // Stretched over the track and then shrunk by 24 in each direction: 1000 x 72 becomes 976 x
    // 48, so the track's edge stays visible around the fill.
    RectTransform* fillRect = Rect("Fill", track, {0, 0}, {1, 1}, {0, 0}, {-24, -24});
    engine::Image* fill = AddImage(fillRect, "title/bar_fill");
    // A filled image keeps its full rectangle and draws only the share given by fillAmount, here
    // growing from the left. Progress therefore changes one number, and the art is revealed
    // without being squeezed. It begins at 0, an empty bar.
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    fill->fillOrigin = engine::Image::Left;
    fill->fillAmount = 0;
    // The bar component sits on the track and drives the child through this pointer, so the back
    // image is left alone.
    track->gameObject()->AddComponent<LoadingBar>()->fill = fill;

    AddText(Rect("Caption", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -290}, {1000, 80}), "LOADING", 48,
            kPaleYellow);
    return canvas->gameObject();
}

// The toast label, floating up from the middle of the screen.
engine::GameObject* BuildTextNotify(engine::Transform* parent) {
    RectTransform* rt = Stretch("TextNotify", parent);
    auto* notify = rt->gameObject()->AddComponent<TextNotify>();
    RectTransform* label = Rect("Label", rt, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1400, 100});
    // Starts with empty text, so the toast shows no words until a message is set.
    notify->txt_Notify = AddText(label, "", 56, kWhite);
    notify->hightMore = 220;
    notify->timeDisapear = 1.5f;
    return rt->gameObject();
}

// An interface canvas with its frame manager (first frame `firstFrame`) and the toast above it.
engine::GameObject* BuildFrameCanvas(const std::string& name, FrameTemplate firstFrame) {
    RectTransform* canvas = MakeCanvas(name, 0);
    RectTransform* frames = Stretch("FrameManager", canvas);
    auto* manager = frames->gameObject()->AddComponent<FrameManager>();
    manager->firstFrame = firstFrame;
    // Later siblings draw over earlier ones. The toast is created after the frame layer so that a
    // message stays readable above an open frame.
    BuildTextNotify(canvas);
    return canvas->gameObject();
}

engine::GameObject* BuildLevelStartFrame() {
    // The root has no parent yet. Its anchors and zero size delta are set now, so it fills
    // whatever parent it is given later.
    RectTransform* root = RectTransform::Create("LevelStartFrame");
    root->SetAnchors({0, 0}, {1, 1});
    root->SetSizeDelta({0, 0});
    auto* frame = root->gameObject()->AddComponent<LevelStartFrame>();
    engine::Image* backdrop = AddImage(Stretch("Backdrop", root), "backgrounds/meadow");
    // The backdrop takes pointers, so a press beside the panel does not fall through to something
    // under the frame.
    backdrop->raycastTarget = true;
    // Crops the picture rather than stretching its pixels on a screen of another shape.
    backdrop->cover = true;

    RectTransform* panel = Rect("Panel", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {900, 560});
    AddImage(panel, "ui/panel")->type = engine::Image::Type::Sliced;
    // Anchored to the panel's top edge: with the panel 560 high, the label sits 280 - 130 = 150
    // above the panel's centre. With centred pivots its lower edge is at 80 and the top of the
    // Play button at -90 + 90 = 0, so the two do not touch.
    frame->txt_Level = AddText(Rect("Level", panel, {0.5f, 1}, {0.5f, 1}, {0, -130}, {800, 140}), "LEVEL 1",
                               110, kPaleYellow);
    frame->btn_Play = MakeButton("Play", panel, {0, -90}, {460, 180}, "PLAY");
    // The animation needs the finished panel, and it goes on the frame's own object so that the
    // frame can start it when shown.
    frame->showAnimation = AddPopIn(root->gameObject(), panel);
    frame->musicMenu = engine::SoundLibrary::Main().Get("music_menu");
    return root->gameObject();
}

engine::GameObject* BuildReturnHomeFrame() {
    RectTransform* root = RectTransform::Create("ReturnHomeFrame");
    root->SetAnchors({0, 0}, {1, 1});
    root->SetSizeDelta({0, 0});
    auto* frame = root->gameObject()->AddComponent<ReturnHomeFrame>();
    // A null sprite with a tint makes a plain coloured backdrop. It blocks pointers for the same
    // reason as the level start's picture.
    AddImage(Stretch("Backdrop", root), nullptr, kSkyBlue)->raycastTarget = true;
    frame->btn_Home = MakeButton("Home", root, {0, 0}, {460, 180}, "HOME");
    frame->musicInGame = engine::SoundLibrary::Main().Get("music_game");
    return root->gameObject();
}

}  // namespace

void RegisterShellTemplates() {
    using engine::GameObject;
    using engine::Templates;
    Templates::Register("DataManager", [] {
        auto* root = GameObject::Create("DataManager");
        // The maps are added while the object is being built, so a new data manager already holds
        // them when its builder returns.
        AddAuthoredLevelMaps(*root->AddComponent<DataManager>());
        return root;
    });
    Templates::Register("SoundManager", BuildSoundManager);
    Templates::Register("SceneManagerLoad", BuildSceneLoader);
    Templates::Register("PoolManager", [] {
        auto* root = GameObject::Create("PoolManager");
        root->AddComponent<PoolManager>();
        return root;
    });
    Templates::Register("GameFirebase", BuildFirebase);
    Templates::Register("GameAppsflyer", BuildAppsflyer);
    Templates::Register("GameManager", BuildGameManager);
    Templates::Register("LoadingManager", [] {
        auto* root = GameObject::Create("LoadingManager");
        root->AddComponent<LoadingManager>()->time = 7.0f;
        return root;
    });
    Templates::Register("LaunchScreen", BuildLaunchScreen);
    // The references returned here are captured by the two interface builders below. A capture
    // refers to the template itself, not to this function's local name, so it outlives the call.
    // It does rely on the registry keeping the template at the same address for as long as those
    // builders can run.
    const engine::Template& levelStart = Templates::Register("LevelStartFrame", BuildLevelStartFrame);
    const engine::Template& returnHome = Templates::Register("ReturnHomeFrame", BuildReturnHomeFrame);
    Templates::Register("HomeInterface", [&levelStart] {
        // Home reached without the launch (--open) still needs the save, the catalogues and the
        // sounds before its frames fill themselves; after a launch this finds them there.
        BuildLaunchManagers();
        // The home screen once the menu screens are registered, else the plain level start.
        const engine::Template* home = HomeFrameTemplate();
        // FrameTemplate::Of ties a frame's class to its template, and frames are later asked for
        // by class. The type named in each branch must therefore be the one its template really
        // builds. The fallback keeps Home usable when HomeFrameTemplate gives null.
        engine::GameObject* canvas =
            BuildFrameCanvas("HomeInterface", home ? FrameTemplate::Of<HomeFrame>(*home)
                                                   : FrameTemplate::Of<LevelStartFrame>(levelStart));
        // BuildFrameCanvas returns the canvas, and the manager sits on a child of it, hence the
        // search downwards.
        if (auto* manager = canvas->GetComponentInChildren<FrameManager>()) {
            AddMetaFrames(*manager);
            AddControlsFrames(*manager);
            AddDesktopFrames(*manager);
        }
        // The daily reward, the wheel and the gifts fly their rewards to Home's counter.
        if (home) AddHomeCollectionController(canvas->transform());
        return canvas;
    });
    // Unlike Home, this builds no launch managers and adds no further frames. Its frame manager is
    // given ReturnHomeFrame as the first frame and nothing else.
    Templates::Register("GameInterface", [&returnHome] {
        return BuildFrameCanvas("GameInterface", FrameTemplate::Of<ReturnHomeFrame>(returnHome));
    });
}

}  // namespace game::content
