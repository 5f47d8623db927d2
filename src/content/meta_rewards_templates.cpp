// The daily calendar, the lucky wheel and the gifts: sprites drawn in code and frame templates.
#include "content/meta_rewards_templates.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "data/catalogue_loader.h"
#include "data/daily_save.h"
#include "data/item_id.h"
#include "platform/audio/sound_library.h"
#include "platform/core/assets.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/template.h"
#include "platform/render/pixel_art.h"
#include "platform/render/sprite_library.h"
#include "platform/skeleton/skeleton_graphic.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/navigation_scope.h"
#include "platform/ui/rect_mask2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_list.h"
#include "platform/ui/text.h"
#include "player/spine_base_ui.h"
#include "ui/ingame/button_close.h"
#include "ui/meta/daily_frame.h"
#include "ui/meta/daily_view.h"
#include "ui/meta/daily_view_plus.h"
#include "ui/meta/gifts_frame.h"
#include "ui/meta/gifts_view.h"
#include "ui/meta/item_stack_view.h"
#include "ui/meta/player_spin_ui.h"
#include "ui/meta/spin_arrow.h"
#include "ui/meta/spin_frame.h"
#include "ui/widgets/ui_kit.h"

namespace game::content {

namespace {

using engine::RectTransform;
using engine::Vec2;

// The drawing functions store the sprites under these names and BuildSpinFrame asks for them by
// the same constants.
constexpr const char* kWheel = "spin/wheel";
constexpr const char* kPointer = "spin/pointer";
constexpr const char* kLight = "spin/light";
// The 45 and 22.5 degree literals below follow from this count (360 / 8 = 45, and half of it), so
// they must change together with it.
constexpr int kSegments = 8;

// `rows` holds one letter per pixel and one line per pixel row. The palette and frame header is
// put in front here, so callers pass only the picture. Text that fails to parse is logged and no
// sprite is added under the name.
void AddSprite(const char* name, const std::string& rows) {
    engine::PixelArt art;
    std::string error;
    if (engine::PixelArt::Parse("palette: game\nframe:\n" + rows, name, art, error)) {
        engine::SpriteLibrary::Add(name, art);
    } else {
        engine::Log::Error("[MetaRewards] " + error);
    }
}

// The wheel: eight wedges in two blues with pale dividers, a gold rim with bulbs and a hub. Every
// wedge is the same shape turned by 45 degrees, so the wheel reads the same at every stop.
void AddWheelSprite() {
    // Pixels run from 0 to 159, so the centre falls between two of them, at 79.5, and the radius
    // is 79.5 too.
    constexpr int kSide = 160;
    const float c = (kSide - 1) / 2.0f;
    const float radius = kSide / 2.0f - 0.5f;
    std::string rows;
    // 160 letters and a line break per row, 25,760 characters, reserved at once to avoid regrowing
    // the string.
    rows.reserve(kSide * (kSide + 1));
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float dx = static_cast<float>(x) - c;
            // Rows count downwards, so the sign is turned to make "up" positive.
            const float dy = c - static_cast<float>(y);
            const float r = std::hypot(dx, dy);
            // Degrees counter-clockwise from the top, 0 to 360.
            float theta = std::atan2(-dx, dy) * 180.0f / std::numbers::pi_v<float>;
            // atan2 gives -180 to 180. A pixel straight to the right comes out as -90 and becomes
            // 270; one straight to the left is 90 already.
            if (theta < 0) theta += 360;
            // Half a wedge is added so that wedge 0 is centred on the top instead of starting
            // there. At 350 degrees the sum is 372.5: `shifted` is 12.5, and 372.5 / 45 gives 8,
            // which the remainder brings back to wedge 0.
            const float shifted = std::fmod(theta + 22.5f, 45.0f);
            const int wedge = static_cast<int>((theta + 22.5f) / 45.0f) % kSegments;
            // Distance from the nearest divider, in pixels along the arc.
            const float arc = std::min(shifted, 45.0f - shifted) * std::numbers::pi_v<float> / 180.0f * r;
            char p = '.';
            // The tests go from the outside in, and each relies on the ones before it having
            // failed: nothing beyond 80, the outline down to 78, the rim to 70.5, a dark ring to
            // 69, then the hub inside 13. What is left between 13 and 69 is divider or wedge.
            if (r > radius + 0.5f) {
                p = '.';
            } else if (r > radius - 1.5f) {
                p = 'K';
            } else if (r > radius - 9) {
                // Sixteen bulbs in the rim, one on each divider and one in each wedge's middle.
                const float bulb = std::fmod(theta + 11.25f, 22.5f) - 11.25f;
                // `bulb` is the signed angle to the nearest bulb, from -11.25 to 11.25, here made
                // a length along the circle of radius 74.5 where the bulbs sit. The farthest point
                // between two bulbs is about 14.6 pixels away, well outside a bulb's 2.6.
                const float along = bulb * std::numbers::pi_v<float> / 180.0f * (radius - 5);
                p = std::hypot(along, r - (radius - 5)) < 2.6f ? 'W' : (r > radius - 3 ? 'r' : 'y');
            } else if (r > radius - 10.5f) {
                p = 'K';
            } else if (r < 13) {
                // From the middle out: 'W' up to 5, 'y' up to 11.5, then a dark edge up to 13.
                p = r < 11.5f ? (r < 5 ? 'W' : 'y') : 'K';
            } else if (arc < 1.2f) {
                // Because `arc` is a length and not an angle, the divider keeps the same width,
                // 1.2 pixels on either side, from the hub to the rim.
                p = 'Y';
            } else {
                // Colours alternate all the way round because the count is even: wedge 7 and wedge
                // 0 differ as well.
                p = wedge % 2 == 0 ? 'B' : 'b';
            }
            rows += p;
        }
        rows += '\n';
    }
    AddSprite(kWheel, rows);
}

