/*
 * Wraps one JSON object and turns its fields into checked values. The typed getters share a
 * pattern: an absent key gives the fallback, a present one is fetched with Raw, tested for its
 * type, and refused through Fail when it does not fit. Child opens a nested object with a longer
 * path, so an error deep in a recipe still tells where it is.
 */
#include "platform/audio/recipe_reader.h"

#include <fmt/format.h>

#include "platform/audio/music_score.h"
#include "platform/audio/synth_error.h"

namespace engine {

RecipeReader::RecipeReader(const nlohmann::json& node, std::string path)
    : node_(node), path_(std::move(path)) {
    // Checked first because the lookups by key need an object. Reads path_, as the parameter has
    // been moved from by now.
    if (!node_.is_object()) FailAt(path_.empty() ? "recipe" : path_, "must be a JSON object");
}

void RecipeReader::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (auto it = node_.begin(); it != node_.end(); ++it) {
        bool known = false;
        for (std::string_view k : keys)
            known = known || k == it.key();
        if (!known) {
            std::string list;
            for (std::string_view k : keys)
                list += fmt::format("{}{}", list.empty() ? "" : ", ", k);
            Fail(it.key(), fmt::format("unknown field (known: {})", list));
        }
    }
}

// A key holding null counts as present, so the getters refuse it instead of using the fallback.
bool RecipeReader::Has(std::string_view key) const {
    return node_.contains(key);
}

double RecipeReader::Number(std::string_view key, double fallback, double min, double max) const {
    if (!Has(key)) return fallback;
    const auto& v = Raw(key);
    if (!v.is_number()) Fail(key, fmt::format("must be a number, not {}", v.dump()));
    const double d = v.get<double>();
    // Both ends are allowed: with [0, 1], 1 passes and 1.5 fails.
    if (d < min || d > max) Fail(key, fmt::format("{} is out of range [{}, {}]", d, min, max));
    return d;
}

double RecipeReader::RequiredNumber(std::string_view key, double min, double max) const {
    if (!Has(key)) Fail(key, "is missing");
    // The fallback 0 is never returned, since the key is known to exist here.
    return Number(key, 0, min, max);
}

bool RecipeReader::Bool(std::string_view key, bool fallback) const {
    if (!Has(key)) return fallback;
    const auto& v = Raw(key);
    if (!v.is_boolean()) Fail(key, fmt::format("must be true or false, not {}", v.dump()));
    return v.get<bool>();
}

std::string RecipeReader::String(std::string_view key, std::string fallback) const {
    if (!Has(key)) return fallback;
    const auto& v = Raw(key);
    if (!v.is_string()) Fail(key, fmt::format("must be a text, not {}", v.dump()));
    return v.get<std::string>();
}

// Text is looked up as a note name; anything else goes to Number, which wants a number from 1 Hz
// to max.
double RecipeReader::Frequency(std::string_view key, double fallback, double max) const {
    if (!Has(key)) return fallback;
    const auto& v = Raw(key);
    if (v.is_string()) {
        const auto hz = MusicScore::NoteFrequency(v.get<std::string>());
        if (!hz)
            Fail(key, fmt::format("\"{}\" is not a note name (like A4, C#5, Bb3)", v.get<std::string>()));
        return *hz;
    }
    return Number(key, fallback, 1.0, max);
}

RecipeReader RecipeReader::Child(std::string_view key) const {
    if (!Has(key)) Fail(key, "is missing");
    // The child refers into the same JSON tree and owns its path, so it may outlive this reader
    // but not the tree.
    return RecipeReader(Raw(key), PathOf(key));
}

// The key must exist: there is no check here, so call Has first.
const nlohmann::json& RecipeReader::Raw(std::string_view key) const {
    return node_.find(key).value();
}

// "env" under "voices[1]" gives "voices[1].env"; at the root it stays "env".
std::string RecipeReader::PathOf(std::string_view key) const {
    return path_.empty() ? std::string(key) : fmt::format("{}.{}", path_, key);
}

void RecipeReader::Fail(std::string_view key, std::string_view message) const {
    FailAt(PathOf(key), message);
}

void RecipeReader::FailAt(const std::string& path, std::string_view message) {
    throw SynthError(fmt::format("{}: {}", path, message));
}

}  // namespace engine
