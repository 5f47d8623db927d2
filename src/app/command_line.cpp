/*
 * Turns the argument list into one CommandLine value, or into a message for the user. A single
 * pass matches each argument against the known options, and those that take a value consume the
 * next argument too. The first bad option or value ends the parse. Rules that involve several
 * options wait until the pass is over, so the order in which options are given does not matter to
 * them.
 */
#include "app/command_line.h"

#include <charconv>
#include <cstdint>

#include "data/level_count.h"

namespace game {
namespace {

// Accepts text only when the whole of it is a number within lo to hi: "12x" stops at the x and
// fails, as do an empty text, a leading space or plus sign, and a number too large for long long.
// `out` is written before the range check, so it may hold an out-of-range number when this returns
// false.
bool ParseInt(const std::string& text, long long lo, long long hi, long long& out) {
    const char* b = text.data();
    const char* e = text.data() + text.size();
    auto [p, ec] = std::from_chars(b, e, out);
    return ec == std::errc() && p == e && !text.empty() && out >= lo && out <= hi;
}

// "WxH" with both sides within the limits below; false on anything else.
bool ParseSize(const std::string& text, int& w, int& h) {
    // Splits at the first x, so "1280x720x2" leaves "720x2" as the height, which ParseInt refuses.
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    long long a = 0, b = 0;
    if (!ParseInt(text.substr(0, x), CommandLine::kMinSide, CommandLine::kMaxSide, a) ||
        !ParseInt(text.substr(x + 1), CommandLine::kMinSide, CommandLine::kMaxSide, b))
        return false;
    // Written only once both sides have passed, so a refused size leaves w and h untouched.
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}

}  // namespace

// Written by hand apart from Parse, so an option added there needs its line here as well. The
// level range is tied to the real count by the static_assert in Parse.
std::string CommandLine::Usage() {
    return "Usage: blockblade [options]\n"
           "\n"
           "With no option the game opens its window and starts at the launch screen.\n"
           "\n"
           "  --headless              no window and no audio device; 1/60 s per frame, as fast as possible\n"
           "  --frames N              quit normally (saving) after N frames\n"
           "  --data-dir DIR          keep the save file and settings in DIR\n"
           "  --level N               start playing level N (1 to 40)\n"
           "  --map FILE              play that map file as the current level\n"
           "  --open NAME             open the screen of that frame name at once\n"
           "  --sandbox               open the test room (not with --level, --map or --open)\n"
           "  --seed N                seed of the random source, so a run can be replayed\n"
           "  --offline               behave as if there were no network\n"
           "  --ads fill|nofill|fail  how the house adverts answer\n"
           "  --autoplay              a built-in player drives the controls\n"
           "  --input FILE            scripted presses per frame\n"
           "  --record FILE           write the input applied, as an --input script that replays the run\n"
           "  --trace FILE            the hero's state as one JSON line per frame\n"
           "  --events FILE           the game's events as one JSON line each\n"
           "  --screenshot FILE       draw a frame offscreen to a PNG (no display needed)\n"
           "  --screenshot-frame N    which frame to draw (default: the last one)\n"
           "  --log FILE              also write the log to FILE\n"
           "  --fullscreen            start in full screen (F11 or Alt+Enter toggles)\n"
           "  --size WxH              window size (default 1280x720), and the --screenshot picture's\n"
           "                          (default 1920x1080)\n"
           "  --help                  show this text\n";
}

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine cl;
    // Starts at index 0, so args must come without the program name, which would be refused as an
    // unknown option.
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* what) -> const std::string* {
            // A following argument that begins with "--" counts as a missing value, so "--frames
            // --headless" reports that --frames needs a number. A single dash gets through:
            // "--frames -5" fails later, on the range.
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                error = a + " needs " + what;
                return nullptr;
            }
            // Moves the loop past the value so that it is not read as an option next; `a` still
            // refers to the option itself.
            return &args[++i];
        };
        // On false the error is already filled, either by value() or here, so callers just return
        // nullopt.
        auto number = [&](long long lo, long long hi, long long& out) {
            const std::string* v = value("a number");
            if (!v) return false;
            if (!ParseInt(*v, lo, hi, out)) {
                error = a + ": '" + *v + "' is not a whole number from " + std::to_string(lo) + " to " +
                        std::to_string(hi);
                return false;
            }
            return true;
        };
        long long n = 0;
        // Repeating an option is allowed and the last value wins: "--level 3 --level 5" leaves
        // level at 4.
        if (a == "--headless") {
            cl.headless = true;
        } else if (a == "--frames") {
            // The upper limit fits an int, so the cast below loses nothing. Zero is accepted and
            // differs from the default -1, which sets no limit.
            if (!number(0, 100000000, n)) return std::nullopt;
            cl.frames = static_cast<int>(n);
        } else if (a == "--data-dir") {
            const std::string* v = value("a folder");
            if (!v) return std::nullopt;
            // Empty would quietly mean the player's own save folder, which a test must never touch.
            if (v->empty()) {
                error = "--data-dir needs a folder (it was empty)";
                return std::nullopt;
            }
            cl.dataDir = *v;
        } else if (a == "--level") {
            static_assert(LevelCount::MAP_COUNT == 40, "the usage text names the levels 1 to 40");
            if (!number(1, LevelCount::MAP_COUNT, n)) return std::nullopt;
            // Levels are numbered from 1 for the user and from 0 inside: "--level 40" stores 39.
            cl.level = static_cast<int>(n) - 1;
        } else if (a == "--sandbox") {
            cl.sandbox = true;
        } else if (a == "--seed") {
            // Negative seeds are refused, so the cast to unsigned keeps the number as typed.
            if (!number(0, INT64_MAX, n)) return std::nullopt;
            cl.seed = static_cast<uint64_t>(n);
        } else if (a == "--offline") {
            cl.offline = true;
        } else if (a == "--ads") {
            const std::string* v = value("fill, nofill or fail");
            if (!v) return std::nullopt;
            if (*v != "fill" && *v != "nofill" && *v != "fail") {
                error = "--ads: '" + *v + "' is not one of fill, nofill, fail";
                return std::nullopt;
            }
            cl.ads = *v;
            cl.adsGiven = true;
        } else if (a == "--autoplay") {
            cl.autoplay = true;
        } else if (a == "--input") {
            const std::string* v = value("a file");
            if (!v) return std::nullopt;
            cl.inputFile = *v;
        } else if (a == "--map" || a == "--record" || a == "--events") {
            const std::string* v = value("a file");
            if (!v) return std::nullopt;
            (a == "--map" ? cl.mapFile : a == "--record" ? cl.recordFile : cl.eventsFile) = *v;
        } else if (a == "--open") {
            const std::string* v = value("a frame name");
            if (!v) return std::nullopt;
            cl.openFrame = *v;
        } else if (a == "--trace") {
            const std::string* v = value("a file");
            if (!v) return std::nullopt;
            cl.traceFile = *v;
        } else if (a == "--screenshot") {
            const std::string* v = value("a file");
            if (!v) return std::nullopt;
            cl.screenshotFile = *v;
        } else if (a == "--screenshot-frame") {
            if (!number(0, 100000000, n)) return std::nullopt;
            cl.screenshotFrame = static_cast<int>(n);
        } else if (a == "--log") {
            const std::string* v = value("a file");
            if (!v) return std::nullopt;
            cl.logFile = *v;
        } else if (a == "--fullscreen") {
            cl.fullscreen = true;
        } else if (a == "--size") {
            const std::string* v = value("a size such as 1440x1080");
            if (!v) return std::nullopt;
            if (!ParseSize(*v, cl.width, cl.height)) {
                error = "--size: '" + *v + "' is not WIDTHxHEIGHT with each side from " +
                        std::to_string(kMinSide) + " to " + std::to_string(kMaxSide);
                return std::nullopt;
            }
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad option later in the list still gives an error
            // instead of the help text.
            cl.help = true;
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    // The test room is a place of its own: it cannot also be a level, a map or a screen.
    if (cl.sandbox) {
        // Names only the first clash found, in the order level, map, open.
        const char* other = cl.level >= 0           ? "--level"
                            : !cl.mapFile.empty()   ? "--map"
                            : !cl.openFrame.empty() ? "--open"
                                                    : nullptr;
        if (other) {
            error = std::string("--sandbox cannot be combined with ") + other;
            return std::nullopt;
        }
    }
    if (cl.screenshotFrame >= 0 && cl.screenshotFile.empty()) {
        error = "--screenshot-frame needs --screenshot FILE";
        return std::nullopt;
    }
    // Without a frame number the picture is of the last frame, which needs a known, positive frame
    // count; "--frames 0" has no last frame.
    if (!cl.screenshotFile.empty() && cl.screenshotFrame < 0 && cl.frames <= 0) {
        error = "--screenshot needs --frames N (the last frame is drawn) or --screenshot-frame N";
        return std::nullopt;
    }
    // Frames count from 0, so "--frames 10" runs 0 to 9 and "--screenshot-frame 10" is refused
    // with 9 named as the last. With no --frames there is no upper bound, and an unset screenshot
    // frame of -1 never trips this.
    if (cl.frames >= 0 && cl.screenshotFrame >= cl.frames) {
        error = "--screenshot-frame " + std::to_string(cl.screenshotFrame) + " is past the last frame (" +
                std::to_string(cl.frames - 1) + ")";
        return std::nullopt;
    }
    return cl;
}

}  // namespace game