// The pointer over the wheel's top: a red wedge pointing down.
void AddPointerSprite() {
    constexpr int kWidth = 24;
    constexpr int kHeight = 28;
    std::string rows;
    for (int y = 0; y < kHeight; ++y) {
        // Half the width of this row, shrinking from 12 at the top to about 0.43 in the last row.
        // The pixel centres nearest the axis are 0.5 away from it, so that last row stays empty
        // and the tip is two pixels wide one row higher.
        const float half = (kWidth / 2.0f) * (1.0f - static_cast<float>(y) / kHeight);
        for (int x = 0; x < kWidth; ++x) {
            const float d = std::abs(static_cast<float>(x) + 0.5f - kWidth / 2.0f);
            char p = '.';
            // The outline takes the two top rows and the outer 2 pixels of each side; the inner 35
            // percent is the highlight. In row 10 `half` is about 7.7: 'O' up to 2.7, 'R' up to
            // 5.7, 'K' beyond.
            if (d < half) p = d > half - 2 || y < 2 ? 'K' : (d < half * 0.35f ? 'O' : 'R');
            rows += p;
        }
        rows += '\n';
    }
    AddSprite(kPointer, rows);
}

// The flash over the paid segment: a soft white disc (tinted by the image).
void AddLightSprite() {
    constexpr int kSide = 32;
    const float c = (kSide - 1) / 2.0f;
    std::string rows;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float d = std::hypot(static_cast<float>(x) - c, static_cast<float>(y) - c);
            // The centre is at 15.5, so the disc is 'W' up to a distance of 14, has a 'Y' edge up
            // to 16 and leaves the corners empty.
            rows += d > c + 0.5f ? '.' : d > c - 1.5f ? 'Y' : 'W';
        }
        rows += '\n';
    }
    AddSprite(kLight, rows);
}

// An item icon with its amount under it.
ItemStackView* ItemView(const std::string& name, engine::Transform* parent, Vec2 position, float iconSize,
                        int fontSize) {
    // The box is wider than the icon to give the amount room: an icon of 120 gets a box of 192.
    // The icon hangs from the top edge and the amount from the bottom one.
    RectTransform* rt =
        UiKit::At(name, parent, {0.5f, 0.5f}, position, {iconSize * 1.6f, iconSize + fontSize});
    auto* view = rt->gameObject()->AddComponent<ItemStackView>();
    view->icon =
        UiKit::AddImage(UiKit::At("Icon", rt, {0.5f, 1}, {0, 0}, {iconSize, iconSize}), "items/coin");
    view->icon->preserveAspect = true;
    view->txt_Amount = UiKit::AddText(
        UiKit::At("Amount", rt, {0.5f, 0}, {0, -8}, {iconSize * 1.6f, static_cast<float>(fontSize) + 8}), "",
        fontSize, UiKit::kWhite);
    view->txtBefor = "x";
    return view;
}

