/*
 * Builds an advert's screen objects in code and runs the full-screen card's clock. Create makes a
 * canvas and fills it through BuildBanner or BuildCard; the owner then sets onEarned and onClose.
 * From there Update adds real time, raises the reward, lets Refresh bring texts and button in
 * line, and reads the keys. Keys and button click meet in RequestClose, which only reports through
 * onClose: destroying the object is left to whoever set that callback. A banner has no countdown
 * or button and does not count time.
 */
#include "platform/services/house_ad_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/render/sprite_library.h"
#include "platform/services/house_ad_settings.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace engine {

namespace {

constexpr Color kShade = Color::FromRGBA8(0x1a, 0x1c, 0x2c, 0xe0);
constexpr Color kOutline = Color::FromRGBA8(0x1a, 0x1c, 0x2c);
constexpr Color kWhite = Color::FromRGBA8(0xf4, 0xf4, 0xf4);
constexpr Color kGold = Color::FromRGBA8(0xf7, 0xa5, 0x3b);

// With equal anchors, size is the rectangle's own size; with different ones it is added to the
// anchored span, so {-80, -80} over the whole parent makes it 80 units smaller each way.
RectTransform* Rect(const char* name, Transform* parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 position,
                    Vec2 size) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta(size);
    return rt;
}

// An empty sprite name leaves a plain coloured rectangle, which is not sliced. Raycasts start off
// so that decoration takes no clicks; callers turn them on for the strip, the shade and the
// button.
Image* AddImage(RectTransform* rt, const std::string& sprite, Color color, bool sliced = false) {
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->sprite = sprite.empty() ? nullptr : SpriteLibrary::Get(sprite);
    image->color = color;
    image->raycastTarget = false;
    if (sliced && image->sprite) image->type = Image::Type::Sliced;
    return image;
}

Text* AddText(RectTransform* rt, const std::string& text, int size, Color color, TextAnchor alignment) {
    auto* label = rt->gameObject()->AddComponent<Text>();
    label->text = text;
    label->fontSize = size;
    label->bold = true;
    label->color = color;
    label->alignment = alignment;
    label->outlineColor = kOutline;
    label->outlineWidth = 4;
    label->raycastTarget = false;
    return label;
}

// A matchHeight of 1 scales by screen height alone, which keeps a banner in step with
// HouseAd::HeightInPixels; 0.5 weighs width and height.
RectTransform* MakeCanvas(const char* name, int order, float matchHeight) {
    RectTransform* rt = RectTransform::Create(name);
    rt->gameObject()->AddComponent<Canvas>()->SetSortingOrder(order);
    rt->gameObject()->AddComponent<CanvasScaler>()->matchWidthOrHeight = matchHeight;
    return rt;
}

// The small "AD" mark every house advert carries.
void AddAdMark(Transform* parent, Vec2 anchor, Vec2 position, float scale) {
    RectTransform* mark = Rect("AdMark", parent, anchor, anchor, position, {96 * scale, 60 * scale});
    AddImage(mark, {}, kGold);
    AddText(Rect("Label", mark, {0, 0}, {1, 1}, {0, 0}, {0, 0}), "AD", static_cast<int>(40 * scale), kWhite,
            TextAnchor::MiddleCenter);
}

void BuildBanner(RectTransform* root, const HouseAdCard& card, const HouseAdSettings& settings) {
    RectTransform* strip =
        Rect("Strip", root, {0, 0}, {1, 0}, {0, settings.bannerHeight / 2}, {0, settings.bannerHeight});
    AddImage(strip, {}, card.backdrop)->raycastTarget = true;
    AddImage(Rect("Edge", strip, {0, 1}, {1, 1}, {0, -3}, {0, 6}), {}, card.accent);
    const float h = settings.bannerHeight;
    AddAdMark(strip, {0, 0.5f}, {70, 0}, h / 110);
    if (!card.picture.empty()) {
        RectTransform* icon = Rect("Picture", strip, {0, 0.5f}, {0, 0.5f}, {190, 0}, {h * 0.8f, h * 0.8f});
        AddImage(icon, card.picture, Color::White())->preserveAspect = true;
    }
    // With centred pivots, a shift of 140 and a width 280 short of half the strip make the title
    // run from 280, past the mark and picture, to the middle.
    AddText(Rect("Title", strip, {0, 0}, {0.5f, 1}, {140, 0}, {-280, 0}), card.title,
            static_cast<int>(h * 0.45f), card.accent, TextAnchor::MiddleLeft)
        ->wrap = false;
    AddText(Rect("Body", strip, {0.5f, 0}, {1, 1}, {-40, 0}, {-80, 0}), card.body,
            static_cast<int>(h * 0.32f), kWhite, TextAnchor::MiddleRight)
        ->wrap = false;
}

