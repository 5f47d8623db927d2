#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class AudioClip;

// Every synthesised clip of the game by name (the recipe file's stem): the sounds of
// <assets>/sounds and the music of <assets>/music, rendered at start (nothing is cached on disk).
class SoundLibrary {
  public:
    // The library the game uses.
    static SoundLibrary& Main();

    // Renders every *.json of <root>/sounds and <root>/music (in parallel), replacing what was
    // loaded. A bad recipe is logged with its file and skipped; the others still load.
    // Returns the number of clips loaded.
    int LoadAll(const std::string& root);
    // Renders one recipe file and adds it under its stem; false (and logged) when it is bad.
    bool LoadFile(const std::string& path);
    // The clip of that name; null (and logged) when there is none.
    std::shared_ptr<AudioClip> Get(std::string_view name) const;
    bool Contains(std::string_view name) const;
    // Names loaded, sorted.
    std::vector<std::string> Names() const;
    void Clear() { clips_.clear(); }

  private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::shared_ptr<AudioClip>, Hash, std::equal_to<>> clips_;
};

}  // namespace engine