// A hero drawn in the interface, feet at the bottom of `rt`.
SpineBaseUI* InterfaceHero(RectTransform* rt, float scale) {
    // This changes the caller's rectangle: from here on it is placed by its bottom centre, which
    // is where the feet stand.
    rt->SetPivot({0.5f, 0});
    auto* skeleton = rt->gameObject()->AddComponent<engine::SkeletonGraphic>();
    skeleton->skeletonDataName = "hero";
    skeleton->initialSkinName = "skin_hero";
    skeleton->initialAnimation = "idle";
    skeleton->scale = scale;
    // Keeps the idle moving while the game's time scale is zero.
    skeleton->useUnscaledTime = true;
    // In a day cell the hero stands on a button; as a pointer target it would take the clicks
    // meant for that button.
    skeleton->raycastTarget = false;
    auto* spine = rt->gameObject()->AddComponent<SpineBaseUI>();
    spine->animmation = skeleton;
    return spine;
}

// The close button and Escape (or the pad's east button) hide the frame.
void Closable(RectTransform* root, RectTransform* panel, FrameBase* frame) {
    // Both ways out end at the same frame. They hold plain pointers to it, which works because the
    // button, the scope and the frame belong to one screen.
    UiKit::CloseButton(panel)->gameObject()->AddComponent<ButtonClose>()->frame = frame;
    UiKit::Scope(root)->onCancel.AddListener([frame] { frame->Hide(); });
}

// Both ends count. This relies on the enum keeping the skins in one unbroken run: an id placed
// between these two would be taken for a skin.
bool IsSkin(ItemID id) {
    return id >= ItemID::SKIN_00 && id <= ItemID::SKIN_33;
}

std::vector<ItemStack> RewardList(const char* file) {
    return CatalogueLoader::LoadItemStackList(engine::Assets::Path(file));
}

