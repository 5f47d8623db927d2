#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace engine {

// One promotion the house service shows: a card with a title, a line of text and a picture.
struct HouseAdCard {
    std::string title;
    std::string body;
    std::string picture;  // sprite name; empty: none
    Color backdrop = Color::FromRGBA8(0x29, 0x36, 0x6f);
    Color accent = Color::FromRGBA8(0xff, 0xcd, 0x75);
};

// How the local house-advert service answers and what it shows.
struct HouseAdSettings {
    // What every load comes to: an advert, "no fill", or an error.
    enum class Fill { Fill, NoFill, Fail };

    Fill fill = Fill::Fill;
    // No network: every load fails with a network error, whatever `fill` says.
    bool offline = false;
    // A load takes a random time in this range, seconds of real time.
    float loadSecondsMin = 0.3f;
    float loadSecondsMax = 1.2f;
    // Seeds the service's own random source (kept apart from the game's, so adverts never change
    // how a level plays).
    uint64_t seed = 1;
    // Rewarded adverts: the reward after this many seconds, a skip button from `skipAfter` on.
    float rewardedSeconds = 5;
    float rewardedSkipAfter = 2;
    // Interstitial and app-open adverts may be closed after this many seconds.
    float closeAfter = 2;
    // Banner strip height on a 1080-pixel-high screen (scaled with the screen's height).
    float bannerHeight = 96;
    // Draw order of the advert canvases, above every screen of the game.
    int sortingOrder = 1000;
    // Full-screen promotions, shown in turn; the banner's own.
    std::vector<HouseAdCard> cards;
    HouseAdCard banner;
    // Sprite names of the frame, button and close icon; empty: plain colours.
    std::string panelSprite;
    std::string buttonSprite;
    std::string closeSprite;
};

}  // namespace engine
