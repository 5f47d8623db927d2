#include "autoplay/screen_pilot.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "autoplay/input_feed.h"
#include "autoplay/object_scan.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/input/input_script.h"
#include "platform/services/ad.h"
#include "platform/services/house_ad_view.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace game {

namespace {

// Frames a tapped screen gets to react before the next tap.
constexpr int kTapPause = 45;

// The words on a button, as it shows them (upper case, spaces and commas dropped).
bool Shows(const std::string& text, std::string_view label) {
    size_t j = 0;
    for (char c : text) {
        if (c == ' ' || c == ',' || c == '\n') continue;
        const char u = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        while (j < label.size() && (label[j] == ' ' || label[j] == ','))
            ++j;
        if (j >= label.size() || label[j] != u) return false;
        ++j;
    }
    while (j < label.size() && (label[j] == ' ' || label[j] == ','))
        ++j;
    return j == label.size();
}

}  // namespace

ScreenPilot::ScreenPilot() {
    views_.reserve(8);
    buttons_.reserve(128);
}

void ScreenPilot::Reset() {
    advertShown_ = false;
    lastLook_ = lastTap_ = -100;
    escapedView_ = 0;
}

bool ScreenPilot::Update(int frame, bool heroOutOfPlay, InputFeed& feed) {
    if (frame - lastLook_ < lookEvery) return advertShown_;
    lastLook_ = frame;
    advertShown_ = false;
    // A full-screen advert: close it once it may be closed (Escape, as a player's back key).
    ObjectScan::All(views_);
    for (engine::HouseAdView* view : views_) {
        if (view->format == engine::AdFormat::Banner) continue;
        advertShown_ = true;
        const bool rewarded = view->format == engine::AdFormat::Rewarded;
        // One Escape per view: a second one, while the closed view is still on its way out,
        // would fall through to the game and pause it.
        if (view->CanClose() && (!rewarded || view->Earned()) && view->GetInstanceID() != escapedView_) {
            feed.PressEscape();
            escapedView_ = view->GetInstanceID();
        }
    }
    if (advertShown_ || !heroOutOfPlay || frame - lastTap_ < kTapPause) return advertShown_;
    // The free-skin offer lies over the win screen: decline it first, then go on.
    if (TapButton({"NO THANKS", "NO", "DECLINE", "LOSE IT", "SKIP"}, feed) || TapButton({"REVIVE"}, feed) ||
        TapButton({"NEXT"}, feed))
        lastTap_ = frame;
    return advertShown_;
}

bool ScreenPilot::TapButton(std::initializer_list<std::string_view> labels, InputFeed& feed) {
    ObjectScan::All(buttons_);
    for (engine::Button* button : buttons_) {
        if (!button->IsInteractable()) continue;
        const engine::Text* text = ObjectScan::InChildren<engine::Text>(*button->gameObject());
        if (!text) continue;
        const bool match = std::any_of(labels.begin(), labels.end(),
                                       [&](std::string_view label) { return Shows(text->text, label); });
        const auto* rect = dynamic_cast<const engine::RectTransform*>(button->transform());
        if (!match || !rect) continue;
        const engine::Rect r = rect->GetWorldRect();
        const float w = static_cast<float>(engine::Input::ScreenWidth());
        const float h = static_cast<float>(engine::Input::ScreenHeight());
        if (w <= 0 || h <= 0) return false;
        const engine::Vec2 c = r.center();
        const int x = static_cast<int>(std::lround(c.x * engine::InputScript::kReferenceWidth / w));
        const int y = static_cast<int>(std::lround((h - c.y) * engine::InputScript::kReferenceHeight / h));
        if (x < 0 || y < 0 || x > engine::InputScript::kReferenceWidth ||
            y > engine::InputScript::kReferenceHeight)
            continue;
        feed.Tap(x, y);
        return true;
    }
    return false;
}

}  // namespace game
