#include "platform/audio/sound_library.h"

#include <algorithm>
#include <filesystem>
#include <future>

#include "platform/audio/audio_clip.h"
#include "platform/audio/synth.h"
#include "platform/audio/synth_error.h"
#include "platform/core/log.h"

namespace engine {

namespace {

struct Rendered {
    std::string path;
    std::shared_ptr<AudioClip> clip;
    std::string error;
};

Rendered Render(const std::string& path) {
    try {
        return {path, Synth::RenderFile(path), {}};
    } catch (const SynthError& e) {
        return {path, nullptr, e.what()};
    } catch (const std::bad_alloc&) {
        // One recipe too large for this machine costs that sound only.
        return {path, nullptr, path + ": not enough memory to render it"};
    } catch (const std::exception& e) {
        return {path, nullptr, path + ": " + e.what()};
    }
}

void LogBad(const Rendered& r) {
    // The error text starts with the path; keep only what follows it.
    std::string why = r.error;
    if (why.rfind(r.path + ": ", 0) == 0) why.erase(0, r.path.size() + 2);
    Log::Error("[Audio] Bad sound recipe\n <path>: " + r.path + "\n <error>: " + why);
}

}  // namespace

SoundLibrary& SoundLibrary::Main() {
    static SoundLibrary library;
    return library;
}

int SoundLibrary::LoadAll(const std::string& root) {
    clips_.clear();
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
    // Recipes are independent and rendering is pure, so they render side by side.
    std::vector<std::future<Rendered>> jobs;
    jobs.reserve(paths.size());
    for (const std::string& p : paths)
        jobs.push_back(std::async(std::launch::async, Render, p));
    int loaded = 0;
    for (auto& job : jobs) {
        Rendered r = job.get();
        if (!r.clip) {
            LogBad(r);
            continue;
        }
        clips_[r.clip->name()] = std::move(r.clip);
        ++loaded;
    }
    return loaded;
}

bool SoundLibrary::LoadFile(const std::string& path) {
    Rendered r = Render(path);
    if (!r.clip) {
        LogBad(r);
        return false;
    }
    clips_[r.clip->name()] = std::move(r.clip);
    return true;
}

std::shared_ptr<AudioClip> SoundLibrary::Get(std::string_view name) const {
    auto it = clips_.find(name);
    if (it != clips_.end()) return it->second;
    Log::Warning("[Audio] No sound named " + std::string(name));
    return nullptr;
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

}  // namespace engine
