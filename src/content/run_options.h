#pragma once

#include <string>

namespace game::content {

// How this run was started (from the command line); scene builders and templates read it.
struct RunOptions {
    int level = -1;         // start in "Game" at this level (0-based); -1: the normal launch
    bool sandbox = false;   // the test room
    bool autoplay = false;  // a built-in player drives the controls
    bool offline = false;   // no network
    std::string ads = "fill";
    std::string traceFile;  // the hero's state as JSON lines, one per frame; empty: none
    std::string mapFile;    // play this map file as the current level; empty: the level's own map
    std::string openFrame;  // frame name to push at once; empty: none
};

// The options of the running process (set once by main before the first frame).
RunOptions& Options();

}  // namespace game::content