engine::GameObject* BuildDailyFrame() {
    RectTransform* root = UiKit::FrameRoot("DailyFrame", true);
    auto* frame = root->gameObject()->AddComponent<DailyFrame>();
    RectTransform* panel = UiKit::TitledPanel("Panel", root, {0, -50}, {1560, 960}, "DAILY REWARD");
    // Loaded before the cells, because the loop below picks the kind of each cell from its reward.
    frame->lstReward = RewardList("Items/Lists/daily_reward.json");

    constexpr Vec2 kCell{330, 320};
    // The columns are 370 apart, a cell of 330 and a gap of 40. The last day is centred at 370,
    // midway between the columns at 185 and 555.
    const Vec2 positions[DailySave::DAY_COUNT] = {{-555, 170},  {-185, 170},  {185, 170}, {555, 170},
                                                  {-555, -190}, {-185, -190}, {370, -190}};
    for (int i = 0; i < DailySave::DAY_COUNT; ++i) {
        const bool big = i == DailySave::DAY_COUNT - 1;
        // Twice 330 plus the gap gives 700, so the last cell runs from 20 to 720 and lines up with
        // the outer edges of the two columns above it.
        const Vec2 size = big ? Vec2{kCell.x * 2 + 40, kCell.y} : kCell;
        engine::Button* cell = UiKit::TextButton("Day" + std::to_string(i + 1), panel, {0.5f, 0.5f},
                                                 positions[i], size, "", UiKit::Style::Blue);
        RectTransform* rt = static_cast<RectTransform*>(cell->transform());
        // Is a skin day: the hero wears the skin in the cell.
        const bool plus = i < static_cast<int>(frame->lstReward.size()) &&
                          IsSkin(frame->lstReward[static_cast<size_t>(i)].GetItemID());
        DailyView* view = nullptr;
        // A reward list shorter than the calendar is no problem: the index is tested before the
        // entry is read, and the days past its end get a plain cell.
        if (plus) {
            auto* p = rt->gameObject()->AddComponent<DailyViewPlus>();
            RectTransform* show = UiKit::At("Skin", rt, {0.5f, 0}, {0, 36}, {200, 200});
            p->skeletonGraphic = InterfaceHero(show, 1.0f)->Anim();
            p->disPlaySkin = show->gameObject();
            // Held as the base type, so the rest of the loop fills both kinds of cell the same
            // way.
            view = p;
        } else {
            view = rt->gameObject()->AddComponent<DailyView>();
        }
        view->btn_Buy = cell;
        RectTransform* active = UiKit::Rect("Active", rt, {0, 0}, {1, 1}, {0, 0}, {-16, -16});
        // Without a sprite the image is a plain rectangle in this colour, here about 38 percent
        // opaque.
        UiKit::AddImage(active, nullptr, engine::Color::FromRGBA8(0xa7, 0xf0, 0x70, 0x60));
        view->imgActive = active->gameObject();
        UiKit::Label("Day", rt, {0.5f, 1}, {0, -40}, {size.x, 60}, "DAY " + std::to_string(i + 1),
                     UiKit::kBodySize, UiKit::kPaleYellow);
        view->itemStackV = ItemView("Reward", rt, {0, -30}, 120, UiKit::kBodySize);
        // Later children draw over earlier ones: the sheet dims the label and the reward made
        // before it, and the tick made after it stays clear.
        RectTransform* lock = UiKit::Stretch("Lock", rt);
        UiKit::AddImage(lock, nullptr, engine::Color::FromRGBA8(0x1a, 0x1c, 0x2c, 0x70));
        view->imgLock = lock->gameObject();
        RectTransform* tick = UiKit::At("Tick", rt, {1, 1}, {-50, -50}, {100, 100});
        UiKit::AddImage(tick, "ui/icon_check")->preserveAspect = true;
        view->tickV = tick->gameObject();
        // The cells go in by day, so index 0 is "DAY 1", in step with `lstReward`.
        frame->lstDailyView.push_back(view);
    }
    frame->txt_Hint =
        UiKit::Label("Hint", panel, {0.5f, 0}, {0, 60}, {1200, 60}, "", UiKit::kBodySize, UiKit::kWhite);
    Closable(root, panel, frame);
    frame->showAnimation = UiKit::PopIn(root->gameObject(), panel);
    return root->gameObject();
}

