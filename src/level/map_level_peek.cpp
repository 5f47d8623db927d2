#include "level/map_level_peek.h"

#include <cstddef>
#include <nlohmann/json.hpp>

namespace game {

namespace {

constexpr size_t npos = std::string_view::npos;

bool IsSpace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

size_t SkipSpace(std::string_view text, size_t at) {
    while (at < text.size() && IsSpace(text[at]))
        ++at;
    return at;
}

// Index of the quote that opens the string whose closing quote is text[close]: the nearest quote
// before it that no backslash escapes (an odd run of backslashes escapes it). npos when none.
size_t OpeningQuote(std::string_view text, size_t close) {
    for (size_t i = close; i-- > 0;) {
        if (text[i] != '"') continue;
        size_t slashes = 0;
        while (slashes < i && text[i - 1 - slashes] == '\\')
            ++slashes;
        if (slashes % 2 == 0) return i;
    }
    return npos;
}

// Index just past the list or object that opens at text[at], strings stepped over; npos when
// it never closes.
size_t ValueEnd(std::string_view text, size_t at) {
    int depth = 0;
    for (size_t i = at; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
            if (i >= text.size()) return npos;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if ((c == '}' || c == ']') && --depth == 0) {
            return i + 1;
        }
    }
    return npos;
}

// The list or object that the outermost object's key `key` holds, as text. Tiled writes the
// map's own keys after its layers, so the search runs from the end of the text, backwards, and
// stops at the key: when a key is given twice the last one counts, as in a whole read.
std::optional<std::string_view> TopLevelValue(std::string_view text, std::string_view key) {
    size_t i = text.size();
    while (i > 0 && IsSpace(text[i - 1]))
        --i;
    if (i == 0 || text[i - 1] != '}') return std::nullopt;
    int depth = 0;  // brackets open between here and the end
    while (i-- > 0) {
        const char c = text[i];
        if (c == '}' || c == ']') {
            ++depth;
        } else if (c == '{' || c == '[') {
            if (--depth <= 0) return std::nullopt;  // the outermost object began: no such key
        } else if (c == '"') {
            const size_t open = OpeningQuote(text, i);
            if (open == npos) return std::nullopt;
            const size_t colon = SkipSpace(text, i + 1);
            if (depth == 1 && colon < text.size() && text[colon] == ':' &&
                text.substr(open + 1, i - open - 1) == key) {
                const size_t start = SkipSpace(text, colon + 1);
                if (start >= text.size() || (text[start] != '[' && text[start] != '{')) return std::nullopt;
                const size_t end = ValueEnd(text, start);
                if (end == npos) return std::nullopt;
                return text.substr(start, end - start);
            }
            i = open;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<int> MapLevelPeek::Read(std::string_view text) {
    const auto list = TopLevelValue(text, "properties");
    if (!list || list->front() != '[') return std::nullopt;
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
