/*
 * Turns the text of a binding table into entries and back. Parse cuts the text at ';', each piece
 * at its first '=' and the rest at ',', and one bad piece refuses the whole text. Write joins
 * entries the same way, but drops a bad entry and keeps the others. Both test words with IsWord,
 * so no name or source can contain a separator.
 */
#include "platform/input/binding_text.h"

#include <algorithm>

namespace engine {
namespace {

bool IsWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// An empty word fails, which is how Parse refuses "=Space" and "Jump=A,,B".
bool IsWord(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), IsWordChar);
}

// Splits at `separator`; an empty text gives no parts.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    if (text.empty()) return parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        parts.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return parts;
}

}  // namespace

std::optional<std::vector<BindingText::Entry>> BindingText::Parse(std::string_view text) {
    if (text.size() > kMaxLength) return std::nullopt;
    std::vector<Entry> entries;
    for (std::string_view part : Split(text, ';')) {
        if (part.empty()) continue;  // a trailing ';'
        const size_t eq = part.find('=');
        if (eq == std::string_view::npos) return std::nullopt;
        Entry entry{std::string(part.substr(0, eq)), {}};
        if (!IsWord(entry.name)) return std::nullopt;
        for (const Entry& e : entries) {
            if (e.name == entry.name) return std::nullopt;
        }
        // For "Pause=" the remainder is empty and Split gives no parts, so the entry has no
        // sources. A second '=' ends up inside a source and fails IsWord.
        for (std::string_view source : Split(part.substr(eq + 1), ',')) {
            if (!IsWord(source)) return std::nullopt;
            entry.sources.emplace_back(source);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::string BindingText::Write(const std::vector<Entry>& entries) {
    std::string out;
    for (const Entry& e : entries) {
        if (!IsWord(e.name) || !std::all_of(e.sources.begin(), e.sources.end(), IsWord)) continue;
        // Tests the output, not the index, so that a skipped first entry leaves no leading ';'.
        if (!out.empty()) out += ';';
        out += e.name;
        out += '=';
        for (size_t i = 0; i < e.sources.size(); ++i) {
            if (i > 0) out += ',';
            out += e.sources[i];
        }
    }
    return out;
}

}  // namespace engine