engine::GameObject* BuildSpinFrame() {
    RectTransform* root = UiKit::FrameRoot("SpinFrame", true);
    auto* frame = root->gameObject()->AddComponent<SpinFrame>();
    RectTransform* panel = UiKit::TitledPanel("Panel", root, {0, -50}, {1560, 940}, "LUCKY SPIN");
    frame->lstReward = RewardList("Items/Lists/lucky_spin.json");

    constexpr Vec2 kWheelAt{-290, -40};
    constexpr float kWheelSide = 720;
    // The items are children of the wheel and turn with it. The flash and the pointer hang on the
    // panel instead, so they stay in place while the wheel moves.
    RectTransform* wheel = UiKit::At("Wheel", panel, {0.5f, 0.5f}, kWheelAt, {kWheelSide, kWheelSide});
    UiKit::AddImage(wheel, kWheel);
    frame->wheel = wheel;
    for (int i = 0; i < kSegments; ++i) {
        // Counted counter-clockwise from the top like the wedges of the sprite, hence the minus
        // before the sine: segment 0 is at (0, 228) and segment 2, at 90 degrees, at (-228, 0) on
        // the left. The 160 pixel sprite is shown 4.5 times larger, so 228 is about 51 of its
        // pixels, between hub and rim.
        const float theta = static_cast<float>(i) * 45.0f * std::numbers::pi_v<float> / 180.0f;
        constexpr float kRadius = 228;
        frame->lstView.push_back(ItemView("Segment" + std::to_string(i), wheel,
                                          {-std::sin(theta) * kRadius, std::cos(theta) * kRadius}, 96,
                                          UiKit::kSmallSize));
    }
    // The flash sits under the pointer, over whichever segment stops there.
    RectTransform* light = UiKit::At("Light", panel, {0.5f, 0.5f}, kWheelAt + Vec2{0, 228}, {210, 210});
    frame->lightCell = UiKit::AddImage(light, kLight, engine::Color{1, 1, 1, 0.55f});
    // 96 by 112 is exactly four times the 24 by 28 sprite, which keeps its pixels square.
    RectTransform* pointer =
        UiKit::At("Pointer", panel, {0.5f, 0.5f}, kWheelAt + Vec2{0, kWheelSide / 2 + 10}, {96, 112});
    UiKit::AddImage(pointer, kPointer);
    auto* arrow = pointer->gameObject()->AddComponent<SpinArrow>();
    arrow->audioSound = engine::SoundLibrary::Main().Get("spin_tick");
    frame->arrow = arrow;
    // A fast start and a long crawl: 0.96 of the turn is done at 0.7 of the time, and the last 30
    // percent of the time covers the remaining 4 percent.
    frame->spinCurve = engine::EaseCurve({{0, 0, 0, 2.6f}, {0.7f, 0.96f, 0.25f, 0.25f}, {1, 1, 0, 0}});

    constexpr float kColumn = 470;
    RectTransform* heroRect = UiKit::At("Hero", panel, {0.5f, 0.5f}, {kColumn, 10}, {260, 300});
    auto* hero = heroRect->gameObject()->AddComponent<PlayerSpinUI>();
    hero->skeleton = InterfaceHero(heroRect, 1.5f);
    hero->lstAnim = {"win", "attack_hand_1", "attack_sword_normal_3", "jump"};
    hero->animWin = "win";
    hero->soundUpdate = engine::SoundLibrary::Main().Get("power_up");

    // This panel and the waiting one have the same place and size, so just one of them should show
    // at a time.
    RectTransform* freePanel = UiKit::At("FreePanel", panel, {0.5f, 0.5f}, {kColumn, -250}, {560, 300});
    frame->btn_FreeSpin =
        UiKit::TextButton("FreeSpin", freePanel, {0.5f, 0.5f}, {0, -20}, {460, 160}, "FREE SPIN");
    RectTransform* waitPanel = UiKit::At("WaitPanel", panel, {0.5f, 0.5f}, {kColumn, -250}, {560, 300});
    UiKit::Label("NextFree", waitPanel, {0.5f, 1}, {0, -30}, {560, 50}, "FREE SPIN IN", UiKit::kSmallSize,
                 UiKit::kPaleYellow);
    frame->countDown = UiKit::Label("CountDown", waitPanel, {0.5f, 1}, {0, -90}, {560, 70}, "03 : 00 : 00",
                                    UiKit::kBodySize);
    frame->btn_SpinItem = UiKit::IconButton("TicketSpin", waitPanel, {0.5f, 0.5f}, {0, -70}, {460, 150},
                                            "items/luckyweel", "SPIN", UiKit::Style::Green);
    // A child of the ticket button, so the count disappears together with it.
    frame->txt_Tickets = UiKit::Label("Tickets", frame->btn_SpinItem->transform(), {1, 1}, {-60, -36},
                                      {110, 60}, "x3", UiKit::kSmallSize, UiKit::kPaleYellow);
    // Lies exactly over the ticket button. Neither is hidden here; which one shows is left to the
    // frame.
    frame->btn_AdsSpin = UiKit::IconButton("AdsSpin", waitPanel, {0.5f, 0.5f}, {0, -70}, {460, 150},
                                           "props/ad_badge", "SPIN", UiKit::Style::Blue);
    // The order matters to code that picks by index: 0 is the free panel, 1 the waiting one.
    frame->obj_FreeSpin = {freePanel->gameObject(), waitPanel->gameObject()};
    frame->scope = UiKit::Scope(root);
    Closable(root, panel, frame);
    frame->showAnimation = UiKit::PopIn(root->gameObject(), panel);
    return root->gameObject();
}

