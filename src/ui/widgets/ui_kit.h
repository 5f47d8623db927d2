#pragma once

#include <string>

#include "platform/core/math.h"

namespace engine {
class Button;
class GameObject;
class Image;
class NavigationScope;
class RectTransform;
class Text;
class Selectable;
class Toggle;
class ToggleGroup;
class Transform;
}  // namespace engine

namespace game {

class UIAnimation;

// The interface builders every screen's template uses, so that panels, buttons, labels, item
// rows and switches look alike everywhere: chunky framed panels, large buttons (never under
// 120x120 reference pixels, for a thumb), labels in the pixel font with a dark outline, icons
// from the item art. Units are reference pixels of the 1920x1080 canvas.
class UiKit final {
  public:
    UiKit() = delete;

    // Interface colours, from the game's palette.
    static constexpr engine::Color kNavy = engine::Color::FromRGBA8(0x29, 0x36, 0x6f);
    static constexpr engine::Color kNearBlack = engine::Color::FromRGBA8(0x1a, 0x1c, 0x2c);
    static constexpr engine::Color kPaleYellow = engine::Color::FromRGBA8(0xff, 0xcd, 0x75);
    static constexpr engine::Color kWhite = engine::Color::FromRGBA8(0xf4, 0xf4, 0xf4);
    static constexpr engine::Color kSkyBlue = engine::Color::FromRGBA8(0x41, 0xa6, 0xf6);
    static constexpr engine::Color kDim = engine::Color::FromRGBA8(0x1a, 0x1c, 0x2c, 0xb0);
    // Smallest side of any button, reference pixels.
    static constexpr float kMinButton = 120;
    // Font sizes of the one display scale: titles, buttons, body text, small counters.
    static constexpr int kTitleSize = 96;
    static constexpr int kButtonSize = 64;
    static constexpr int kBodySize = 48;
    static constexpr int kSmallSize = 40;

    enum class Style { Green, Blue, Red };

    // A rectangle under `parent` anchored at anchorMin..anchorMax.
    static engine::RectTransform* Rect(const std::string& name, engine::Transform* parent,
                                       engine::Vec2 anchorMin, engine::Vec2 anchorMax, engine::Vec2 position,
                                       engine::Vec2 size);
    // A rectangle anchored at one point (0..1 of the parent) with its pivot there too.
    static engine::RectTransform* At(const std::string& name, engine::Transform* parent, engine::Vec2 anchor,
                                     engine::Vec2 position, engine::Vec2 size);
    // A rectangle covering its parent.
    static engine::RectTransform* Stretch(const std::string& name, engine::Transform* parent);
    // An image of the sprite (null: a plain rectangle of the colour); takes no pointer.
    static engine::Image* AddImage(engine::RectTransform* rt, const char* sprite,
                                   engine::Color color = engine::Color::White());
    // A centred label in the pixel font with a dark outline.
    static engine::Text* AddText(engine::RectTransform* rt, const std::string& text, int size,
                                 engine::Color color = kWhite);
    // A label in its own rectangle.
    static engine::Text* Label(const std::string& name, engine::Transform* parent, engine::Vec2 anchor,
                               engine::Vec2 position, engine::Vec2 size, const std::string& text,
                               int fontSize, engine::Color color = kWhite);

    // A root canvas laid out for the reference resolution.
    static engine::RectTransform* Canvas(const std::string& name, int sortingOrder);
    // The root of a frame: covers the screen; with `modal` a scope that owns keys and the pad
    // (and a dimmed backdrop that stops pointers reaching what lies below).
    static engine::RectTransform* FrameRoot(const std::string& name, bool modal);
    // The navigation scope of a frame root made by FrameRoot.
    static engine::NavigationScope* Scope(engine::RectTransform* frameRoot);
    // A chunky framed wooden panel, centred on `position` of its parent's middle.
    static engine::RectTransform* Panel(const std::string& name, engine::Transform* parent,
                                        engine::Vec2 position, engine::Vec2 size);
    // A panel with a title strip along its top edge.
    static engine::RectTransform* TitledPanel(const std::string& name, engine::Transform* parent,
                                              engine::Vec2 position, engine::Vec2 size,
                                              const std::string& title);
    // A large button with a caption and the click sound; sides below kMinButton are raised to it.
    static engine::Button* TextButton(const std::string& name, engine::Transform* parent, engine::Vec2 anchor,
                                      engine::Vec2 position, engine::Vec2 size, const std::string& caption,
                                      Style style = Style::Green);
    // A large button showing a sprite (an icon) with an optional caption under it.
    static engine::Button* IconButton(const std::string& name, engine::Transform* parent, engine::Vec2 anchor,
                                      engine::Vec2 position, engine::Vec2 size, const char* icon,
                                      const std::string& caption = {}, Style style = Style::Blue);
    // The round close button in the top-right corner of a panel.
    static engine::Button* CloseButton(engine::RectTransform* panel);
    // An item icon followed by its count; returns the count label.
    static engine::Text* IconCount(const std::string& name, engine::Transform* parent, engine::Vec2 anchor,
                                   engine::Vec2 position, const char* icon, const std::string& count,
                                   float iconSize = 96);
    // A tab of a tab bar: a button-like toggle whose bright frame shows while it is on; joins
    // `group` (may be null) and clicks like a button.
    static engine::Toggle* Tab(const std::string& name, engine::Transform* parent, engine::Vec2 anchor,
                               engine::Vec2 position, engine::Vec2 size, const std::string& caption,
                               engine::ToggleGroup* group, Style style = Style::Blue);
    // A captioned on/off switch; the check shows while it is on.
    static engine::Toggle* Switch(const std::string& name, engine::Transform* parent, engine::Vec2 position,
                                  const std::string& caption, float width = 720);
    // A horizontal bar (back and fill); returns the fill image (Filled, from the left).
    static engine::Image* Bar(const std::string& name, engine::Transform* parent, engine::Vec2 anchor,
                              engine::Vec2 position, engine::Vec2 size, const char* fillSprite);
    // A pop-in of `panel` for the frame: 0.8 to full scale over 0.25 s of real time.
    static UIAnimation* PopIn(engine::GameObject* frame, engine::RectTransform* panel);

  private:
    static void AddFocusFrame(engine::Selectable* widget, engine::RectTransform* rt);
};

}  // namespace game
