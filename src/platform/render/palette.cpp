/*
 * Maps characters to colours through a fixed table and keeps a process-wide cache of palettes read
 * from asset files. Reading goes through PixelArt, whose parser calls Shared again when a file
 * names another palette, so loads can nest. The cache and the list of loads in progress are plain
 * statics without a lock.
 */
#include "platform/render/palette.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/assets.h"
#include "platform/render/pixel_art.h"

namespace engine {

namespace {
// Each palette has its own allocation, so pointers from Shared stay valid while the map grows.
std::map<std::string, std::unique_ptr<Palette>, std::less<>>& SharedPalettes() {
    static std::map<std::string, std::unique_ptr<Palette>, std::less<>> palettes;
    return palettes;
}

// The palettes being read, outermost first.
std::vector<std::string>& Loading() {
    static std::vector<std::string> names;
    return names;
}
}  // namespace

void Palette::Set(char symbol, uint32_t rgba8) {
    // Through unsigned char a negative char becomes 128 or more and fails the range check.
    auto i = static_cast<unsigned char>(symbol);
    if (i >= colours_.size()) return;
    colours_[i] = rgba8;
    defined_[i] = true;
}

std::optional<uint32_t> Palette::Find(char symbol) const {
    auto i = static_cast<unsigned char>(symbol);
    if (i >= colours_.size() || !defined_[i]) return std::nullopt;
    return colours_[i];
}

void Palette::Merge(const Palette& other) {
    for (size_t i = 0; i < colours_.size(); ++i) {
        if (other.defined_[i]) {
            colours_[i] = other.colours_[i];
            defined_[i] = true;
        }
    }
}

int Palette::size() const {
    int n = 0;
    for (bool d : defined_)
        n += d ? 1 : 0;
    return n;
}

const Palette* Palette::Shared(std::string_view name, std::string* error) {
    auto& palettes = SharedPalettes();
    if (auto it = palettes.find(name); it != palettes.end()) return it->second.get();
    const std::string file =
        name == "game" ? std::string("sprites/palette.txt") : "sprites/palette_" + std::string(name) + ".txt";
    // A palette file may name another palette; one that leads back to itself has no colours.
    auto& loading = Loading();
    // If a names b and b names a, the second request for a finds it still in the list and reports
    // "a -> b -> a".
    if (std::find(loading.begin(), loading.end(), name) != loading.end()) {
        std::string chain;
        for (const std::string& n : loading)
            chain += n + " -> ";
        if (error)
            *error = Assets::Path(file) + ":0: palette '" + std::string(name) + "' refers back to itself (" +
                     chain + std::string(name) + ")";
        return nullptr;
    }
    loading.emplace_back(name);
    PixelArt art;
    std::string why;
    const bool loaded = PixelArt::Load(Assets::Path(file), art, why, true);
    // Popped before the result is tested, so a failed load does not look like a cycle next time.
    loading.pop_back();
    if (!loaded) {
        if (error) *error = "the palette '" + std::string(name) + "' cannot be read: " + why;
        return nullptr;
    }
    auto palette = std::make_unique<Palette>(art.palette);
    const Palette* raw = palette.get();
    // Only successes are cached; a failed name is read again at the next request.
    palettes.emplace(std::string(name), std::move(palette));
    return raw;
}

// Destroys the palettes, so pointers obtained from Shared earlier must be dropped first.
void Palette::ClearShared() {
    SharedPalettes().clear();
}

}  // namespace engine
