#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The text form of a table of bindings as the preference store keeps it:
// "Jump=Space;MoveLeft=Left,A;Pause=" (an entry per name, its sources in order, "-" for an
// empty slot). Names and sources are plain words (letters, digits, '_' and '-'); what a source
// means is the reader's business.
class BindingText final {
  public:
    struct Entry {
        std::string name;
        std::vector<std::string> sources;
        bool operator==(const Entry&) const = default;
    };

    // The entries in order, or nothing when the text is malformed (a missing '=', an empty name,
    // a character outside the words, a name given twice) or longer than kMaxLength.
    static std::optional<std::vector<Entry>> Parse(std::string_view text);
    // The text Parse reads back to the same entries (entries with bad words are left out).
    static std::string Write(const std::vector<Entry>& entries);

    // Longest text read, characters: a table of the game's actions needs a few hundred.
    static constexpr size_t kMaxLength = 4096;
};

}  // namespace engine
