#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Reads files the player (or anyone) may have replaced by something hostile: only regular files
// are read (a FIFO, a device or a folder is refused without blocking), and only up to a size.
class SafeFile {
  public:
    // Saves and preferences are a few KB; this leaves ample room and refuses a runaway file.
    static constexpr size_t kRecordLimit = size_t{4} << 20;
    // Authored assets (maps, skeletons, recipes, sprites, catalogues).
    static constexpr size_t kAssetLimit = size_t{16} << 20;

    // The whole file. Nullopt with `error` empty when nothing exists at `path`; nullopt with
    // `error` saying why when it is not a regular file, is larger than `maxBytes` or cannot be read.
    static std::optional<std::string> Read(const std::string& path, size_t maxBytes, std::string& error);

    // True when the JSON text nests arrays and objects no deeper than `maxDepth` (a top-level
    // object is depth 1). Text that is not JSON passes: the parser reports it. Deep trees are
    // refused before parsing because copying one recurses once per level.
    static bool JsonDepthWithin(std::string_view text, int maxDepth);
    // The depth every reader of the game's JSON files accepts; its own files nest 6 at most.
    static constexpr int kJsonDepthLimit = 64;
};

}  // namespace engine
