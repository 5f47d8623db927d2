#include "platform/audio/sound_library.h"

#include <algorithm>
#include <atomic>
#include <filesystem>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/audio/audio_clip.h"
#include "platform/audio/clip_cache.h"
#include "platform/audio/synth.h"
#include "platform/audio/synth_error.h"
#include "platform/core/log.h"

namespace engine {

namespace {

void LogBad(const std::string& path, std::string why) {
    // The error text starts with the path; keep only what follows it.
    if (why.rfind(path + ": ", 0) == 0) why.erase(0, path.size() + 2);
    Log::Error("[Audio] Bad sound recipe\n <path>: " + path + "\n <error>: " + why);
}

// A clip of the recipe at `path` that renders on first use, through the cache when there is one;
// null (and logged) when the recipe is bad.
std::shared_ptr<AudioClip> Prepare(const std::string& path, const std::shared_ptr<const ClipCache>& cache) {
    std::string text;
    Synth::Prepared p;
    try {
        p = Synth::PrepareFile(path, text);
    } catch (const std::exception& e) {
        LogBad(path, e.what());
        return nullptr;
    }
    const uint64_t key = ClipCache::Key(text);
    const int channels = p.channels;
    const size_t frames = p.frames;
    // Renders, logging what goes wrong with the recipe's path.
    auto synthesise = [path, render = std::move(p.render)] {
        try {
            return render();
        } catch (const std::bad_alloc&) {
            // One recipe too large for this machine costs that sound only.
            LogBad(path, "not enough memory to render it");
            throw;
        } catch (const std::exception& e) {
            LogBad(path, e.what());
            throw;
        }
    };
    auto clip = std::make_shared<AudioClip>(std::filesystem::path(path).stem().string(), channels, frames,
                                            [key, channels, frames, cache, synthesise] {
                                                if (cache) {
                                                    if (auto pcm = cache->Load(key, channels, frames))
                                                        return std::move(*pcm);
                                                }
                                                std::vector<int16_t> pcm = synthesise();
                                                if (cache) cache->Store(key, channels, pcm);
                                                return pcm;
                                            });
    // With a cache every clip has its file there: Prefetch only makes the files (nothing is held
    // in memory before it is heard), and a long clip (music) is played from its file as it plays.
    if (cache) {
        clip->SetStreamer([key, channels, frames, cache, synthesise]() -> std::string {
            if (!cache->Holds(key, channels, frames) && !cache->Store(key, channels, synthesise())) return {};
            return cache->PathOf(key);
        });
    }
    return clip;
}

}  // namespace

// Worker threads that render a fixed list of clips, each taking the next one not yet taken.
struct SoundLibrary::Prefetcher {
    std::vector<std::shared_ptr<AudioClip>> queue;
    std::atomic<size_t> next{0};
    std::atomic<bool> cancelled{false};
    std::vector<std::thread> workers;

    std::atomic<int> running{0};

    void Work() {
        while (!cancelled) {
            const size_t i = next++;
            if (i >= queue.size()) break;
            const AudioClip& clip = *queue[i];
            // A streamed clip only needs its file; the others are held in memory.
            if (!clip.Streams() || clip.StreamFile().empty()) clip.data();
        }
#ifdef __GLIBC__
        // Rendering music needs tens of MB for a moment, in this thread's arena; the last worker
        // gives what is free back to the system, so the run's memory shows what it holds.
        if (--running == 0) malloc_trim(0);
#endif
    }
    void Join(bool cancel) {
        if (cancel) cancelled = true;
        for (std::thread& t : workers)
            t.join();
        workers.clear();
    }
};

SoundLibrary::SoundLibrary() = default;

SoundLibrary::~SoundLibrary() {
    StopPrefetch(true);
}

SoundLibrary& SoundLibrary::Main() {
    static SoundLibrary library;
    return library;
}

void SoundLibrary::SetCacheFolder(const std::string& folder) {
    cache_ = folder.empty() ? nullptr : std::make_shared<const ClipCache>(folder);
}

int SoundLibrary::LoadAll(const std::string& root) {
    Clear();
    std::vector<std::string> paths;
    for (const char* folder : {"sounds", "music"}) {
        const std::filesystem::path dir = std::filesystem::path(root) / folder;
        std::error_code ec;
        if (!std::filesystem::is_directory(dir, ec)) {
            Log::Warning("[Audio] No recipe folder\n <path>: " + dir.string());
            continue;
        }
        for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
            if (entry.is_regular_file() && entry.path().extension() == ".json")
                paths.push_back(entry.path().string());
        }
    }
    std::sort(paths.begin(), paths.end());
    int loaded = 0;
    for (const std::string& p : paths)
        loaded += LoadFile(p) ? 1 : 0;
    return loaded;
}

bool SoundLibrary::LoadFile(const std::string& path) {
    std::shared_ptr<AudioClip> clip = Prepare(path, cache_);
    if (!clip) return false;
    clips_[clip->name()] = std::move(clip);
    return true;
}

void SoundLibrary::Prefetch(int threads) {
    StopPrefetch(true);
    prefetch_ = std::make_unique<Prefetcher>();
    for (const auto& [name, clip] : clips_) {
        if (!clip->IsRendered()) prefetch_->queue.push_back(clip);
    }
    // Music first (the longest renders, and the first thing a screen plays), then by name.
    std::sort(prefetch_->queue.begin(), prefetch_->queue.end(), [](const auto& a, const auto& b) {
        if (a->channels() != b->channels()) return a->channels() > b->channels();
        return a->name() < b->name();
    });
    const int count = std::clamp(threads, 1, 2);
    if (prefetch_->queue.empty()) return;
    prefetch_->running = count;
    for (int i = 0; i < count; ++i)
        prefetch_->workers.emplace_back([p = prefetch_.get()] { p->Work(); });
}

void SoundLibrary::StopPrefetch(bool cancel) {
    if (prefetch_) prefetch_->Join(cancel);
    prefetch_.reset();
}

std::shared_ptr<AudioClip> SoundLibrary::Get(std::string_view name) const {
    auto it = clips_.find(name);
    if (it != clips_.end()) return it->second;
    Log::Warning("[Audio] No sound named " + std::string(name));
    return nullptr;
}

std::shared_ptr<AudioClip> SoundLibrary::Find(std::string_view name) const {
    auto it = clips_.find(name);
    return it != clips_.end() ? it->second : nullptr;
}

bool SoundLibrary::Contains(std::string_view name) const {
    return clips_.find(name) != clips_.end();
}

std::vector<std::string> SoundLibrary::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, clip] : clips_)
        names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

void SoundLibrary::Clear() {
    StopPrefetch(true);
    clips_.clear();
}

}  // namespace engine
