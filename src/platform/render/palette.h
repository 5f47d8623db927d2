#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Named colours of pixel art: one character per colour, RGBA8 values (see PackRGBA8).
class Palette {
  public:
    void Set(char symbol, uint32_t rgba8);
    // The colour of a character, or nothing when the palette lacks it.
    std::optional<uint32_t> Find(char symbol) const;
    // Copies every colour of `other` over this one's.
    void Merge(const Palette& other);
    int size() const;

    // A shared palette by name, loaded once: "game" is assets/sprites/palette.txt, any other name
    // assets/sprites/palette_<name>.txt. Null (and `error` set) when missing or malformed.
    static const Palette* Shared(std::string_view name, std::string* error = nullptr);
    // Forgets the loaded shared palettes (tests that change the assets folder).
    static void ClearShared();

  private:
    std::array<uint32_t, 128> colours_{};
    std::array<bool, 128> defined_{};
};

}  // namespace engine
