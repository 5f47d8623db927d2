#pragma once

#include <optional>
#include <string>
#include <vector>

namespace game {

// How one run of the executable goes; the game's own settings stay in the preference store.
struct CommandLine {
    bool headless = false;
    int frames = -1;  // quit normally after this many frames; -1 runs until quit
    std::string dataDir;
    int level = -1;  // start in "Game" at this level (0-based); -1 starts at "Logo"
    bool sandbox = false;
    std::optional<uint64_t> seed;
    bool offline = false;
    std::string ads = "fill";  // fill | nofill | fail
    bool adsGiven = false;     // --ads was on the command line (even as "fill")
    std::string mapFile;       // play this map file as the current level
    std::string openFrame;     // push the frame of this name at once
    std::string recordFile;    // write the input applied, in the --input format
    std::string eventsFile;    // the game's events as JSON lines
    bool autoplay = false;
    std::string inputFile;
    std::string traceFile;
    std::string screenshotFile;
    int screenshotFrame = -1;  // -1: the last frame of the run
    std::string logFile;
    bool fullscreen = false;
    // --size: the window's size in points and the offscreen picture's in pixels; 0 keeps the
    // defaults (a 1280x720 window, a 1920x1080 picture).
    int width = 0, height = 0;
    bool help = false;

    // Limits of each side of --size, pixels: a picture the software renderer can still hold.
    static constexpr int kMinSide = 64, kMaxSide = 7680;

    // Parses argv. On a bad option or value returns nullopt and fills `error` with a message
    // for the user.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
    static std::string Usage();
};

}  // namespace game