void BuildCard(HouseAdView* view, RectTransform* root, const HouseAdCard& card,
               const HouseAdSettings& settings) {
    // Covers the screen and takes raycasts, so clicks beside the panel do not reach the UI
    // beneath.
    AddImage(Rect("Shade", root, {0, 0}, {1, 1}, {0, 0}, {0, 0}), {}, kShade)->raycastTarget = true;
    RectTransform* panel = Rect("Panel", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1500, 900});
    AddImage(panel, settings.panelSprite, Color::White(), true)->pixelsPerUnitMultiplier = 0.25f;
    RectTransform* inner = Rect("Backdrop", panel, {0, 0}, {1, 1}, {0, 0}, {-80, -80});
    AddImage(inner, {}, card.backdrop);
    AddAdMark(inner, {0, 1}, {80, -50}, 1);
    AddText(Rect("Title", inner, {0.5f, 1}, {0.5f, 1}, {0, -130}, {1300, 140}), card.title, 104, card.accent,
            TextAnchor::MiddleCenter);
    if (!card.picture.empty()) {
        RectTransform* picture = Rect("Picture", inner, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {360, 360});
        AddImage(picture, card.picture, Color::White())->preserveAspect = true;
    }
    AddText(Rect("Body", inner, {0.5f, 0}, {0.5f, 0}, {0, 215}, {1200, 140}), card.body, 52, kWhite,
            TextAnchor::MiddleCenter);
    view->countdown = AddText(Rect("Countdown", inner, {1, 1}, {1, 1}, {-230, -50}, {420, 70}), "", 44,
                              kWhite, TextAnchor::MiddleRight);

    RectTransform* buttonRect = Rect("Close", inner, {1, 0}, {1, 0}, {-200, 85}, {320, 120});
    Image* buttonImage = AddImage(buttonRect, settings.buttonSprite, Color::White(), true);
    buttonImage->raycastTarget = true;
    buttonImage->pixelsPerUnitMultiplier = 0.25f;
    view->closeButton = buttonRect->gameObject()->AddComponent<Button>();
    view->closeButton->targetGraphic = buttonImage;
    view->closeLabel = AddText(Rect("Label", buttonRect, {0, 0}, {1, 1}, {0, 0}, {0, 0}), "", 56, kWhite,
                               TextAnchor::MiddleCenter);
    view->closeButton->onClick.AddListener([view] { view->RequestClose(); });
    // Hidden, with an empty label, until Refresh finds that the view may be closed.
    buttonRect->gameObject()->SetActive(false);
}

}  // namespace

HouseAdView* HouseAdView::Create(AdFormat format, const HouseAdCard& card, const HouseAdSettings& settings) {
    const bool banner = format == AdFormat::Banner;
    // Banners sit one order lower, 999 against 1000 by default, so a full-screen card covers them.
    RectTransform* root =
        MakeCanvas(banner ? "HouseAdBanner" : "HouseAd",
                   banner ? settings.sortingOrder - 1 : settings.sortingOrder, banner ? 1.0f : 0.5f);
    DontDestroyOnLoad(root->gameObject());
    auto* view = root->gameObject()->AddComponent<HouseAdView>();
    view->format = format;
    if (banner) {
        BuildBanner(root, card, settings);
        return view;
    }
    view->closeAfter = format == AdFormat::Rewarded ? settings.rewardedSkipAfter : settings.closeAfter;
    view->rewardSeconds = settings.rewardedSeconds;
    BuildCard(view, root, card, settings);
    return view;
}

bool HouseAdView::CanClose() const {
    return format != AdFormat::Banner && !closed_ &&
           elapsedMicros_ >= static_cast<int64_t>(closeAfter * 1e6f);
}

// closed_ is set before the callback, so a second request, such as a click and Escape in one
// frame, is refused and onClose fires once. It also stops Update: a rewarded advert skipped at 3
// seconds never reaches a reward due at 5.
bool HouseAdView::RequestClose() {
    if (!CanClose()) return false;
    closed_ = true;
    if (onClose) onClose();
    return true;
}

void HouseAdView::Start() {
    eastWasHeld_ = Input::GetGamepadButton(GamepadButton::East);
    Refresh();
}

void HouseAdView::Update() {
    if (format == AdFormat::Banner || closed_) return;
    // Whole microseconds add up without the rounding drift of a float sum; a frame of 0.016667
    // seconds adds 16667.
    elapsedMicros_ += static_cast<int64_t>(std::lround(Time::unscaledDeltaTime() * 1e6f));
    // The reward is settled before the keys are read, so Escape in the very frame that reaches
    // rewardSeconds still comes after onEarned.
    if (format == AdFormat::Rewarded && !earned_ &&
        elapsedMicros_ >= static_cast<int64_t>(rewardSeconds * 1e6f)) {
        earned_ = true;
        if (onEarned) onEarned();
    }
    Refresh();
    // The player's ways out: Escape, the gamepad's east button (on its press), or the button.
    const bool east = Input::GetGamepadButton(GamepadButton::East);
    const bool eastPressed = east && !eastWasHeld_;
    eastWasHeld_ = east;
    if (Input::GetKeyDown(KeyCode::Escape) || eastPressed) RequestClose();
}

// Texts change only when the shown second or the stage changes (no text rendered per frame).
void HouseAdView::Refresh() {
    if (!countdown || !closeButton) return;
    const bool rewarded = format == AdFormat::Rewarded;
    const float until = rewarded ? rewardSeconds : closeAfter;
    // Rounds up: a 5-second reward shows 5 at the start and 3 after two seconds. The 1e-4 absorbs
    // float error, so 3.00001 seconds left shows 3, not 4.
    const int seconds = std::max(0, static_cast<int>(std::ceil(until - Elapsed() - 1e-4f)));
    // Stage 0 cannot be closed yet, 1 may be skipped with the reward still open, 2 may be closed.
    // By default a rewarded card enters stage 1 at 2 seconds and stage 2 at 5; an interstitial
    // goes from 0 to 2 at 2 seconds.
    const int stage = CanClose() ? (rewarded && !earned_ ? 1 : 2) : 0;
    if (seconds == shownSeconds_ && stage == shownStage_) return;
    shownSeconds_ = seconds;
    shownStage_ = stage;
    if (rewarded) {
        countdown->text = earned_ ? "REWARD EARNED!" : "REWARD IN " + std::to_string(seconds);
    } else {
        countdown->text = stage == 0 ? "CLOSE IN " + std::to_string(seconds) : "";
    }
    closeButton->gameObject()->SetActive(stage != 0);
    closeLabel->text = stage == 1 ? "SKIP" : "CLOSE";
}

}  // namespace engine
