#include "level/map_level_peek.h"

#include <cstddef>
#include <nlohmann/json.hpp>

namespace game {

namespace {

// Index just past the string that opens at text[at] (a '"'), or npos when it never closes.
size_t SkipString(std::string_view text, size_t at) {
    for (size_t i = at + 1; i < text.size(); ++i) {
        if (text[i] == '\\') {
            ++i;
        } else if (text[i] == '"') {
            return i + 1;
        }
    }
    return std::string_view::npos;
}

size_t SkipSpace(std::string_view text, size_t at) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\n' || text[at] == '\r' || text[at] == '\t'))
        ++at;
    return at;
}

// The value of the top-level key `key` as text when it is a list or an object (brackets matched,
// strings stepped over), or nothing. Only keys directly inside the outermost object count; a key
// given twice, unbalanced brackets or text after the outermost value give nothing.
std::optional<std::string_view> TopLevelValue(std::string_view text, std::string_view key) {
    int depth = 0;
    size_t valueStart = std::string_view::npos;
    std::optional<std::string_view> found;
    bool closed = false;  // the outermost value has ended
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (closed && c != ' ' && c != '\n' && c != '\r' && c != '\t') return std::nullopt;
        if (c == '"') {
            const size_t end = SkipString(text, i);
            if (end == std::string_view::npos) return std::nullopt;
            if (depth == 1) {
                const size_t colon = SkipSpace(text, end);
                if (colon < text.size() && text[colon] == ':' && text.substr(i + 1, end - i - 2) == key) {
                    if (found || valueStart != std::string_view::npos) return std::nullopt;
                    valueStart = SkipSpace(text, colon + 1);
                }
            }
            i = end;
            continue;
        }
        if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            if (--depth < 0) return std::nullopt;
            if (depth == 1 && valueStart != std::string_view::npos && i >= valueStart) {
                found = text.substr(valueStart, i + 1 - valueStart);
                valueStart = std::string_view::npos;
            }
            closed = depth == 0;
        }
        ++i;
    }
    if (depth != 0) return std::nullopt;
    return found;
}

}  // namespace

std::optional<int> MapLevelPeek::Read(std::string_view text) {
    const auto list = TopLevelValue(text, "properties");
    if (!list || list->empty() || list->front() != '[') return std::nullopt;
    const nlohmann::json properties = nlohmann::json::parse(*list, nullptr, false);
    if (!properties.is_array()) return std::nullopt;
    // As strict as reading the whole map: a property without a name, or a level that is not a
    // whole number, gives nothing.
    try {
        for (const auto& p : properties) {
            if (p.at("name") != "level") continue;
            const auto& value = p.at("value");
            if (!value.is_number_integer()) return std::nullopt;
            return value.get<int>();
        }
    } catch (const nlohmann::json::exception&) {
    }
    return std::nullopt;
}

}  // namespace game