// One gift's card, stretched by the row to its height: the hero wearing the skin, then the
// count, the progress bar and the button along the bottom.
engine::GameObject* BuildGiftCard() {
    RectTransform* card = RectTransform::Create("GiftCard");
    UiKit::AddImage(card, "ui/cell")->type = engine::Image::Type::Sliced;
    auto* view = card->gameObject()->AddComponent<GiftsView>();
    // The parts are anchored to the card's bottom edge, so their spacing holds whatever height the
    // row gives the card.
    view->spinbase = InterfaceHero(UiKit::At("Hero", card, {0.5f, 0}, {0, 290}, {260, 300}), 1.3f);
    view->txt_Precent =
        UiKit::Label("Count", card, {0.5f, 0}, {0, 214}, {280, 60}, "0 /0", UiKit::kBodySize, UiKit::kWhite);
    view->img_Progress = UiKit::Bar("Progress", card, {0.5f, 0}, {0, 166}, {260, 38}, "ui/bar_fill_green");
    // The watch button, the collect button and the tick share one spot at the bottom. They are
    // handed over active, and the view has to pick among them.
    view->btn_Ads = UiKit::IconButton("Watch", card, {0.5f, 0}, {0, 24}, {280, 124}, "props/ad_badge",
                                      "WATCH", UiKit::Style::Blue);
    view->btn_Get = UiKit::TextButton("Collect", card, {0.5f, 0}, {0, 24}, {280, 124}, "GET");
    RectTransform* done = UiKit::At("Collected", card, {0.5f, 0}, {0, 24}, {124, 124});
    UiKit::AddImage(done, "ui/icon_check")->preserveAspect = true;
    view->objCollected = done->gameObject();
    return card->gameObject();
}

// The list keeps the pointer to the card template, so that template has to outlive the frames
// built here.
engine::GameObject* BuildGiftsFrame(const engine::Template* card) {
    RectTransform* root = UiKit::FrameRoot("GiftsFrame", true);
    auto* frame = root->gameObject()->AddComponent<GiftsFrame>();
    RectTransform* panel = UiKit::TitledPanel("Panel", root, {0, -50}, {1580, 960}, "GIFTS");
    frame->lstGiftData = CatalogueLoader::LoadGiftList(engine::Assets::Path("Items/Lists/gifts.json"));

    // The cards in a row that scrolls sideways: four show whole and the next peeks in.
    RectTransform* viewport = UiKit::Rect("List", panel, {0, 0}, {1, 1}, {0, -40}, {-100, -240});
    // The sheet takes the pointer, so the gaps between the cards also belong to the list.
    UiKit::AddImage(viewport, nullptr, engine::Color::FromRGBA8(0x1a, 0x1c, 0x2c, 0x60))->raycastTarget =
        true;
    // Cuts off the cards that reach past the list's edges.
    viewport->gameObject()->AddComponent<engine::RectMask2D>();
    auto* list = viewport->gameObject()->AddComponent<engine::ScrollList>();
    list->SetAxis(engine::ScrollList::Axis::Horizontal);
    list->cellTemplate = card;
    list->spacing = 30;
    list->paddingTop = 30;
    list->paddingBottom = 30;
    frame->myScroller = list;
    // Four cards and three gaps take 4 * 320 + 3 * 30 = 1370 of the list's 1480, which leaves room
    // for the edge of a fifth.
    frame->widthCard = 320;
    Closable(root, panel, frame);
    frame->showAnimation = UiKit::PopIn(root->gameObject(), panel);
    return root->gameObject();
}

}  // namespace

// The sprites are computed pixel by pixel once, here, and not each time a frame is built.
void RegisterMetaRewardsTemplates() {
    AddWheelSprite();
    AddPointerSprite();
    AddLightSprite();
    engine::Templates::Register("DailyFrame", BuildDailyFrame);
    engine::Templates::Register("SpinFrame", BuildSpinFrame);
    const engine::Template& card = engine::Templates::Register("GiftCard", BuildGiftCard);
    // The card is registered first because this builder holds a reference to the registered
    // template, not a copy.
    engine::Templates::Register("GiftsFrame", [&card] { return BuildGiftsFrame(&card); });
}

}  // namespace game::content
