/*
 * Reads sprites written as text, where each character is a pixel looked up in a palette. Parse
 * works in two passes: the first sorts lines into settings, colours and frame rows, and the second
 * turns the rows into pixels once the palette is complete. A section variable remembers what a
 * plain line belongs to. The first error ends the parse with a message holding the file name and
 * line number. Load adds only the reading of the file.
 */
#include "platform/render/pixel_art.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "platform/render/render_device.h"
#include "platform/storage/safe_file.h"

namespace engine {

namespace {

std::string_view Trim(std::string_view s) {
    // Carriage returns count as blanks, so files with Windows line ends read the same.
    const char* ws = " \t\r\n";
    size_t b = s.find_first_not_of(ws);
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(ws);
    return s.substr(b, e - b + 1);
}

// Splits on spaces and tabs.
std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
            ++i;
        size_t start = i;
        while (i < s.size() && s[i] != ' ' && s[i] != '\t')
            ++i;
        if (i > start) out.push_back(s.substr(start, i - start));
    }
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#rrggbb" or "#rrggbbaa" or "transparent".
bool ParseColour(std::string_view s, uint32_t& out) {
    if (s == "transparent") {
        out = 0;
        return true;
    }
    if (s.size() != 7 && s.size() != 9) return false;
    if (s[0] != '#') return false;
    // Alpha starts opaque, for the six-digit form that does not set it.
    uint8_t bytes[4] = {0, 0, 0, 255};
    // Each step reads the two digits after position i: in "#ff8000", i = 0, 2 and 4 give 255, 128
    // and 0, and i = 6 ends the loop. The longer form takes one more step for alpha.
    for (size_t i = 0; i + 1 < s.size(); i += 2) {
        int hi = HexDigit(s[i + 1]);
        int lo = HexDigit(s[i + 2]);
        if (hi < 0 || lo < 0) return false;
        bytes[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
    }
    out = PackRGBA8(Color::FromRGBA8(bytes[0], bytes[1], bytes[2], bytes[3]));
    return true;
}

bool ParseFloat(std::string_view s, float& out) {
    auto res = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole word must be used up, so "1.5x" is refused instead of read as 1.5.
    return res.ec == std::errc() && res.ptr == s.data() + s.size();
}

bool ParseInt(std::string_view s, int& out) {
    auto res = std::from_chars(s.data(), s.data() + s.size(), out);
    return res.ec == std::errc() && res.ptr == s.data() + s.size() && out >= 0;
}

// A pending frame: its rows as text, checked against the palette at the end of the file so
// colours may be declared after the frames.
struct RowText {
    // A view into the text given to Parse, not a copy, so it must not outlive that call.
    std::string_view text;
    int line;
};
struct FrameText {
    int line;
    std::vector<RowText> rows;
};

}  // namespace

bool PixelArt::Parse(std::string_view text, std::string_view fileName, PixelArt& out, std::string& error,
                     bool allowNoFrames) {
    // Results of an earlier parse are wiped first. After a failure `out` may be partly filled, so
    // use it only when true is returned.
    out = PixelArt{};
    auto fail = [&](int line, const std::string& what) {
        error = std::string(fileName) + ":" + std::to_string(line) + ": " + what;
        return false;
    };
    enum class Section { None, Palette, Frame } section = Section::None;
    std::vector<FrameText> frames;
    Palette local;
    const Palette* shared = nullptr;

    int lineNo = 0;
    int lastLine = 1;  // last line with content, where a missing frame is reported
    size_t pos = 0;
    // The end position itself is allowed, so empty text still makes one pass. A last line without
    // a newline sets pos past the size and ends the loop.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = Trim(text.substr(pos, end - pos));
        pos = end + 1;
        ++lineNo;
        // Comments go before anything else is tried, so a row of pixels cannot start with '#'.
        if (line.empty() || line[0] == '#') continue;
        lastLine = lineNo;

        auto colon = line.find(':');
        // Without a colon the key is empty and matches no setting. A row such as "a:b" matches
        // none either and goes on as pixels, provided it has no blanks. An entry that names ':' as
        // a colour also has an empty key and reaches the palette section.
        std::string_view key =
            colon == std::string_view::npos ? std::string_view{} : Trim(line.substr(0, colon));
        std::string_view value =
            colon == std::string_view::npos ? std::string_view{} : Trim(line.substr(colon + 1));
        if (key == "palette") {
            if (value.empty()) {
                section = Section::Palette;
            } else {
                std::string why;
                // May read another file and so run Parse again inside this call. If several lines
                // name a palette, the last one counts.
                shared = Palette::Shared(value, &why);
                if (!shared)
                    return fail(lineNo, "unknown palette '" + std::string(value) + "' (" + why + ")");
                // Leaving the section means that a plain row after a setting starts a new frame
                // instead of joining the one before.
                section = Section::None;
            }
            continue;
        }
        if (key == "pivot") {
            auto w = Words(value);
            if (w.size() != 2 || !ParseFloat(w[0], out.pivot.x) || !ParseFloat(w[1], out.pivot.y))
                return fail(lineNo, "pivot needs two numbers, got '" + std::string(value) + "'");
            section = Section::None;
            continue;
        }
        if (key == "border") {
            auto w = Words(value);
            bool ok = w.size() == 4;
            for (size_t i = 0; ok && i < 4; ++i)
                ok = ParseInt(w[i], out.border[i]);
            if (!ok)
                return fail(lineNo,
                            "border needs four whole numbers of pixels, got '" + std::string(value) + "'");
            section = Section::None;
            continue;
        }
        if (key == "frame") {
            if (!value.empty()) return fail(lineNo, "'frame:' takes nothing after it");
            frames.push_back({lineNo, {}});
            section = Section::Frame;
            continue;
        }

        if (section == Section::Palette) {
            auto w = Words(line);
            // Words after the colour are ignored, so an entry may end with a note.
            if (w.size() < 2 || w[0].size() != 1)
                return fail(lineNo,
                            "palette entry must be '<character> <colour>', got '" + std::string(line) + "'");
            const char symbol = w[0][0];
            // A line starting with '#' is already taken as a comment, and Palette has room only
            // for codes below 128.
            if (symbol == '#' || static_cast<unsigned char>(symbol) >= 128)
                return fail(lineNo, "'" + std::string(w[0]) + "' cannot name a colour");
            uint32_t colour;
            if (!ParseColour(w[1], colour))
                return fail(lineNo, "bad colour '" + std::string(w[1]) +
                                        "' (want #rrggbb, #rrggbbaa or transparent)");
            local.Set(symbol, colour);
            continue;
        }
        // Anything else is a row of pixels; rows before any "frame:" start the first frame.
        if (colon != std::string_view::npos && line.find_first_of(" \t") != std::string_view::npos)
            return fail(lineNo, "unknown setting '" + std::string(key) + "'");
        if (frames.empty() || section != Section::Frame) {
            frames.push_back({lineNo, {}});
            section = Section::Frame;
        }
        // The line number is kept so that errors found in the second pass still point at the row.
        frames.back().rows.push_back({line, lineNo});
    }

