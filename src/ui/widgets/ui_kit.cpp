/*
 * Assembles widgets in layers: Rect and At place a rectangle, AddImage and AddText put a graphic
 * on it, and the larger builders stack these and attach the button, toggle or scope. Graphics
 * start out ignoring pointers, and a builder that needs presses or blocking turns them on for one
 * image. Children are made from back to front, with the focus frame last. Nothing is kept between
 * calls, so the returned pointer is the caller's handle on what was built.
 */
#include "ui/widgets/ui_kit.h"

#include <algorithm>

#include "app/sound_button.h"
#include "app/sound_manager.h"
#include "app/ui_animation.h"
#include "app/ui_scale.h"
#include "platform/core/game_object.h"
#include "platform/render/sprite_library.h"
#include "platform/tween/ease.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/navigation_scope.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"

namespace game {

using engine::Color;
using engine::RectTransform;
using engine::Vec2;

namespace {

// Green leaves the switch for the shared return, which also gives a value outside the enum a
// sprite; with no default case, a compiler can warn when a new Style is not handled.
const char* ButtonSprite(UiKit::Style style) {
    switch (style) {
        case UiKit::Style::Blue:
            return "ui/button_blue";
        case UiKit::Style::Red:
            return "ui/button_red";
        case UiKit::Style::Green:
            break;
    }
    return "ui/button";
}

// Raises each side on its own: {300, 80} becomes {300, 120}, and {0, 0} becomes {120, 120}.
Vec2 AtLeastButton(Vec2 size) {
    return {std::max(size.x, UiKit::kMinButton), std::max(size.y, UiKit::kMinButton)};
}

}  // namespace

// The size is added to the span of the anchors: with equal anchors it is the whole size, while
// with {0, 0} and {1, 1} it is the difference from the parent, so -24 makes the rectangle 24
// smaller on that axis.
RectTransform* UiKit::Rect(const std::string& name, engine::Transform* parent, Vec2 anchorMin, Vec2 anchorMax,
                           Vec2 position, Vec2 size) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta(size);
    return rt;
}

RectTransform* UiKit::At(const std::string& name, engine::Transform* parent, Vec2 anchor, Vec2 position,
                         Vec2 size) {
    RectTransform* rt = Rect(name, parent, anchor, anchor, position, size);
    // With the pivot on the anchor, position is an offset from the matching edge or corner: anchor
    // {1, 1} and position {0, 0} put the top-right corner exactly on the parent's.
    rt->SetPivot(anchor);
    return rt;
}

RectTransform* UiKit::Stretch(const std::string& name, engine::Transform* parent) {
    return Rect(name, parent, {0, 0}, {1, 1}, {0, 0}, {0, 0});
}

engine::Image* UiKit::AddImage(RectTransform* rt, const char* sprite, Color color) {
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    image->sprite = sprite ? engine::SpriteLibrary::Get(sprite) : nullptr;
    image->color = color;
    // Off here so that icons and frames laid over a button do not take its presses; a builder that
    // wants pointers sets it after this call.
    image->raycastTarget = false;
    return image;
}

engine::Text* UiKit::AddText(RectTransform* rt, const std::string& text, int size, Color color) {
    auto* label = rt->gameObject()->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = size;
    label->bold = true;
    label->color = color;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->outlineColor = kNearBlack;
    label->outlineWidth = 4;
    // A caption covers its whole button, so a label that took pointers would stand between them
    // and the button's image.
    label->raycastTarget = false;
    return label;
}

engine::Text* UiKit::Label(const std::string& name, engine::Transform* parent, Vec2 anchor, Vec2 position,
                           Vec2 size, const std::string& text, int fontSize, Color color) {
    return AddText(At(name, parent, anchor, position, size), text, fontSize, color);
}

RectTransform* UiKit::Canvas(const std::string& name, int sortingOrder) {
    RectTransform* rt = RectTransform::Create(name);
    auto* canvas = rt->gameObject()->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    rt->gameObject()->AddComponent<engine::CanvasScaler>();
    return rt;
}

RectTransform* UiKit::FrameRoot(const std::string& name, bool modal) {
    RectTransform* root = RectTransform::Create(name);
    root->SetAnchors({0, 0}, {1, 1});
    root->SetSizeDelta({0, 0});
    // Non-modal frames get a scope as well, so Scope finds one on either kind; only the flag
    // differs.
    root->gameObject()->AddComponent<engine::NavigationScope>()->modal = modal;
    // Made before any panel, so the backdrop is the root's first child and later content lies over
    // it. The alpha of kDim, 0xb0, is 176 of 255, about 69 percent opaque.
    if (modal) AddImage(Stretch("Backdrop", root), nullptr, kDim)->raycastTarget = true;
    return root;
}

