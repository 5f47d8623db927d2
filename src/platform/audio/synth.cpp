/*
 * Checks a JSON recipe first and renders it later: Prepare takes the music path when there are
 * tracks and the sound path otherwise, and both parse into a plan that the returned render
 * function keeps alive. A sound mixes its voices, scales the mix to the wanted peak and fades its
 * end. Music renders track after track into a loop-long mono buffer in which notes, releases and
 * echoes wrap past the end, pans it into two channels, then removes DC and scales both together.
 * Noise seeds come from positions in the recipe, so a plan renders the same samples each time.
 * PrepareFile adds reading, parsing and the file's path in error messages.
 */
#include "platform/audio/synth.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <numbers>
#include <set>
#include <sstream>

#include "platform/audio/audio_clip.h"
#include "platform/audio/music_score.h"
#include "platform/audio/recipe_reader.h"
#include "platform/audio/synth_error.h"
#include "platform/audio/synth_voice.h"
#include "platform/storage/safe_file.h"

namespace engine {

namespace {

constexpr double kRate = AudioClip::kSampleRate;
// Limits on what one recipe may ask for, far above the game's own (music loops of about 25 s
// with five tracks, sounds of a few voices), so that a bad file costs seconds, not gigabytes.
constexpr double kMaxLoopSeconds = 120;
constexpr size_t kMaxTracks = 16;
// Counted per list, so each drum of a kit may have this many voices of its own.
constexpr size_t kMaxVoices = 32;

// Rounds to the nearest frame, so a product that lands a hair below a whole number does not lose a
// frame. Expects seconds that are not negative, as the result is unsigned.
size_t Frames(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kRate));
}

// Parses a list of voices that bring their own pitch and length (not instruments). Errors name the
// entry by its index, such as voices[2] for the third one.
std::vector<SynthVoice> ParseVoices(const nlohmann::json& list, const std::string& path) {
    if (!list.is_array() || list.empty()) RecipeReader::FailAt(path, "must be a non-empty list of voices");
    if (list.size() > kMaxVoices)
        RecipeReader::FailAt(path, fmt::format("holds {} voices, more than {}", list.size(), kMaxVoices));
    std::vector<SynthVoice> voices;
    for (size_t i = 0; i < list.size(); ++i) {
        voices.push_back(SynthVoice::Parse(RecipeReader(list[i], fmt::format("{}[{}]", path, i)), false));
    }
    return voices;
}

// Frames of the mix of these voices: the longest voice with its release and echoes, plus one.
size_t MixFrames(const std::vector<SynthVoice>& voices) {
    // A voice with start 0.1, duration 0.2, release 0.05 and no echo ends at 0.35 s; the latest
    // such end sets the length. PrepareSound announces this same number as the clip's frame count,
    // so MixVoices must go on sizing its mix with it.
    double total = 0;
    for (const SynthVoice& v : voices) {
        total = std::max(total, v.start + v.duration + std::max(v.release, 0.003) + v.EchoTail());
    }
    return Frames(total) + 1;
}

// Mixes the voices of one sound, unscaled, with their echoes.
std::vector<float> MixVoices(const std::vector<SynthVoice>& voices, uint32_t seed) {
    std::vector<float> mix(MixFrames(voices), 0.0f);
    for (size_t i = 0; i < voices.size(); ++i) {
        const SynthVoice& v = voices[i];
        // The seed differs from voice to voice, so two noise voices with equal settings do not
        // produce the same noise and merely add up to a louder one.
        std::vector<float> part = v.Render(v.freq, v.duration, seed + static_cast<uint32_t>(i) * 7919u);
        if (v.EchoTail() > 0) {
            // ApplyDelay works within the buffer it gets and never lengthens it, so room for the
            // echoes is added first. Without it they would be cut off at the end of the release.
            part.resize(part.size() + Frames(v.EchoTail()), 0.0f);
            v.ApplyDelay(part, false);
        }
        const size_t at = Frames(v.start);
        // Start, body and echo tail are rounded to frames separately, so a part can reach slightly
        // past the mix; the second test drops that excess.
        for (size_t k = 0; k < part.size() && at + k < mix.size(); ++k)
            mix[at + k] += part[k];
    }
    return mix;
}

