#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Note text of a music track: "C4 8, E4 8, G4+B4 4, R 8." Each entry is a pitch (note name with
// octave, A4 = 440 Hz), a chord of pitches joined by '+', a rest R, or a drum of the track's kit,
// then a length (1 whole, 2, 4 quarter = one beat, 8, 16, 32; '.' dotted, 't' triplet) which
// may be left out to repeat the previous one. Entries are separated by ',' or '|' (bar lines).
class MusicScore {
  public:
    struct Note {
        double beat = 0;            // start, in beats from the track's start
        double beats = 0;           // length in beats
        std::vector<double> freqs;  // Hz; empty for a drum
        std::string drum;           // kit key, or empty
    };

    // Frequency of a note name like "A4", "C#5", "Bb3"; nothing when it is not one.
    static std::optional<double> NoteFrequency(std::string_view name);

    // Appends the notes of `text` (transposed by `semitones`) starting at `startBeat`; returns
    // the beat after the last entry. Rests add time only. Throws SynthError naming `path`.
    static double Parse(std::string_view text, double semitones,
                        const std::set<std::string, std::less<>>& drums, const std::string& path,
                        double startBeat, std::vector<Note>& out);
};

}  // namespace engine
