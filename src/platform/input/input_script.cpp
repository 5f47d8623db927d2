/*
 * Turns a text script into input actions grouped by frame and replays them through Input's feed
 * calls. Parse does all the checking up front and fills a map from frame number to actions, so the
 * replay has no errors to report; LoadFile only reads the text and hands it on. ApplyFrame looks
 * up one frame and queues its actions, which take effect when Input::BeginFrame runs after it.
 * Quitting never reaches Input: the run has to ask QuitRequested. AppendVirtualActions goes the
 * other way and writes stored actions back as lines that Parse can read.
 */
#include "platform/input/input_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/input/input.h"

namespace engine {
namespace {

// An empty list knows every name (no bindings were given).
bool Known(const std::vector<std::string>& names, std::string_view name) {
    return names.empty() || std::find(names.begin(), names.end(), name) != names.end();
}

// Splits on runs of blanks, so repeated or trailing blanks give no empty words. '\r' counts as a
// blank, which lets files with CRLF line ends parse the same. The words are views into `line` and
// are valid only as long as its text.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; };
    while (i < line.size()) {
        while (i < line.size() && space(line[i]))
            ++i;
        const size_t start = i;
        while (i < line.size() && !space(line[i]))
            ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// The whole word must be a number: "12x" stops early and is refused, and a value too large for int
// sets `ec`. A minus sign is accepted here, so Parse tests for negative frames itself.
std::optional<int> ParseInt(std::string_view s) {
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
    return v;
}

// A finite number; "nan", "inf" and trailing junk are refused.
std::optional<float> ParseFloat(std::string_view s) {
    // from_chars takes a leading minus but no plus, so "+0.5" needs its sign removed first.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    float v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc{} || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// `arguments` counts the words after the action, without the frame number; `usage` only appears in
// error messages.
struct VerbInfo {
    std::string_view word;
    int arguments;
    std::string_view usage;
};

}  // namespace

// Stops at the first bad line and returns its message; the actions gathered so far are dropped
// with the local script.
std::variant<InputScript, std::string> InputScript::Parse(std::string_view text, const Names& names) {
    static const std::pair<VerbInfo, Verb> kVerbs[] = {
        {{"press", 1, "press <button>"}, Verb::Press},
        {{"hold", 1, "hold <button>"}, Verb::Hold},
        {{"release", 1, "release <button>"}, Verb::Release},
        {{"axis", 2, "axis <name> <value>"}, Verb::Axis},
        {{"key", 1, "key <key>"}, Verb::Key},
        {{"keydown", 1, "keydown <key>"}, Verb::KeyDown},
        {{"keyup", 1, "keyup <key>"}, Verb::KeyUp},
        {{"tap", 2, "tap <x> <y>"}, Verb::Tap},
        {{"quit", 0, "quit"}, Verb::Quit},
    };

    InputScript script;
    int lineNumber = 0;
    size_t pos = 0;
    // The last line needs no newline: `eol` then equals the text size and `pos` ends one past it,
    // which stops the loop. Text ending in a newline gives one more empty line, which is skipped.
    while (pos <= text.size()) {
        const size_t eol = std::min(text.find('\n', pos), text.size());
        std::string_view line = text.substr(pos, eol - pos);
        pos = eol + 1;
        ++lineNumber;
        // The comment is cut before splitting, so a name can't contain '#'. The line was already
        // counted, so comment and blank lines keep the numbers in messages right.
        if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        const std::vector<std::string_view> words = Words(line);
        if (words.empty()) continue;

        auto fail = [lineNumber](const std::string& what) {
            return std::variant<InputScript, std::string>(
                std::in_place_index<1>, "input script line " + std::to_string(lineNumber) + ": " + what);
        };
        const std::optional<int> frame = ParseInt(words[0]);
        if (!frame) return fail("expected a frame number, got '" + std::string(words[0]) + "'");
        if (*frame < 0) return fail("frame " + std::to_string(*frame) + " is negative");
        if (words.size() < 2) return fail("missing action after the frame number");

        const VerbInfo* info = nullptr;
        // Quit is only a filler until the table lookup sets the real verb; an unknown word leaves
        // `info` null and is refused.
        Action action{Verb::Quit, {}, KeyCode::None, 0, {}};
        for (const auto& [candidate, verb] : kVerbs) {
            if (candidate.word == words[1]) {
                info = &candidate;
                action.verb = verb;
            }
        }
        if (info == nullptr) return fail("unknown action '" + std::string(words[1]) + "'");
        // "30 axis Move 0.5" has four words, so two arguments. This check is what makes words[2]
        // and words[3] valid to read in the switch below.
        if (static_cast<int>(words.size()) - 2 != info->arguments)
            return fail("wrong number of arguments for '" + std::string(info->word) + "' (expected <frame> " +
                        std::string(info->usage) + ")");

        switch (action.verb) {
            case Verb::Press:
            case Verb::Hold:
            case Verb::Release:
                // Copies the word into a string; the script must not keep views, because LoadFile
                // parses a temporary text.
                action.name = words[2];
                if (!Known(names.buttons, words[2]))
                    return fail("unknown button '" + std::string(words[2]) + "'");
                break;
            case Verb::Axis: {
                action.name = words[2];
                if (!Known(names.axes, words[2])) return fail("unknown axis '" + std::string(words[2]) + "'");
                const std::optional<float> value = ParseFloat(words[3]);
                if (!value) return fail("bad axis value '" + std::string(words[3]) + "'");
                // Input would clamp such a value silently; here it is reported as a mistake in the
                // script.
                if (*value < -1 || *value > 1)
                    return fail("axis value '" + std::string(words[3]) + "' is outside -1..1");
                action.value = *value;
                break;
            }
            case Verb::Key:
            case Verb::KeyDown:
            case Verb::KeyUp: {
                const std::optional<KeyCode> key = KeyCodeFromName(words[2]);
                if (!key) return fail("unknown key '" + std::string(words[2]) + "'");
                action.key = *key;
                break;
            }
            case Verb::Tap: {
                const std::optional<float> x = ParseFloat(words[2]);
                const std::optional<float> y = ParseFloat(words[3]);
                if (!x) return fail("bad tap coordinate '" + std::string(words[2]) + "'");
                if (!y) return fail("bad tap coordinate '" + std::string(words[3]) + "'");
                // The edges are included: 1920 and 1080 themselves are accepted.
                if (*x < 0 || *x > kReferenceWidth || *y < 0 || *y > kReferenceHeight)
                    return fail("tap " + std::string(words[2]) + " " + std::string(words[3]) +
                                " is off the 1920x1080 reference screen");
                action.point = {*x, *y};
                break;
            }
            case Verb::Quit:
                // The earliest quit wins whatever the line order: quits at 300 and then 120 give
                // 120.
                if (!script.quitFrame_ || *frame < *script.quitFrame_) script.quitFrame_ = *frame;
                break;
        }
        // Lines may name frames in any order, since the map sorts them; actions of one frame keep
        // their file order. Quits are stored too, so they count for LastFrame.
        script.actions_[*frame].push_back(std::move(action));
    }
    return script;
}

std::variant<InputScript, std::string> InputScript::LoadFile(const std::string& path, const Names& names) {
    std::error_code ec;
    std::ifstream in;
    if (std::filesystem::is_regular_file(path, ec)) in.open(path, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    // A stream that was never opened still tests as good, so is_open is what catches a missing
    // file or a directory. An empty file passes: copying nothing marks `text` as failed, not `in`,
    // and the result is an empty script.
    if (!in.is_open() || !in || in.bad())
        return std::variant<InputScript, std::string>(std::in_place_index<1>,
                                                      "input script '" + path + "': the file cannot be read");
    return Parse(text.str(), names);
}

// Only an exact frame match is applied, so actions of a frame that is never passed in are not
// caught up later. Nothing is marked as done: a second call with the same frame queues its actions
// again.
void InputScript::ApplyFrame(int frame) const {
    auto it = actions_.find(frame);
    if (it == actions_.end()) return;
    for (const Action& a : it->second) {
        switch (a.verb) {
            case Verb::Press:
                // Both go in now; Input holds the release back to the next frame.
                Input::SetVirtualButton(a.name, true);
                Input::SetVirtualButton(a.name, false);
                break;
            case Verb::Hold:
                Input::SetVirtualButton(a.name, true);
                break;
            case Verb::Release:
                Input::SetVirtualButton(a.name, false);
                break;
            case Verb::Axis:
                Input::SetVirtualAxis(a.name, a.value);
                break;
            case Verb::Key:
                Input::QueueKey(a.key, true);
                Input::QueueKey(a.key, false);
                break;
            case Verb::KeyDown:
                Input::QueueKey(a.key, true);
                break;
            case Verb::KeyUp:
                Input::QueueKey(a.key, false);
                break;
            case Verb::Tap: {
                // Mapped at replay, not while parsing, so the default mapping uses the screen size
                // of this moment.
                const Vec2 p = tapMapping_(a.point);
                Input::QueuePointerDown(kTapFingerId, p);
                Input::QueuePointerUp(kTapFingerId, p);
                break;
            }
            case Verb::Quit:
                break;
        }
    }
}

void InputScript::AppendVirtualActions(int frame, std::string& out) const {
    auto it = actions_.find(frame);
    if (it == actions_.end()) return;
    const std::string prefix = std::to_string(frame) + " ";
    // to_chars writes the shortest text that reads back as the same float, whatever the locale, so
    // 0.1 stays "0.1". It adds no terminator; `r.ptr` marks the end.
    auto number = [](float v) {
        char text[32];
        const auto r = std::to_chars(text, text + sizeof text, v);
        return std::string(text, r.ptr);
    };
    for (const Action& a : it->second) {
        switch (a.verb) {
            case Verb::Press:
                out += prefix + "press " + a.name + "\n";
                break;
            case Verb::Hold:
                out += prefix + "hold " + a.name + "\n";
                break;
            case Verb::Release:
                out += prefix + "release " + a.name + "\n";
                break;
            case Verb::Axis:
                out += prefix + "axis " + a.name + " " + number(a.value) + "\n";
                break;
            case Verb::Tap:
                // Writes the reference point, not the mapped one, so a replay on another screen
                // size maps it afresh.
                out += prefix + "tap " + number(a.point.x) + " " + number(a.point.y) + "\n";
                break;
            case Verb::Key:
            case Verb::KeyDown:
            case Verb::KeyUp:
            case Verb::Quit:
                break;
        }
    }
}

// Compares with >= so that a caller that skips the exact frame still sees the quit. Without a quit
// line it stays false.
bool InputScript::QuitRequested(int frame) const {
    return quitFrame_ && frame >= *quitFrame_;
}

int InputScript::LastFrame() const {
    return actions_.empty() ? -1 : actions_.rbegin()->first;
}

void InputScript::SetTapMapping(std::function<Vec2(Vec2)> mapping) {
    // An empty function brings back the default, because ApplyFrame calls the mapping without
    // testing it and an empty std::function throws.
    tapMapping_ = mapping ? std::move(mapping) : &InputScript::DefaultTapMapping;
}

// The flip is done in reference units, then each axis is scaled on its own. On a 960x540 screen,
// (480, 270) becomes x = 480 * 960 / 1920 = 240 and y = (1080 - 270) * 540 / 1080 = 405.
Vec2 InputScript::DefaultTapMapping(Vec2 referencePoint) {
    const float w = static_cast<float>(Input::ScreenWidth());
    const float h = static_cast<float>(Input::ScreenHeight());
    return {referencePoint.x * w / kReferenceWidth,
            (kReferenceHeight - referencePoint.y) * h / kReferenceHeight};
}

}  // namespace engine