    // The shared palette goes in first so that the file's own colours replace those with the same
    // character.
    if (shared) out.palette.Merge(*shared);
    out.palette.Merge(local);
    if (frames.empty()) {
        // Palette files take this way out: they hold colours and need no pixels.
        if (allowNoFrames) return true;
        return fail(lastLine, "no frame of pixels in the file");
    }
    for (const FrameText& f : frames) {
        if (f.rows.empty()) return fail(f.line, "frame has no rows of pixels");
        PixelFrame frame;
        // The first row sets the width for the frame: three rows of "abcd" make 4 by 3, or 12
        // pixels. Frames in one file may differ in size.
        frame.width = static_cast<int>(f.rows.front().text.size());
        frame.height = static_cast<int>(f.rows.size());
        frame.pixels.reserve(static_cast<size_t>(frame.width * frame.height));
        for (const RowText& row : f.rows) {
            if (static_cast<int>(row.text.size()) != frame.width)
                return fail(row.line, "ragged row: " + std::to_string(row.text.size()) +
                                          " pixels wide, the frame's first row has " +
                                          std::to_string(frame.width));
            // Pixels are stored row by row from the top, left to right.
            for (size_t x = 0; x < row.text.size(); ++x) {
                auto colour = out.palette.Find(row.text[x]);
                if (!colour)
                    return fail(row.line, "unknown colour character '" + std::string(1, row.text[x]) +
                                              "' at column " + std::to_string(x + 1));
                frame.pixels.push_back(*colour);
            }
        }
        out.frames.push_back(std::move(frame));
    }
    return true;
}

bool PixelArt::Load(const std::string& path, PixelArt& out, std::string& error, bool allowNoFrames) {
    std::string why;
    const auto text = SafeFile::Read(path, SafeFile::kAssetLimit, why);
    if (!text) {
        error =
            path + ":0: cannot read the file" + (why.empty() ? std::string(" (missing)") : " (" + why + ")");
        return false;
    }
    return Parse(*text, path, out, error, allowNoFrames);
}

}  // namespace engine
