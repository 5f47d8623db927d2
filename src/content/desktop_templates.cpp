/*
 * Builds the quit question and the touch layout editor, and supplies the layout that the touch
 * buttons have by default. The five buttons are known by index alone: the default places, kFaces,
 * TouchLayout::kNames and the editor's arrays must keep the same order. RegisterDesktopTemplates
 * sets the defaults and registers both builders; AddDesktopFrames comes after it, since it finds
 * the templates by name and hands them to a frame manager.
 */
#include "content/desktop_templates.h"

#include "app/frame_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/template.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/navigation_scope.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/desktop/quit_frame.h"
#include "ui/desktop/touch_layout.h"
#include "ui/desktop/touch_layout_frame.h"
#include "ui/widgets/ui_kit.h"

namespace game::content {

namespace {

using engine::RectTransform;
using engine::Vec2;
using K = UiKit;

// The play screen's buttons as the game lays them out: move left and right at the bottom left,
// jump, attack and dash at the bottom right (centres from the bottom corner of their side).
TouchLayout GameTouchLayout() {
    TouchLayout layout;
    // The first number picks the side, 0 for left and 1 for right, which is why x is negative on
    // the right: {1, {-170, 220}} is centred 170 units in from the right edge and 220 up.
    layout.places = {{{0, {170, 180}, 1},
                      {0, {400, 180}, 1},
                      {1, {-170, 220}, 1},
                      {1, {-390, 150}, 1},
                      {1, {-310, 400}, 1}}};
    return layout;
}

// What each button shows: a glyph or an item icon.
struct Face {
    // Each entry of kFaces sets one of these two and leaves the other null; the editor tests both
    // pointers before building the child.
    const char* glyph;
    const char* icon;
};
// Same order as the places above: left, right, jump, attack, dash.
constexpr Face kFaces[TouchLayout::kCount] = {
    {"<", nullptr}, {">", nullptr}, {"^", nullptr}, {nullptr, "items/sword_normal"}, {">>", nullptr}};

engine::GameObject* BuildQuitFrame() {
    RectTransform* root = K::FrameRoot("QuitFrame", true);
    auto* frame = root->gameObject()->AddComponent<QuitFrame>();
    RectTransform* panel = K::TitledPanel("Panel", root, {0, -20}, {1000, 560}, "QUIT GAME?");
    engine::Text* text =
        K::Label("Text", panel, {0.5f, 0.5f}, {0, 60}, {860, 200}, "YOUR PROGRESS IS SAVED.", K::kBodySize);
    text->wrap = true;
    // The two buttons mirror each other about the middle: centres 440 apart and widths of 360
    // leave 80 units between them.
    frame->btn_Quit =
        K::TextButton("Quit", panel, {0.5f, 0}, {-220, 50}, {360, 150}, "QUIT", UiKit::Style::Red);
    frame->btn_Stay = K::TextButton("Stay", panel, {0.5f, 0}, {220, 50}, {360, 150}, "STAY");
    // Staying is the safe answer to a stray back press.
    K::Scope(root)->firstSelected = frame->btn_Stay;
    frame->showAnimation = K::PopIn(root->gameObject(), panel);
    return root->gameObject();
}

engine::GameObject* BuildTouchLayoutFrame() {
    RectTransform* root = K::FrameRoot("TouchLayoutFrame", true);
    auto* frame = root->gameObject()->AddComponent<TouchLayoutFrame>();
    // Keys and the pad move buttons here; the scope only takes the back press.
    K::Scope(root)->modal = false;
    K::AddImage(K::Stretch("Dim", root), nullptr, K::kDim);
    frame->area = K::Stretch("Area", root);
    // The glyph texts in the loop below are built at this same size, so the two should change
    // together.
    frame->glyphSize = K::kTitleSize;

    // The tool bar along the top, clear of where thumbs rest.
    RectTransform* bar = K::TitledPanel("Toolbar", root, {0, 300}, {1300, 300}, "TOUCH LAYOUT");
    // TitledPanel placed the bar with other anchors. They move to the top edge first and the
    // position is set next, because an anchored position counts from the anchors; this replaces
    // the {0, 300} given above.
    bar->SetAnchors({0.5f, 1}, {0.5f, 1});
    bar->SetAnchoredPosition({0, -330});
    frame->toolbar = bar;
    frame->btn_Smaller =
        K::TextButton("Smaller", bar, {0.5f, 0.5f}, {-470, 20}, {220, 130}, "-", UiKit::Style::Blue);
    frame->btn_Larger =
        K::TextButton("Larger", bar, {0.5f, 0.5f}, {-220, 20}, {220, 130}, "+", UiKit::Style::Blue);
    frame->btn_Reset =
        K::TextButton("Reset", bar, {0.5f, 0.5f}, {110, 20}, {340, 130}, "RESET", UiKit::Style::Red);
    frame->btn_Done = K::TextButton("Done", bar, {0.5f, 0.5f}, {450, 20}, {300, 130}, "DONE");
    frame->txt_Selected =
        K::Label("Selected", bar, {0, 0}, {50, 16}, {330, 50}, "", K::kSmallSize, K::kPaleYellow);
    frame->txt_Selected->alignment = engine::TextAnchor::MiddleLeft;
    // Shares the bottom line with the label before it: that one ends at 50 + 330 = 380 and this
    // one starts at 1300 - 50 - 860 = 390, so longer texts have just 10 units to spare.
    frame->txt_Hint = K::Label("Hint", bar, {1, 0}, {-50, 16}, {860, 50}, "", K::kSmallSize, K::kWhite);
    frame->txt_Hint->alignment = engine::TextAnchor::MiddleRight;

    for (int i = 0; i < TouchLayout::kCount; ++i) {
        const Face& f = kFaces[i];
        // Buttons are created at the area's bottom left corner; this builder does not apply the
        // places of the layout.
        RectTransform* rt = K::At(TouchLayout::kNames[i], frame->area, {0, 0}, {0, 0},
                                  {TouchLayout::kButtonSide, TouchLayout::kButtonSide});
        engine::Image* face = K::AddImage(rt, "ui/cell");
        face->type = engine::Image::Type::Sliced;
        // The selection's frame, around the button.
        engine::Image* mark = K::AddImage(K::Rect("Mark", rt, {0, 0}, {1, 1}, {0, 0}, {36, 36}), "ui/frame");
        // The mark is stretched over the button with 36 units of extra size, so 18 show on each
        // side.
        mark->type = engine::Image::Type::Sliced;
        frame->marks[static_cast<size_t>(i)] = mark;
        if (f.glyph) K::AddText(K::Stretch("Glyph", rt), f.glyph, K::kTitleSize, K::kWhite);
        if (f.icon)
            K::AddImage(K::At("Icon", rt, {0.5f, 0.5f}, {0, 0}, {110, 110}), f.icon)->preserveAspect = true;
        frame->buttons[static_cast<size_t>(i)] = rt;
        frame->faces[static_cast<size_t>(i)] = face;
    }
    return root->gameObject();
}

}  // namespace

void RegisterDesktopTemplates() {
    TouchLayout::SetDefaults(GameTouchLayout());
    engine::Templates::Register(QuitFrame::kFrameName, BuildQuitFrame);
    engine::Templates::Register("TouchLayoutFrame", BuildTouchLayoutFrame);
}

// Both frames are added through their common base, FrameBase, so one loop serves two classes. A
// name that has no template is skipped.
void AddDesktopFrames(FrameManager& manager) {
    for (const char* name : {QuitFrame::kFrameName, "TouchLayoutFrame"})
        if (const engine::Template* t = engine::Templates::Find(name))
            manager.lstFrameCollectes.push_back(FrameTemplate::Of<FrameBase>(*t));
}

}  // namespace game::content
