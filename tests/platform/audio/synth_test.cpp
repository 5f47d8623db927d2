/*
 * Renders JSON recipes with Synth and judges the result by measuring samples: length, peak,
 * loudness, pitch and the step across the loop point. Channel0 turns a clip into floats, and
 * PeakOf and PitchBetween then measure windows of them. Two parameterized suites cover files: one
 * renders the recipes found in the asset folders, the other writes broken recipes to the temp
 * folder and checks the error text. The remaining tests build small recipes in memory, whose
 * envelope, slide and beat times can be worked out by hand, or check the WAV bytes of a clip.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/synth.h"
#include "platform/audio/synth_error.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Frames per second: t * kRate turns seconds into a frame index, and 1.0 / kRate is the length of
// one frame.
constexpr double kRate = AudioClip::kSampleRate;

// Samples of channel 0 as floats in [-1, 1].
std::vector<float> Channel0(const AudioClip& clip) {
    std::vector<float> out;
    // Samples are interleaved, so stepping by the channel count stays on channel 0: a stereo clip
    // is read at 0, 2, 4 and so on.
    for (size_t i = 0; i < clip.data().size(); i += static_cast<size_t>(clip.channels())) {
        out.push_back(static_cast<float>(clip.data()[i]) / 32767.0f);
    }
    return out;
}

// from and to are frame indexes and the range is half open. The end is cut to the clip's size, so
// a window wholly past the end gives 0.
float PeakOf(const std::vector<float>& s, size_t from, size_t to) {
    float peak = 0;
    for (size_t i = from; i < std::min(to, s.size()); ++i)
        peak = std::max(peak, std::abs(s[i]));
    return peak;
}

// Upward zero crossings per second over [from, to) seconds: the pitch of a clean tone.
double PitchBetween(const std::vector<float>& s, double from, double to) {
    int crossings = 0;
    const auto a = static_cast<size_t>(from * kRate), b = static_cast<size_t>(to * kRate);
    // Starts one past the window's first sample because each sample is compared with the one
    // before it. A step from negative to zero or above happens once per cycle, for a sine as for a
    // square wave.
    for (size_t i = a + 1; i < b && i < s.size(); ++i)
        crossings += s[i - 1] < 0 && s[i] >= 0;
    // The window sets the resolution: over 0.05 s one crossing counts for 20 Hz, over 0.3 s for
    // about 3.3 Hz. Tolerances in the callers must allow for that.
    return crossings / (to - from);
}

std::vector<std::string> RecipeFiles() {
    std::vector<std::string> files;
    for (const char* folder : {"sounds", "music"}) {
        // This form of directory_iterator throws if the folder does not exist, so both folders
        // must be there when gtest asks for the parameters.
        for (const auto& e : fs::directory_iterator(fs::path(BLOCKBLADE_ASSET_DIR) / folder)) {
            if (e.path().extension() == ".json") files.push_back(e.path().string());
        }
    }
    // Directory order is unspecified; sorting keeps the order of the tests the same from run to
    // run.
    std::sort(files.begin(), files.end());
    return files;
}

class EveryRecipe : public testing::TestWithParam<std::string> {};

TEST_P(EveryRecipe, RendersAudibleUnclippedAudioOfTheRightLength) {
    const auto clip = Synth::RenderFile(GetParam());
    const std::vector<int16_t>& pcm = clip->data();
    ASSERT_FALSE(pcm.empty());
    // One squared sample can reach about 1.07e9, so a 32-bit sum would overflow after two loud
    // samples.
    int64_t sumSquares = 0;
    int peak = 0, railHits = 0;
    for (int16_t s : pcm) {
        // Widened to int because the magnitude of -32768 does not fit in int16_t.
        peak = std::max(peak, std::abs(static_cast<int>(s)));
        // Counts both rails: 32767 and anything at or below -32767.
        railHits += std::abs(static_cast<int>(s)) >= 32767;
        sumSquares += static_cast<int64_t>(s) * s;
    }
    // Root mean square as a fraction of full scale. It catches a clip that has one loud click, and
    // so passes the peak check, but is otherwise nearly silent.
    const double rms = std::sqrt(static_cast<double>(sumSquares) / static_cast<double>(pcm.size())) / 32767.0;
    EXPECT_EQ(railHits, 0) << "clips";
    EXPECT_GT(peak, 0.1 * 32767) << "too quiet";
    EXPECT_LT(peak, 0.99 * 32767);
    EXPECT_GT(rms, 0.01) << "near silence";

    const json recipe = json::parse(std::ifstream(GetParam()));
    // The recipe's own shape picks the rules: one with "tracks" is held to those of a music loop,
    // any other to those of a sound effect.
    if (recipe.contains("tracks")) {
        // A music loop is exactly its bars long, lasts 10 to 60 s, and its end runs into its start.
        const double beats = recipe["bars"].get<double>() * recipe.value("beatsPerBar", 4.0);
        // For example, 8 bars of 4 beats at tempo 120 are 32 beats of 0.5 s, so 16 s. One frame of
        // rounding is allowed.
        EXPECT_NEAR(clip->length(), beats * 60.0 / recipe["tempo"].get<double>(), 1.0 / kRate);
        EXPECT_EQ(clip->channels(), 2);
        EXPECT_GE(clip->length(), 10.0f);
        EXPECT_LE(clip->length(), 60.0f);
        int maxStep = 0;
        // With two interleaved channels, i - 2 is the previous sample of the same channel; i - 1
        // would compare left with right.
        for (size_t i = 2; i < pcm.size(); ++i)
            maxStep = std::max(maxStep, std::abs(pcm[i] - pcm[i - 2]));
        // The step heard when the loop restarts, from the last left sample at size - 2 to the
        // first left sample.
        const int seam = std::abs(pcm[0] - pcm[pcm.size() - 2]);
        EXPECT_LE(seam, maxStep) << "the loop point jumps more than any step inside the loop";
    } else {
        // A sound effect is short, starts and ends at rest.
        EXPECT_EQ(clip->channels(), 1);
        EXPECT_GE(clip->length(), 0.01f);
        EXPECT_LE(clip->length(), 4.0f);
        // The start may be at up to about 6% of full scale, which leaves room for a sharp attack;
        // the end must be below about 0.6%, as a cut-off there would click.
        EXPECT_LT(std::abs(pcm.front()), 2000);
        EXPECT_LT(std::abs(pcm.back()), 200);
    }
}

INSTANTIATE_TEST_SUITE_P(Assets, EveryRecipe, testing::ValuesIn(RecipeFiles()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             // The file stem becomes the test name. gtest wants names that are
                             // unique within the suite and made of letters, digits and
                             // underscores, so a sound and a music recipe cannot share a stem.
                             return fs::path(info.param).stem().string();
                         });

TEST(Synth, EnvelopeShapesTheLevelAndSetsTheLength) {
    // attack 0.1, decay 0.1 to half, hold until 0.4, release 0.2: 0.6 s in all.
    const json recipe = {
        {"level", 0.8},
        {"voices",
         {{{"wave", "sine"},
           {"freq", 440},
           {"duration", 0.4},
           {"env", {{"attack", 0.1}, {"decay", 0.1}, {"sustain", 0.5}, {"release", 0.2}}}}}}};
    const auto clip = Synth::RenderSound(recipe);
    EXPECT_NEAR(clip->length(), 0.6, 0.01);
    const std::vector<float> s = Channel0(*clip);
    auto at = [](double t) { return static_cast<size_t>(t * kRate); };
    // A tenth of the way through the 0.1 s attack the level is a tenth of 0.8, which is 0.08.
    EXPECT_NEAR(PeakOf(s, at(0.0), at(0.01)), 0.08, 0.02);  // rising
    // The window straddles the end of the attack at 0.1 s. Its 20 ms hold almost nine cycles of
    // 440 Hz, so a crest falls close to the top.
    EXPECT_NEAR(PeakOf(s, at(0.09), at(0.11)), 0.8, 0.02);  // top of the attack is the level
    EXPECT_NEAR(PeakOf(s, at(0.25), at(0.35)), 0.4, 0.02);  // sustain at half
    EXPECT_LT(PeakOf(s, at(0.57), at(0.6)), 0.02);          // released
}

TEST(Synth, PitchFollowsTheSlideAndTheNoteName) {
    const json slide = {{"voices",
                         {{{"wave", "sine"},
                           {"freq", "A4"},
                           {"freqEnd", "A5"},
                           {"slide", "linear"},
                           {"slideTime", 0.5},
                           {"duration", 1.0}}}}};
    const std::vector<float> s = Channel0(*Synth::RenderSound(slide));
    // The slide climbs 440 Hz in 0.5 s, so it is at 484 Hz after 0.05 s and averages 462 Hz over
    // the window. The wide tolerance covers the 20 Hz that a single crossing is worth here.
    EXPECT_NEAR(PitchBetween(s, 0.0, 0.05), 440 + 22, 30);  // a tenth of the way up at the start
    EXPECT_NEAR(PitchBetween(s, 0.6, 0.9), 880, 10);        // held at the end note after the slide
}

TEST(Synth, MusicPlacesNotesOnTheBeatAndDrumsFromTheKit) {
    // 120 bpm: one beat is 0.5 s. A quarter note, a quarter rest, then a kit hit on beat 3.
    const json music = {
        {"tempo", 120},
        {"bars", 1},
        {"tracks",
         {{{"instrument", {{"wave", "square"}, {"env", {{"release", 0.01}}}}}, {"notes", "A4 4, R 4, R 2"}},
          {{"kit", {{"K", {{"wave", "noise"}, {"duration", 0.05}}}}}, {"notes", "R 2, K 4, R 4"}}}}};
    const auto clip = Synth::RenderMusic(music);
    // One bar of the default 4 beats at 0.5 s each; the length comes from the bars, not from where
    // the last sound ends.
    EXPECT_NEAR(clip->length(), 2.0, 1e-4);
    const std::vector<float> s = Channel0(*clip);
    auto at = [](double t) { return static_cast<size_t>(t * kRate); };
    EXPECT_GT(PeakOf(s, at(0.1), at(0.4)), 0.1);    // the note
    // The note ends at 0.5 s and has a release of 0.01 s, so the window opens at 0.6 s, well after
    // its tail.
    EXPECT_LT(PeakOf(s, at(0.6), at(0.95)), 0.01);  // the rest
    // "R 2" is a half rest of 2 beats, which puts the hit at 1.0 s; the drum sounds for 0.05 s.
    EXPECT_GT(PeakOf(s, at(1.0), at(1.05)), 0.1);   // the drum
    EXPECT_LT(PeakOf(s, at(1.2), at(2.0)), 0.01);
    EXPECT_NEAR(PitchBetween(s, 0.05, 0.4), 440, 10);
}

// One broken recipe. The name serves both as the test name and in the temp file's name, so it must
// be unique and valid in both places.
struct BadRecipe {
    const char* name;
    const char* text;
    const char* expected;  // part of the error message
};

class MalformedRecipe : public testing::TestWithParam<BadRecipe> {};

TEST_P(MalformedRecipe, IsReportedWithTheFileAndTheFault) {
    const fs::path file =
        fs::temp_directory_path() / (std::string("blockblade_") + GetParam().name + ".json");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before RenderFile opens it.
    std::ofstream(file) << GetParam().text;
    try {
        Synth::RenderFile(file.string());
        ADD_FAILURE() << "no error";
    } catch (const SynthError& e) {
        const std::string message = e.what();
        // rfind with position 0 can match only at the very start, so this is a prefix test: the
        // message must begin with the path.
        EXPECT_EQ(message.rfind(file.string() + ": ", 0), 0u) << message;
        EXPECT_NE(message.find(GetParam().expected), std::string::npos) << message;
    }
    fs::remove(file);
}

// The expected texts fix how a fault is located: JSON arrays count from 0, as in tracks[0], while
// entries of a note string count from 1, so "X9 4" after "C4 4" is entry 2. In track_too_long a
// whole note and a quarter make 4 + 1 = 5 beats against the 4 of one bar.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedRecipe,
    testing::Values(
        BadRecipe{"not_json", "{\"voices\": [", "not valid JSON"},
        BadRecipe{"no_voices", "{\"level\": 0.5}", "voices: is missing"},
        BadRecipe{"bad_wave", R"({"voices": [{"wave": "sqare", "freq": 440, "duration": 0.1}]})",
                  "voices[0].wave: \"sqare\" is not a wave"},
        BadRecipe{"misspelt_field", R"({"voices": [{"freq": 440, "duration": 0.1, "env": {"atack": 0.1}}]})",
                  "voices[0].env.atack: unknown field"},
        BadRecipe{"out_of_range", R"({"voices": [{"freq": 440, "duration": 0.1, "volume": 9}]})",
                  "voices[0].volume: 9 is out of range"},
        BadRecipe{"bad_note_name", R"({"voices": [{"freq": "H4", "duration": 0.1}]})",
                  "voices[0].freq: \"H4\" is not a note name"},
        BadRecipe{"silent", R"({"voices": [{"freq": 440, "duration": 0.1, "volume": 0}]})",
                  "renders silence"},
        BadRecipe{"bad_note",
                  R"({"tempo": 120, "bars": 1, "tracks": [{"instrument": {}, "notes": "C4 4, X9 4"}]})",
                  "tracks[0].notes: entry 2 \"X9 4\""},
        BadRecipe{"bad_length",
                  R"({"tempo": 120, "bars": 1, "tracks": [{"instrument": {}, "notes": "C4 3"}]})",
                  "\"3\" is not a length"},
        BadRecipe{"track_too_long",
                  R"({"tempo": 120, "bars": 1, "tracks": [{"instrument": {}, "notes": "C4 1, C4 4"}]})",
                  "lasts 5 beats, which does not fit the loop of 4 beats"},
        BadRecipe{"missing_pattern",
                  R"({"tempo": 120, "bars": 1, "patterns": {"a": "C4 1"},
                      "tracks": [{"instrument": {}, "sequence": ["b"]}]})",
                  "tracks[0].sequence[0]: no pattern \"b\""},
        BadRecipe{"pitch_in_instrument",
                  R"({"tempo": 120, "bars": 1, "tracks": [{"instrument": {"freq": 440}, "notes": "C4 1"}]})",
                  "tracks[0].instrument.freq: unknown field"}),
    [](const testing::TestParamInfo<BadRecipe>& info) { return std::string(info.param.name); });

TEST(Synth, MissingFileIsNamed) {
    try {
        Synth::RenderFile("/nonexistent/boom.json");
        ADD_FAILURE() << "no error";
    } catch (const SynthError& e) {
        EXPECT_STREQ(e.what(), "/nonexistent/boom.json: cannot be read");
    }
}

TEST(AudioClip, EncodesAWavHeaderAndItsSamples) {
    const AudioClip clip("x", 2, {1, -2, 3, -4});
    const std::vector<uint8_t> wav = clip.EncodeWav();
    // A 44-byte header, then four 16-bit samples of 2 bytes each.
    ASSERT_EQ(wav.size(), 44u + 8u);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 12), "WAVE");
    EXPECT_EQ(wav[22], 2);     // channels
    EXPECT_EQ(wav[44], 1);     // first sample, little-endian
    // -2 is 0xFFFE in 16 bits, and the low byte is stored first.
    EXPECT_EQ(wav[46], 0xFE);  // -2
    // Counts frames, not single values: four values over two channels make 2.
    EXPECT_EQ(clip.samples(), 2u);
    // 2 / 44100 s is 45.35 microseconds.
    EXPECT_EQ(clip.lengthMicros(), 46);  // 2 frames at 44100 Hz, rounded up
}

}  // namespace
}  // namespace engine::test
