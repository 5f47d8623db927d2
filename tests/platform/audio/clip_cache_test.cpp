/*
 * Checks how a recipe becomes samples, either rendered when first heard or read back from a cache
 * file. The recipe's bytes give a key, the key gives the file's path, and the file holds a WAVE
 * image of the samples followed by a trailer. Prefetch fills the folder ahead of time, and a file
 * that fails the checks is rendered again and replaced. Decode and Holds must accept and reject
 * the same files. Every test works in a temporary folder that the fixture builds and removes.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/clip_cache.h"
#include "platform/audio/sound_library.h"
#include "platform/audio/synth.h"
#include "platform/core/log.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so a missing file shows up as a failed
// comparison.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The temporary stream closes at the end of the statement, so the bytes are on file before the
// caller goes on. It does not create folders: the parent must exist.
void WriteAll(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class ClipCacheTest : public testing::Test {
  protected:
    ClipCacheTest() {
        fs::remove_all(root);
        fs::create_directories(root / "sounds");
        fs::create_directories(root / "music");
        std::ofstream(root / "sounds" / "beep.json")
            << R"({"voices": [{"wave": "noise", "freq": 3000, "duration": 0.05}]})";
        std::ofstream(root / "music" / "tune.json")
            << R"({"tempo": 240, "bars": 1, "tracks": [{"instrument": {}, "notes": "C4 4, E4, G4, C5"}]})";
    }
    ~ClipCacheTest() override { fs::remove_all(root); }

    // The file the cache keeps for a recipe of root.
    fs::path CacheFileOf(const char* recipe) const {
        // The key comes from the recipe's contents, not its name, so an edited recipe gets another
        // key and its old samples are not taken for it.
        return ClipCache(cache.string()).PathOf(ClipCache::Key(ReadAll(root / recipe)));
    }

    // Must stay declared before cache, which is built from it. The process id keeps test processes
    // that run side by side out of each other's folders.
    const fs::path root = fs::temp_directory_path() / ("blockblade_clip_cache_" + std::to_string(::getpid()));
    const fs::path cache = root / "cache";
};

TEST_F(ClipCacheTest, LoadingRendersNothingAndTheDeferredClipsSoundAsTheEagerRender) {
    SoundLibrary library;
    ASSERT_EQ(library.LoadAll(root.string()), 2);
    for (const char* name : {"beep", "tune"}) {
        const auto clip = library.Get(name);
        EXPECT_FALSE(clip->IsRendered()) << name;
        // The length is known before the samples, and they are the very samples of a render.
        const size_t frames = clip->samples();
        const auto eager = Synth::RenderFile(
            (root / (name == std::string("beep") ? "sounds" : "music") / (std::string(name) + ".json"))
                .string());
        EXPECT_EQ(frames, eager->samples()) << name;
        // Asking for data() is what brings the samples into memory, so the unrendered check has to
        // come earlier. As beep is made of noise, equality also demands that noise comes out the
        // same in each render.
        EXPECT_EQ(clip->data(), eager->data()) << name;
        EXPECT_TRUE(clip->IsRendered());
        EXPECT_EQ(clip->samples(), frames);
    }
    EXPECT_FALSE(fs::exists(cache)) << "no cache folder was given";
}

TEST_F(ClipCacheTest, PrefetchFillsTheCacheMusicStreamsFromItAndTheNextRunReadsIt) {
    const std::vector<int16_t> eager = Synth::RenderFile((root / "music" / "tune.json").string())->data();
    {
        SoundLibrary library;
        library.SetCacheFolder(cache.string());
        library.LoadAll(root.string());
        library.Prefetch(2);
        // The checks below need both files complete at this point, so this call has to let the
        // pending work finish instead of dropping it.
        library.StopPrefetch(false);
        // Nothing is held in memory yet: each clip has its file, a WAVE file of its samples.
        EXPECT_FALSE(library.Get("beep")->IsRendered());
        EXPECT_EQ(library.Get("beep")->StreamFile(), CacheFileOf("sounds/beep.json").string());
        const auto tune = library.Get("tune");
        EXPECT_FALSE(tune->IsRendered());
        ASSERT_EQ(tune->StreamFile(), CacheFileOf("music/tune.json").string());
        const std::string wav = ReadAll(tune->StreamFile());
        const AudioClip same("tune", 2, eager);
        const std::vector<uint8_t> plain = same.EncodeWav();
        // The cache file is longer by its trailer, 24 bytes after the last sample, which a plain
        // WAVE file lacks.
        ASSERT_GT(wav.size(), plain.size());
        EXPECT_EQ(wav.substr(0, 4), "RIFF");
        EXPECT_EQ(wav.substr(8, 4), "WAVE");
        // The samples sit where a plain WAVE file of the clip has them.
        EXPECT_EQ(wav.substr(44, plain.size() - 44), std::string(plain.begin() + 44, plain.end()));
    }
    ASSERT_TRUE(fs::is_regular_file(CacheFileOf("sounds/beep.json")));
    for (const auto& entry : fs::directory_iterator(cache))
        EXPECT_EQ(entry.path().extension(), ".wav") << "a temporary file was left: " << entry.path();

    // The cached samples are what plays: a file holding other (whole, valid) samples proves it.
    const uint64_t key = ClipCache::Key(ReadAll(root / "music" / "tune.json"));
    // Encoded below with the recipe's own key, channel count and length, so the file is accepted.
    // A library that rendered again would return eager and fail the comparison.
    std::vector<int16_t> marked = eager;
    marked[0] = 1234;
    WriteAll(CacheFileOf("music/tune.json"), ClipCache::Encode(key, 2, marked));
    SoundLibrary library;
    library.SetCacheFolder(cache.string());
    library.LoadAll(root.string());
    EXPECT_EQ(library.Get("tune")->data(), marked);
}

TEST_F(ClipCacheTest, ADamagedOrForeignCacheFileIsIgnoredAndRebuilt) {
    const auto recipe = root / "sounds" / "beep.json";
    const uint64_t key = ClipCache::Key(ReadAll(recipe));
    const auto clip = Synth::RenderFile(recipe.string());
    const std::string good = ClipCache::Encode(key, 1, clip->data());
    std::string flipped = good;
    // The middle of the file lies among the samples, so header and trailer stay intact and only
    // the checksum can tell.
    flipped[good.size() / 2] ^= 0x01;
    std::string otherKey = good;
    // The trailer's last 8 bytes are the checksum and the 8 before them the key, so this changes
    // the key's first byte.
    otherKey[good.size() - 16] ^= 0x01;
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"cut short", good.substr(0, good.size() - 3)},
        {"header only", good.substr(0, 44)},
        {"a flipped sample bit", flipped},
        {"another recipe's key", otherKey},
        {"longer", good + "xx"},
        {"of another shape", ClipCache::Encode(key, 2, clip->data())},
        {"not a cache file", "RIFF\0\0\0\0WAVEfmt "},
    };
    for (const auto& c : cases) {
        fs::create_directories(cache);
        WriteAll(CacheFileOf("sounds/beep.json"), c.bytes);
        EXPECT_FALSE(ClipCache::Decode(c.bytes, key, 1, clip->samples())) << c.what;
        EXPECT_FALSE(ClipCache(cache.string()).Holds(key, 1, clip->samples())) << c.what;
        // A new library for each case, so no clip from the case before can answer in place of the
        // file.
        SoundLibrary library;
        library.SetCacheFolder(cache.string());
        library.LoadAll(root.string());
        EXPECT_EQ(library.Get("beep")->data(), clip->data()) << c.what;
        // Has to follow data(), which triggers the rebuild, as no prefetch runs here. The new file
        // must match Encode byte for byte.
        EXPECT_EQ(ReadAll(CacheFileOf("sounds/beep.json")), good) << c.what << ": not rebuilt";
    }
    // Guards against a Decode that rejects everything, which would pass the whole loop. Holds then
    // reads the file that the last case rebuilt.
    EXPECT_EQ(ClipCache::Decode(good, key, 1, clip->samples()), clip->data());
    EXPECT_TRUE(ClipCache(cache.string()).Holds(key, 1, clip->samples()));
}

// Holds checks a file in blocks without reading it whole: whatever the length, where the blocks
// end (the checksum or the trailer split between two), it agrees with Decode.
TEST_F(ClipCacheTest, TheBlockwiseCheckAgreesWithDecodeAtEveryLength) {
    const ClipCache files(cache.string());
    fs::create_directories(cache);
    // File sizes 68 + 2 * values: 65540 splits the checksum, 65548 the trailer, 65536 is one block.
    for (const size_t values : {size_t{1}, size_t{32734}, size_t{32736}, size_t{32740}, size_t{100000}}) {
        std::vector<int16_t> pcm(values);
        // The product is cut to 16 bits, so i = 5 gives 39595, stored as -25941. Neighbouring
        // samples differ widely, and a block skipped or read twice would change the checksum.
        for (size_t i = 0; i < values; ++i)
            pcm[i] = static_cast<int16_t>(i * 7919);
        const std::string good = ClipCache::Encode(42, 1, pcm);
        WriteAll(files.PathOf(42), good);
        EXPECT_TRUE(files.Holds(42, 1, values)) << values;
        // Nothing was written for key 43, and the answer must be a plain false.
        EXPECT_FALSE(files.Holds(43, 1, values)) << values;
        // Covers the header, the samples, the trailer and the checksum's last byte. With one value
        // the file has only 70 bytes, so byte 50 is already in the trailer.
        for (const size_t at : {size_t{0}, size_t{50}, good.size() / 2, good.size() - 20, good.size() - 1}) {
            std::string bad = good;
            bad[at] ^= 0x10;
            WriteAll(files.PathOf(42), bad);
            EXPECT_FALSE(files.Holds(42, 1, values)) << values << " byte " << at;
            EXPECT_FALSE(ClipCache::Decode(bad, 42, 1, values)) << values << " byte " << at;
        }
    }
}

TEST_F(ClipCacheTest, ARecipeThatRendersSilenceIsLoggedWhenHeardAndPlaysSilence) {
    std::ofstream(root / "sounds" / "mute.json")
        << R"({"voices": [{"freq": 440, "duration": 0.1, "volume": 0}]})";
    SoundLibrary library;
    library.SetCacheFolder(cache.string());
    ASSERT_EQ(library.LoadAll(root.string()), 3);
    // Starts after LoadAll, which accepts the recipe because silence is found only by rendering.
    // The message must therefore come from hearing the clip.
    LogCapture log;
    const auto clip = library.Get("mute");
    ASSERT_GT(clip->samples(), 0u);
    // The clip keeps its announced length and is filled with zeros, so a player still gets as many
    // samples as samples() promised.
    EXPECT_EQ(clip->data(), std::vector<int16_t>(clip->samples(), 0));
    EXPECT_TRUE(
        log.Contains("[Audio] Bad sound recipe\n <path>: " + (root / "sounds" / "mute.json").string() +
                     "\n <error>: voices: renders silence"));
    EXPECT_FALSE(fs::exists(CacheFileOf("sounds/mute.json"))) << "a failed render is not cached";
}

}  // namespace
}  // namespace engine::test