// One float sample in [-1, 1] (beyond is clamped) as 16-bit PCM.
int16_t Quantise(float v) {
    // Scaling by 32767 keeps both signs symmetric: 1 becomes 32767 and -1 becomes -32767, so
    // -32768 does not occur.
    return static_cast<int16_t>(std::lrint(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
}

float Peak(const std::vector<float>& s) {
    float peak = 0;
    for (float v : s)
        peak = std::max(peak, std::abs(v));
    return peak;
}

// Scales to the wanted peak level (so recipes set loudness directly and nothing clips).
void Normalise(std::vector<float>& s, double level, const std::string& what) {
    // With a peak of 0.5 and a level of 0.8 the gain is 1.6. A peak near zero is refused first,
    // since the division would blow up rounding noise or divide by zero.
    const float peak = Peak(s);
    if (peak < 1e-6f) RecipeReader::FailAt(what, "renders silence");
    const auto gain = static_cast<float>(level / peak);
    for (float& v : s)
        v *= gain;
}

// One-pole DC blocker run twice round a loop, so its state at the start matches the end.
void RemoveDcCircular(std::vector<float>& s) {
    // Places the filter's corner at about 10 Hz, below what is heard as pitch.
    const double r = 1.0 - 2.0 * std::numbers::pi * 10.0 / kRate;
    double x1 = 0, y1 = 0;
    // The first pass leaves the samples alone and just brings x1 and y1 to their values at the
    // loop's end. The second starts from those and writes, so no step appears where the loop
    // restarts. x1 takes the unfiltered sample, hence its assignment before v is overwritten.
    for (int pass = 0; pass < 2; ++pass) {
        for (float& v : s) {
            const double y = v - x1 + r * y1;
            x1 = v;
            y1 = y;
            if (pass == 1) v = static_cast<float>(y);
        }
    }
}

// One checked track. Either instrument (with hasInstrument set) or kit is filled, not both. Note
// positions count in beats from the track's own start, and lengthBeats is above zero once
// ParseTrack returns.
struct Track {
    std::string path;
    bool hasInstrument = false;
    SynthVoice instrument;
    struct Drum {
        std::vector<SynthVoice> voices;
        uint32_t seed = 0;
    };
    std::map<std::string, Drum, std::less<>> kit;
    std::vector<MusicScore::Note> notes;
    double lengthBeats = 0;
    double volume = 1, pan = 0, gate = 0.9;
};

// Parses one entry of tracks; `top` is the whole recipe, needed to look up the shared patterns
// that a sequence names. `seed` is the base for the kit's drum seeds.
Track ParseTrack(const RecipeReader& r, const RecipeReader& top, uint32_t seed) {
    r.AllowOnly(
        {"name", "comment", "instrument", "kit", "notes", "sequence", "volume", "pan", "gate", "transpose"});
    Track t;
    t.path = r.path();
    // Equal answers mean both or neither were given, so one comparison catches the two mistakes.
    // The test for notes and sequence below works the same way.
    if (r.Has("instrument") == r.Has("kit"))
        r.Fail("instrument", "a track needs exactly one of instrument or kit");
    std::set<std::string, std::less<>> drums;
    if (r.Has("instrument")) {
        t.hasInstrument = true;
        t.instrument = SynthVoice::Parse(r.Child("instrument"), true);
    } else {
        const RecipeReader kit = r.Child("kit");
        uint32_t drumSeed = seed;
        // The JSON object iterates in sorted key order, and the seeds step by 101 along it. Adding
        // or renaming a drum can therefore change the noise of the drums sorted after it.
        for (auto it = kit.node().begin(); it != kit.node().end(); ++it) {
            const std::string key = it.key();
            // Drum names stand in the same note text as note names and R, so a name that reads as
            // one of those would be ambiguous.
            if (key.empty() || key == "R" || MusicScore::NoteFrequency(key)) {
                kit.Fail(key, "a drum name must not be empty, R or a note name");
            }
            const nlohmann::json& def = it.value();
            const std::string path = kit.PathOf(key);
            std::vector<SynthVoice> voices =
                def.is_array() ? ParseVoices(def, path)
                               : std::vector<SynthVoice>{SynthVoice::Parse(RecipeReader(def, path), false)};
            t.kit[key] = {std::move(voices), drumSeed += 101};
            drums.insert(key);
        }
        if (drums.empty()) r.Fail("kit", "has no drums");
    }
    t.volume = r.Number("volume", 1, 0, 4);
    t.pan = r.Number("pan", 0, -1, 1);
    t.gate = r.Number("gate", 0.9, 0.05, 1);
    const double transpose = r.Number("transpose", 0, -48, 48);

    if (r.Has("notes") == r.Has("sequence"))
        r.Fail("notes", "a track needs exactly one of notes or sequence");
    if (r.Has("notes")) {
        const auto& n = r.Raw("notes");
        std::string text;
        if (n.is_string()) {
            text = n.get<std::string>();
        } else if (n.is_array()) {
            for (const auto& line : n) {
                if (!line.is_string()) r.Fail("notes", "must be a text or a list of texts");
                // The line break keeps the last word of one text from running into the first word
                // of the next.
                text += line.get<std::string>() + "\n";
            }
        } else {
            r.Fail("notes", "must be a text or a list of texts");
        }
        t.lengthBeats = MusicScore::Parse(text, transpose, drums, r.PathOf("notes"), 0, t.notes);
    } else {
        const auto& seq = r.Raw("sequence");
        if (!seq.is_array() || seq.empty()) r.Fail("sequence", "must be a non-empty list of pattern names");
        if (!top.Has("patterns")) r.Fail("sequence", "needs a \"patterns\" object at the top of the recipe");
        const RecipeReader patterns = top.Child("patterns");
        // Parse takes the beat to start at and returns the beat where the pattern ends, so the
        // patterns line up one after another: two patterns of 16 beats start at 0 and 16 and give
        // a track of 32. The notes of all of them collect in t.notes.
        double beat = 0;
        for (size_t i = 0; i < seq.size(); ++i) {
            const std::string where = fmt::format("{}[{}]", r.PathOf("sequence"), i);
            if (!seq[i].is_string()) RecipeReader::FailAt(where, "must be a pattern name");
            // "name" or "name:+5" (transposed by semitones).
            std::string ref = seq[i].get<std::string>();
            double shift = 0;
            // The first colon splits the reference, so a pattern whose name contains a colon
            // cannot be reached from a sequence.
            if (const size_t colon = ref.find(':'); colon != std::string::npos) {
                try {
                    size_t used = 0;
                    shift = std::stod(ref.substr(colon + 1), &used);
                    // stod stops quietly at the first character it cannot use, so the count of
                    // characters read is compared with the text after the colon. For name:+5 both
                    // are 2; for name:5x it is 1 against 2, and the throw leads to the same
                    // message as a text that is no number.
                    if (used != ref.size() - colon - 1) throw std::invalid_argument("tail");
                } catch (const std::exception&) {
                    RecipeReader::FailAt(where,
                                         fmt::format("\"{}\" needs a semitone shift like name:+5", ref));
                }
                ref.resize(colon);
            }
            if (!patterns.Has(ref) || !patterns.Raw(ref).is_string()) {
                RecipeReader::FailAt(where, fmt::format("no pattern \"{}\" in patterns", ref));
            }
            beat = MusicScore::Parse(patterns.Raw(ref).get<std::string>(), transpose + shift, drums,
                                     patterns.PathOf(ref), beat, t.notes);
        }
        t.lengthBeats = beat;
    }
    // PrepareMusic and RenderTrack divide by this length, so an empty text must not get through.
    if (t.lengthBeats <= 0) r.Fail("notes", "holds no time");
    return t;
}

// Adds `part` into the loop `buffer` at `at`, wrapping past the end to the start.
void AddCircular(std::vector<float>& buffer, const std::vector<float>& part, size_t at, float gain) {
    // In a loop of 1000 frames, a part placed at 990 puts its sample 15 at frame 5. A part longer
    // than the loop goes round more than once and adds onto itself.
    const size_t n = buffer.size();
    for (size_t k = 0; k < part.size(); ++k)
        buffer[(at + k) % n] += part[k] * gain;
}

// One track's notes over the whole loop, mono, with its echo wrapped round the loop.
std::vector<float> RenderTrack(const Track& track, double loopBeats, double secondsPerBeat, size_t loopFrames,
                               uint32_t seed) {
    // A drum sounds the same at each hit, so it is mixed once here and reused. The keys are views
    // into track.kit, which must outlive this map.
    std::map<std::string_view, std::vector<float>, std::less<>> drums;
    for (const auto& [key, drum] : track.kit)
        drums[key] = MixVoices(drum.voices, drum.seed);
    std::vector<float> mono(loopFrames, 0.0f);
    // PrepareMusic has checked that this ratio is within a tiny tolerance of a whole number of at
    // least 1, so rounding just removes floating-point error: 32 beats over 8 give 4.
    const auto repeats = static_cast<int>(std::lround(loopBeats / track.lengthBeats));
    for (int rep = 0; rep < repeats; ++rep) {
        for (const MusicScore::Note& note : track.notes) {
            const double beat = note.beat + rep * track.lengthBeats;
            // A start that rounds up to the loop's very end wraps to frame 0.
            const size_t at = Frames(beat * secondsPerBeat) % loopFrames;
            if (!note.drum.empty()) {
                // Drums ring for their own length: neither the written note length nor the gate
                // shortens them.
                AddCircular(mono, drums.find(note.drum)->second, at, 1.0f);
                continue;
            }
            // The gate leaves a gap before the next note: one beat of 0.5 s at gate 0.9 is held
            // for 0.45 s, and the release follows after that.
            const double hold = note.beats * secondsPerBeat * track.gate;
            for (double hz : note.freqs)
                AddCircular(mono, track.instrument.Render(hz, hold, ++seed), at, 1.0f);
        }
    }
    // The instrument's echo is applied once to the finished track, where the end can feed the
    // start. Drums already got theirs voice by voice in MixVoices.
    if (track.hasInstrument) track.instrument.ApplyDelay(mono, true);
    return mono;
}

}  // namespace

namespace {

// What a sound's render needs, detached from the JSON, so the recipe need not outlive the
// preparation.
struct SoundPlan {
    std::vector<SynthVoice> voices;
    double level = 0.8;
};

std::vector<int16_t> RenderSoundPcm(const SoundPlan& plan) {
    std::vector<float> mix = MixVoices(plan.voices, 1);
    Normalise(mix, plan.level, "voices");
    // A last few milliseconds of fade guarantee the clip ends at rest, whatever its tail.
    const size_t fade = std::min<size_t>(mix.size(), 96);
    for (size_t k = 0; k < fade; ++k)
        mix[mix.size() - 1 - k] *= static_cast<float>(k) / static_cast<float>(fade);
    std::vector<int16_t> pcm(mix.size());
    std::transform(mix.begin(), mix.end(), pcm.begin(), Quantise);
    return pcm;
}

Synth::Prepared PrepareSound(const nlohmann::json& recipe) {
    const RecipeReader r(recipe, "");
    r.AllowOnly({"comment", "level", "voices"});
    auto plan = std::make_shared<SoundPlan>();
    plan->level = r.Number("level", 0.8, 0.01, 0.98);
    if (!r.Has("voices")) r.Fail("voices", "is missing");
    plan->voices = ParseVoices(r.Raw("voices"), "voices");
    const size_t frames = MixFrames(plan->voices);
    // The render shares ownership of the plan, so it can be copied, kept and run long after this
    // function has returned.
    return {1, frames, [plan] { return RenderSoundPcm(*plan); }};
}

struct MusicPlan {
    std::vector<Track> tracks;
    double level = 0.7;
    double loopBeats = 0;
    double secondsPerBeat = 0;
    // Frames per channel; the interleaved PCM holds twice as many samples.
    size_t loopFrames = 0;
};

// Tracks one after another, each mixed into the two channels as it is done, so only one track's
// buffer exists at a time beside the two channels.
std::vector<int16_t> RenderMusicPcm(const MusicPlan& plan) {
    const size_t n = plan.loopFrames;
    std::vector<float> left(n, 0.0f), right(n, 0.0f);
    for (size_t ti = 0; ti < plan.tracks.size(); ++ti) {
        const Track& track = plan.tracks[ti];
        const std::vector<float> mono = RenderTrack(track, plan.loopBeats, plan.secondsPerBeat, n,
                                                    static_cast<uint32_t>(ti) * 131u + 17u);
        // Equal-power pan.
        const double angle = (track.pan + 1.0) * std::numbers::pi / 4.0;
        const auto gl = static_cast<float>(std::cos(angle) * std::numbers::sqrt2 * track.volume);
        const auto gr = static_cast<float>(std::sin(angle) * std::numbers::sqrt2 * track.volume);
        for (size_t k = 0; k < n; ++k) {
            left[k] += mono[k] * gl;
            right[k] += mono[k] * gr;
        }
    }
    RemoveDcCircular(left);
    RemoveDcCircular(right);
    // One peak for both channels means one gain, which keeps the balance between left and right.
    // It is measured after DC removal, since that changes the levels.
    const float peak = std::max(Peak(left), Peak(right));
    if (peak < 1e-6f) RecipeReader::FailAt("tracks", "renders silence");
    const auto gain = static_cast<float>(plan.level / peak);
    std::vector<int16_t> pcm(n * 2);
    for (size_t k = 0; k < n; ++k) {
        pcm[2 * k] = Quantise(left[k] * gain);
        pcm[2 * k + 1] = Quantise(right[k] * gain);
    }
    return pcm;
}

Synth::Prepared PrepareMusic(const nlohmann::json& recipe) {
    const RecipeReader r(recipe, "");
    r.AllowOnly({"comment", "level", "tempo", "bars", "beatsPerBar", "patterns", "tracks"});
    auto plan = std::make_shared<MusicPlan>();
    plan->level = r.Number("level", 0.7, 0.01, 0.98);
    const double tempo = r.RequiredNumber("tempo", 20, 400);
    const double beatsPerBar = r.Number("beatsPerBar", 4, 1, 16);
    const double bars = r.RequiredNumber("bars", 1, 256);
    const double loopBeats = bars * beatsPerBar;
    const double secondsPerBeat = 60.0 / tempo;
    // Each field may be in range and the loop still far too long: 256 bars of 16 beats at tempo 20
    // would last 12288 s. An ordinary loop of 8 bars of 4 beats at tempo 120 lasts 16 s.
    if (loopBeats * secondsPerBeat > kMaxLoopSeconds)
        r.Fail("bars",
               fmt::format("the loop lasts {:.0f} s, longer than the {:.0f} s a music recipe may last",
                           loopBeats * secondsPerBeat, kMaxLoopSeconds));
    plan->loopBeats = loopBeats;
    plan->secondsPerBeat = secondsPerBeat;
    plan->loopFrames = Frames(loopBeats * secondsPerBeat);
    // Checks all patterns, also those that no sequence uses; ParseTrack looks at just the ones it
    // is asked for.
    if (r.Has("patterns")) {
        const RecipeReader p = r.Child("patterns");
        for (auto it = p.node().begin(); it != p.node().end(); ++it) {
            if (!it.value().is_string()) p.Fail(it.key(), "a pattern must be a text of notes");
        }
    }
    if (!r.Has("tracks")) r.Fail("tracks", "is missing");
    const auto& list = r.Raw("tracks");
    if (!list.is_array() || list.empty()) r.Fail("tracks", "must be a non-empty list of tracks");
    if (list.size() > kMaxTracks)
        r.Fail("tracks", fmt::format("holds {} tracks, more than {}", list.size(), kMaxTracks));

    for (size_t ti = 0; ti < list.size(); ++ti) {
        const RecipeReader tr(list[ti], fmt::format("tracks[{}]", ti));
        Track track = ParseTrack(tr, r, static_cast<uint32_t>(ti) * 977u + 3u);
        // A shorter track repeats, so it must fit the loop a whole number of times.
        const double repeats = loopBeats / track.lengthBeats;
        // In a loop of 32 beats a track of 8 fits (4 times) and one of 12 does not (2.67 times).
        // The tolerance absorbs error from summed note lengths. The second test catches a track so
        // long that the ratio rounds to 0 and would pass the first.
        if (std::abs(repeats - std::round(repeats)) > 1e-6 || repeats < 1 - 1e-6) {
            tr.Fail("notes",
                    fmt::format("lasts {} beats, which does not fit the loop of {} beats a whole number of "
                                "times",
                                track.lengthBeats, loopBeats));
        }
        plan->tracks.push_back(std::move(track));
    }
    const size_t frames = plan->loopFrames;
    return {2, frames, [plan] { return RenderMusicPcm(*plan); }};
}

}  // namespace

// The presence of tracks alone decides; anything else, even a recipe that is no object, goes down
// the sound path and is judged there.
Synth::Prepared Synth::Prepare(const nlohmann::json& recipe) {
    if (recipe.is_object() && recipe.contains("tracks")) return PrepareMusic(recipe);
    return PrepareSound(recipe);
}

std::shared_ptr<AudioClip> Synth::RenderSound(const nlohmann::json& recipe, std::string name) {
    Prepared p = PrepareSound(recipe);
    return std::make_shared<AudioClip>(std::move(name), 1, p.render());
}

std::shared_ptr<AudioClip> Synth::RenderMusic(const nlohmann::json& recipe, std::string name) {
    Prepared p = PrepareMusic(recipe);
    return std::make_shared<AudioClip>(std::move(name), 2, p.render());
}

Synth::Prepared Synth::PrepareFile(const std::string& path, std::string& text) {
    std::string error;
    auto bytes = SafeFile::Read(path, SafeFile::kAssetLimit, error);
    if (!bytes) {
        if (error.empty()) throw SynthError(fmt::format("{}: cannot be read", path));
        throw SynthError(fmt::format("{}: cannot be read ({})", path, error));
    }
    text = std::move(*bytes);
    // Depth is measured on the raw text, before the parser builds nested values from it.
    if (!SafeFile::JsonDepthWithin(text, SafeFile::kJsonDepthLimit))
        throw SynthError(fmt::format("{}: nested deeper than {} levels", path, SafeFile::kJsonDepthLimit));
    nlohmann::json recipe;
    try {
        recipe = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // A syntax error, or a number beyond the range of a double (out_of_range).
        throw SynthError(fmt::format("{}: not valid JSON ({})", path, e.what()));
    }
    try {
        // The wrapper takes the inner render out of p before replacing it, and holds its own copy
        // of the path because it may run long after this call.
        Prepared p = Prepare(recipe);
        // Faults found while rendering name the file too.
        p.render = [path, render = std::move(p.render)] {
            try {
                return render();
            } catch (const SynthError& e) {
                throw SynthError(fmt::format("{}: {}", path, e.what()));
            }
        };
        return p;
    } catch (const SynthError& e) {
        throw SynthError(fmt::format("{}: {}", path, e.what()));
    } catch (const nlohmann::json::exception& e) {
        throw SynthError(fmt::format("{}: {}", path, e.what()));
    }
}

std::shared_ptr<AudioClip> Synth::RenderFile(const std::string& path) {
    std::string text;
    Prepared p = PrepareFile(path, text);
    // The recipe text is not needed here and is dropped. A file jump.json yields a clip named
    // jump.
    return std::make_shared<AudioClip>(std::filesystem::path(path).stem().string(), p.channels, p.render());
}

}  // namespace engine
