#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

namespace engine {

class AudioClip;
class ClipCache;

// Every synthesised clip of the game by name (the recipe file's stem): the sounds of
// <assets>/sounds and the music of <assets>/music. Loading only reads and checks the recipes;
// a clip's samples are rendered the first time it is heard (or by Prefetch), and, with a cache
// folder, kept on disk so that the next run reads them instead of rendering again.
class SoundLibrary {
  public:
    SoundLibrary();
    ~SoundLibrary();
    SoundLibrary(const SoundLibrary&) = delete;
    SoundLibrary& operator=(const SoundLibrary&) = delete;

    // The library the game uses.
    static SoundLibrary& Main();

    // Rendered clips are kept in `folder` (empty: nowhere, the default). Applies to clips loaded
    // after the call.
    void SetCacheFolder(const std::string& folder);
    // Checks every *.json of <root>/sounds and <root>/music, replacing what was loaded. A bad
    // recipe is logged with its file and skipped; the others still load. A recipe whose fault
    // shows only when rendered (it renders silence) is logged then and plays as silence.
    // Returns the number of clips loaded.
    int LoadAll(const std::string& root);
    // Checks one recipe file and adds it under its stem; false (and logged) when it is bad.
    bool LoadFile(const std::string& path);
    // Renders every clip not yet rendered on at most `threads` (1 or 2) worker threads, music
    // first, and returns at once: into the cache folder when there is one (a clip is then read
    // from its file when first heard), else into memory. Hearing a clip before its turn renders
    // it on the spot.
    void Prefetch(int threads = 2);
    // Waits for the prefetch workers to finish (or to stop, when `cancel`).
    void StopPrefetch(bool cancel = true);
    // The clip of that name; null (and logged) when there is none.
    std::shared_ptr<AudioClip> Get(std::string_view name) const;
    // The clip of that name, or null without a word (for optional sounds).
    std::shared_ptr<AudioClip> Find(std::string_view name) const;
    bool Contains(std::string_view name) const;
    // Names loaded, sorted.
    std::vector<std::string> Names() const;
    void Clear();

  private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    struct Prefetcher;

    std::unordered_map<std::string, std::shared_ptr<AudioClip>, Hash, std::equal_to<>> clips_;
    std::shared_ptr<const ClipCache> cache_;  // may be null
    std::unique_ptr<Prefetcher> prefetch_;
};

}  // namespace engine
