#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Rendered clips kept on disk between runs: one file per recipe in a folder, named after a hash
// of the recipe's text, so an edited recipe simply misses. A file is trusted only when it is
// whole (its header, length and checksum agree with what the recipe promises); anything else is
// ignored and rebuilt. Files are written atomically (a temporary file renamed over the old one).
// Safe to use from several threads at once.
class ClipCache {
  public:
    // Bump when the synthesiser's output changes for the same recipe, so old files miss.
    static constexpr uint32_t kSynthVersion = 1;

    // `folder` is created at the first store.
    explicit ClipCache(std::string folder);

    // The cache key of a recipe file's text (with the synthesiser's version).
    static uint64_t Key(std::string_view recipeText);
    // The file that holds the clip of `key`.
    std::string PathOf(uint64_t key) const;
    // The cached PCM of `key` when its file exists and is whole with this shape; else nullopt.
    std::optional<std::vector<int16_t>> Load(uint64_t key, int channels, size_t frames) const;
    // Writes the clip's file; false when it could not be written (nothing is left behind).
    bool Store(uint64_t key, int channels, const std::vector<int16_t>& pcm) const;
    // True when the file of `key` exists and is whole with this shape; read in small blocks, so
    // checking a long clip's file costs no memory.
    bool Holds(uint64_t key, int channels, size_t frames) const;

    // The file's bytes: a RIFF/WAVE file of the 16-bit PCM (which any WAVE reader can play or
    // stream), ending in a chunk of its own with the key and a checksum of all before it.
    static std::string Encode(uint64_t key, int channels, const std::vector<int16_t>& pcm);
    // The PCM of a file's bytes, or nullopt when they are not a whole file of that key and shape.
    static std::optional<std::vector<int16_t>> Decode(std::string_view bytes, uint64_t key, int channels,
                                                      size_t frames);

  private:
    std::string folder_;
};

}  // namespace engine
