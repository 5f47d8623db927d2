#include "platform/render/palette.h"

#include <map>
#include <memory>

#include "platform/core/assets.h"
#include "platform/render/pixel_art.h"

namespace engine {

namespace {
std::map<std::string, std::unique_ptr<Palette>, std::less<>>& SharedPalettes() {
    static std::map<std::string, std::unique_ptr<Palette>, std::less<>> palettes;
    return palettes;
}
}  // namespace

void Palette::Set(char symbol, uint32_t rgba8) {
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
    PixelArt art;
    std::string why;
    if (!PixelArt::Load(Assets::Path(file), art, why, true)) {
        if (error) *error = why;
        return nullptr;
    }
    auto palette = std::make_unique<Palette>(art.palette);
    const Palette* raw = palette.get();
    palettes.emplace(std::string(name), std::move(palette));
    return raw;
}

void Palette::ClearShared() {
    SharedPalettes().clear();
}

}  // namespace engine
