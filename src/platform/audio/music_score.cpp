/*
 * Turns a line of score text into timed notes. Parse cuts the text into entries, reads an optional
 * length with ParseLength, then makes each entry a rest, a drum hit or a chord whose pitches go
 * through NoteFrequency. A running beat and the last length given carry over from entry to entry,
 * and errors go to RecipeReader::FailAt with the entry's number and text.
 */
#include "platform/audio/music_score.h"

#include <fmt/format.h>
#include <cctype>
#include <cmath>

#include "platform/audio/recipe_reader.h"

namespace engine {

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

// Length text ("8", "4.", "8t") in beats, or a negative number when it is not one.
double ParseLength(std::string_view s) {
    // A dot lengthens by half and t makes a triplet: "8." is 4 / 8 * 1.5 = 0.75 beats, "8t" is a
    // third of a beat.
    double factor = 1.0;
    if (!s.empty() && s.back() == '.') {
        factor = 1.5;
        s.remove_suffix(1);
    } else if (!s.empty() && s.back() == 't') {
        factor = 2.0 / 3.0;
        s.remove_suffix(1);
    }
    int value = 0;
    for (char c : s) {
        // Stopping once value passes 64 keeps it below 650, so a long run of digits cannot
        // overflow.
        if (!std::isdigit(static_cast<unsigned char>(c)) || value > 64) return -1;
        value = value * 10 + (c - '0');
    }
    // Also rejects empty text, which leaves value at 0, before the division below.
    if (value != 1 && value != 2 && value != 4 && value != 8 && value != 16 && value != 32 && value != 64)
        return -1;
    return 4.0 / value * factor;
}

}  // namespace

std::optional<double> MusicScore::NoteFrequency(std::string_view name) {
    // Semitones above C, because octave numbers change at C and not at A.
    static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2) return std::nullopt;
    const char letter = name[0];
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int semitone = kSemitone[letter - 'A'];
    size_t i = 1;
    if (name[i] == '#') {
        ++semitone;
        ++i;
    } else if (name[i] == 'b') {
        --semitone;
        ++i;
    }
    // Exactly one octave digit must remain. The size test comes first, so "C#" is refused without
    // reading past its end.
    if (i + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[i]))) return std::nullopt;
    const int octave = name[i] - '0';
    // C4 gives 12 * 5 + 0 = 60 and A4 gives 69, the 440 Hz reference. Accidentals may cross the
    // octave: Cb4 and B3 are both 59.
    const int midi = 12 * (octave + 1) + semitone;
    return 440.0 * std::exp2((midi - 69) / 12.0);
}

double MusicScore::Parse(std::string_view text, double semitones,
                         const std::set<std::string, std::less<>>& drums, const std::string& path,
                         double startBeat, std::vector<Note>& out) {
    double beat = startBeat;
    double length = 1.0;
    int index = 0;
    size_t pos = 0;
    while (pos <= text.size()) {
        const size_t end = text.find_first_of(",|\n", pos);
        const std::string_view entry =
            Trim(text.substr(pos, end == std::string_view::npos ? text.npos : end - pos));
        // Going one past the size ends the loop after the last entry.
        pos = end == std::string_view::npos ? text.size() + 1 : end + 1;
        // Blank entries take no time and no number, so bar lines and empty lines can be used
        // freely.
        if (entry.empty()) continue;
        ++index;
        auto fail = [&](const std::string& why) {
            // The code after a failed check uses length and hz without testing again, so it
            // depends on FailAt not returning.
            RecipeReader::FailAt(path, fmt::format("entry {} \"{}\": {}", index, entry, why));
        };

        // Split "pitches [length]".
        const size_t space = entry.find_first_of(" \t");
        const std::string_view what = entry.substr(0, space);
        if (space != std::string_view::npos) {
            const std::string_view lenText = Trim(entry.substr(space));
            // Stays in force until changed, also when set by a rest: in "C4 8, D4, E4 4" the D4
            // lasts half a beat too.
            length = ParseLength(lenText);
            if (length < 0)
                fail(fmt::format("\"{}\" is not a length (1, 2, 4, 8, 16, 32, 64, with . or t)", lenText));
        }

        Note note;
        note.beat = beat;
        note.beats = length;
        if (what == "R") {
            beat += length;
            continue;
        }
        // Tested before pitches, so a drum named like a note wins; drums are not transposed.
        if (drums.contains(what)) {
            note.drum = std::string(what);
        } else {
            size_t from = 0;
            // A trailing plus, as in "C4+", gives one more, empty pitch, which is reported as not
            // a note.
            while (from <= what.size()) {
                const size_t plus = what.find('+', from);
                const std::string_view pitch =
                    what.substr(from, plus == std::string_view::npos ? what.npos : plus - from);
                const auto hz = NoteFrequency(pitch);
                if (!hz)
                    fail(
                        fmt::format("\"{}\" is not a note (like C4, F#3, Bb5), a rest (R) or a drum", pitch));
                note.freqs.push_back(*hz * std::exp2(semitones / 12.0));
                from = plus == std::string_view::npos ? what.size() + 1 : plus + 1;
            }
        }
        out.push_back(std::move(note));
        beat += length;
    }
    // The beat after the last entry, which a caller can pass as startBeat to continue from there.
    return beat;
}

}  // namespace engine