engine::NavigationScope* UiKit::Scope(RectTransform* frameRoot) {
    return frameRoot->gameObject()->GetComponent<engine::NavigationScope>();
}

RectTransform* UiKit::Panel(const std::string& name, engine::Transform* parent, Vec2 position, Vec2 size) {
    RectTransform* panel = At(name, parent, {0.5f, 0.5f}, position, size);
    engine::Image* image = AddImage(panel, "ui/panel");
    // Slicing stretches the middle of the sprite and keeps its borders, so one sprite fits panels
    // of different sizes.
    image->type = engine::Image::Type::Sliced;
    // A panel takes the pointers that land on it, so nothing below reacts.
    image->raycastTarget = true;
    return panel;
}

RectTransform* UiKit::TitledPanel(const std::string& name, engine::Transform* parent, Vec2 position,
                                  Vec2 size, const std::string& title) {
    RectTransform* panel = Panel(name, parent, position, size);
    // The strip leaves 60 free on each side until it reaches 720: a 700-wide panel gets 580, a
    // 1000-wide one 720.
    RectTransform* strip = At("Title", panel, {0.5f, 1}, {0, 50}, {std::min(size.x - 120, 720.0f), 140});
    // At left the pivot on the strip's top edge. Centred, the strip straddles the panel's edge:
    // its middle is 50 above, so 120 of its 140 height stands out and 20 overlaps.
    strip->SetPivot({0.5f, 0.5f});
    AddImage(strip, "ui/button_blue")->type = engine::Image::Type::Sliced;
    AddText(Stretch("Caption", strip), title, kButtonSize + 8, kPaleYellow);
    return panel;
}

void UiKit::AddFocusFrame(engine::Selectable* widget, RectTransform* rt) {
    // Reaches 14 past each side: a 120 square button gets a 148 square frame.
    RectTransform* focus = Rect("Focus", rt, {0, 0}, {1, 1}, {0, 0}, {28, 28});
    engine::Image* frame = AddImage(focus, "ui/frame");
    frame->type = engine::Image::Type::Sliced;
    frame->SetEnabled(false);
    widget->focusGraphic = frame;
}

engine::Button* UiKit::TextButton(const std::string& name, engine::Transform* parent, Vec2 anchor,
                                  Vec2 position, Vec2 size, const std::string& caption, Style style) {
    RectTransform* rt = At(name, parent, anchor, position, AtLeastButton(size));
    engine::Image* image = AddImage(rt, ButtonSprite(style));
    image->type = engine::Image::Type::Sliced;
    // AddImage turned this off, and the label and focus frame take no pointers, so without it
    // nothing on the button could be pressed.
    image->raycastTarget = true;
    auto* button = rt->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = image;
    rt->gameObject()->AddComponent<SoundButton>()->btn_Btn = button;
    AddText(Stretch("Label", rt), caption, kButtonSize, kWhite);
    AddFocusFrame(button, rt);
    return button;
}

engine::Button* UiKit::IconButton(const std::string& name, engine::Transform* parent, Vec2 anchor,
                                  Vec2 position, Vec2 size, const char* icon, const std::string& caption,
                                  Style style) {
    const Vec2 s = AtLeastButton(size);
    RectTransform* rt = At(name, parent, anchor, position, s);
    engine::Image* image = AddImage(rt, ButtonSprite(style));
    image->type = engine::Image::Type::Sliced;
    image->raycastTarget = true;
    auto* button = rt->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = image;
    rt->gameObject()->AddComponent<SoundButton>()->btn_Btn = button;
    // Taken from the raised size s, so the side is never below 80. A caption lifts the icon by 16;
    // on a square button its lower edge is then 36 above the bottom, and the label, made later,
    // lies over it.
    const float iconSide = std::min(s.x, s.y) - 40;
    RectTransform* iconRect =
        At("Icon", rt, {0.5f, 0.5f}, {0, caption.empty() ? 0.0f : 16.0f}, {iconSide, iconSide});
    AddImage(iconRect, icon)->preserveAspect = true;
    // A caption is one line: at the smaller whole-pixel scales of narrow screens a long word
    // may reach the edge, and a wrapped word would break in two.
    if (!caption.empty())
        AddText(At("Label", rt, {0.5f, 0}, {0, 10}, {s.x, 50}), caption, kSmallSize, kWhite)->wrap = false;
    AddFocusFrame(button, rt);
    return button;
}

engine::Button* UiKit::CloseButton(RectTransform* panel) {
    // The button's top-right corner stands 40 beyond the panel's on both axes, leaving 80 of its
    // 120 over the panel.
    return IconButton("Close", panel, {1, 1}, {40, 40}, {kMinButton, kMinButton}, "ui/icon_close", {},
                      Style::Red);
}

engine::Text* UiKit::IconCount(const std::string& name, engine::Transform* parent, Vec2 anchor, Vec2 position,
                               const char* icon, const std::string& count, float iconSize) {
    RectTransform* row = At(name, parent, anchor, position, {iconSize * 3.2f, iconSize});
    AddImage(At("Icon", row, {0, 0.5f}, {0, 0}, {iconSize, iconSize}), icon)->preserveAspect = true;
    // The inset is twice the offset, which keeps the right edge on the row's. For an icon of 96
    // the row is 307.2 wide and the count runs from 115.2 to 307.2, a gap of 19.2 after the icon.
    engine::Text* label =
        AddText(Rect("Count", row, {0, 0}, {1, 1}, {iconSize * 0.6f, 0}, {-iconSize * 1.2f, 0}), count,
                kBodySize, kWhite);
    label->alignment = engine::TextAnchor::MiddleLeft;
    return label;
}

engine::Toggle* UiKit::Tab(const std::string& name, engine::Transform* parent, Vec2 anchor, Vec2 position,
                           Vec2 size, const std::string& caption, engine::ToggleGroup* group, Style style) {
    RectTransform* rt = At(name, parent, anchor, position, AtLeastButton(size));
    engine::Image* image = AddImage(rt, ButtonSprite(style));
    image->type = engine::Image::Type::Sliced;
    image->raycastTarget = true;
    AddText(Stretch("Label", rt), caption, kButtonSize, kWhite);
    // Reaches 8 past each side, less than the focus frame's 14, so both can be seen together.
    engine::Image* active = AddImage(Rect("Active", rt, {0, 0}, {1, 1}, {0, 0}, {16, 16}), "ui/frame");
    active->type = engine::Image::Type::Sliced;
    auto* toggle = rt->gameObject()->AddComponent<engine::Toggle>();
    toggle->targetGraphic = image;
    toggle->graphic = active;
    toggle->SetGroup(group);
    toggle->onValueChanged.AddListener([](bool on) {
        // The listener also hears a tab going off; returning here gives one click, not two, when a
        // group moves from one tab to another.
        if (!on) return;
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(sound->audio_PressButton, 1.0f);
    });
    AddFocusFrame(toggle, rt);
    return toggle;
}

engine::Toggle* UiKit::Switch(const std::string& name, engine::Transform* parent, Vec2 position,
                              const std::string& caption, float width) {
    RectTransform* row = At(name, parent, {0.5f, 0.5f}, position, {width, kMinButton + 20});
    // Keeps 160 free on the right for the box: at width 720 the caption spans 0 to 560 and the box
    // 560 to 720.
    engine::Text* label =
        AddText(Rect("Caption", row, {0, 0}, {1, 1}, {-kMinButton / 2 - 20, 0}, {-kMinButton - 40, 0}),
                caption, kBodySize, kWhite);
    label->alignment = engine::TextAnchor::MiddleLeft;
    RectTransform* box = At("Box", row, {1, 0.5f}, {0, 0}, {kMinButton + 40, kMinButton});
    engine::Image* back = AddImage(box, "ui/cell");
    back->type = engine::Image::Type::Sliced;
    // Only the box takes pointers; a press on the caption does not reach the toggle.
    back->raycastTarget = true;
    engine::Image* check = AddImage(At("Check", box, {0.5f, 0.5f}, {0, 0}, {88, 88}), "ui/icon_check");
    check->preserveAspect = true;
    auto* toggle = box->gameObject()->AddComponent<engine::Toggle>();
    toggle->targetGraphic = back;
    toggle->graphic = check;
    AddFocusFrame(toggle, box);
    return toggle;
}

engine::Image* UiKit::Bar(const std::string& name, engine::Transform* parent, Vec2 anchor, Vec2 position,
                          Vec2 size, const char* fillSprite) {
    RectTransform* track = At(name, parent, anchor, position, size);
    AddImage(track, "ui/bar_back")->type = engine::Image::Type::Sliced;
    // Inset by 12 on each side so the track shows as a border: a 400x60 bar has a 376x36 fill.
    engine::Image* fill = AddImage(Rect("Fill", track, {0, 0}, {1, 1}, {0, 0}, {-24, -24}), fillSprite);
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    fill->fillOrigin = engine::Image::Left;
    return fill;
}

UIAnimation* UiKit::PopIn(engine::GameObject* frame, RectTransform* panel) {
    // The scale sits on the panel and the animation on the frame, so a backdrop beside the panel
    // keeps its full size. OutBack overshoots full scale briefly before settling.
    auto* scale = panel->gameObject()->AddComponent<UIScale>();
    scale->target = panel;
    scale->from = {0.8f, 0.8f, 1};
    scale->to = {1, 1, 1};
    scale->duration = 0.25f;
    scale->ease = engine::Ease::OutBack;
    auto* animation = frame->AddComponent<UIAnimation>();
    animation->transitions = {scale};
    return animation;
}

}  // namespace game
