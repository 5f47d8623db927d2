#include "platform/storage/prefs.h"

#include <filesystem>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/storage/safe_file.h"
#include "platform/storage/storage.h"

namespace engine {
namespace {

constexpr const char* kFileName = "prefs.json";
// The store holds numbers and texts; anything nested deeper came from elsewhere.
constexpr int kMaxDepth = 8;

struct PrefsState {
    bool loaded = false;
    std::string loadedPath;  // the file the memory state came from
    bool dirty = false;      // changed since the last load or save
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

// Moves a damaged file aside under a name no later run reuses, so nothing of it is lost.
void KeepDamaged(const std::string& path, const std::string& error) {
    const DateTime now = Clock::Now();
    const std::string stamp =
        path + fmt::format(".damaged-{:04}{:02}{:02}-{:02}{:02}{:02}", now.Year(), now.Month(), now.Day(),
                           now.Hour(), now.Minute(), now.Second());
    std::string kept = stamp;
    for (int n = 1; Storage::Exists(kept); ++n)
        kept = stamp + "-" + std::to_string(n);
    std::error_code ec;
    std::filesystem::rename(path, kept, ec);
    if (ec) {
        Log::Error("[Prefs] The preference file is damaged and could not be kept aside\n <path>: " + path +
                   "\n <error>: " + error + "\n <error>: " + ec.message());
        return;
    }
    Log::Error("[Prefs] The preference file is damaged; it is kept as " + kept +
               " and the preferences start empty\n <path>: " + path + "\n <error>: " + error);
}

PrefsState& Loaded() {
    auto& state = State();
    const std::string path = Storage::PathInData(kFileName);
    if (state.loaded && state.loadedPath == path) return state;
    state.loaded = true;
    state.loadedPath = path;
    state.dirty = false;
    state.values = nlohmann::ordered_json::object();
    if (!Storage::Exists(path)) return state;

    std::string error;
    const auto text = SafeFile::Read(path, SafeFile::kRecordLimit, error);
    if (!text) {
        if (!error.empty()) KeepDamaged(path, error);
        return state;
    }
    if (!SafeFile::JsonDepthWithin(*text, kMaxDepth)) {
        KeepDamaged(path, "values nested deeper than " + std::to_string(kMaxDepth) + " levels");
        return state;
    }
    try {
        auto parsed = nlohmann::ordered_json::parse(*text);
        if (!parsed.is_object()) {
            KeepDamaged(path, "not a JSON object");
            return state;
        }
        state.values = std::move(parsed);
    } catch (const nlohmann::json::exception& e) {
        KeepDamaged(path, e.what());
    }
    return state;
}

// Stores `value` under `key`, marking a change only when the type or the value differs
// (JSON compares 1 and 1.0 as equal, the store does not).
void Put(const std::string& key, nlohmann::ordered_json value) {
    auto& state = Loaded();
    auto it = state.values.find(key);
    if (it != state.values.end() && it->type() == value.type() && *it == value) return;
    state.values[key] = std::move(value);
    state.dirty = true;
}

const nlohmann::ordered_json* Find(const std::string& key) {
    auto& state = Loaded();
    auto it = state.values.find(key);
    return it == state.values.end() ? nullptr : &*it;
}

}  // namespace

void Prefs::SetInt(const std::string& key, int v) {
    Put(key, v);
}

int Prefs::GetInt(const std::string& key, int defaultValue) {
    const auto* v = Find(key);
    if (v == nullptr) return defaultValue;
    if (v->is_number_unsigned()) {
        const auto u = v->get<uint64_t>();
        return u <= static_cast<uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(u)
                                                                           : defaultValue;
    }
    if (v->is_number_integer()) {
        const auto i = v->get<int64_t>();
        return i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max()
                   ? static_cast<int>(i)
                   : defaultValue;
    }
    return defaultValue;
}

void Prefs::SetFloat(const std::string& key, float v) {
    Put(key, static_cast<double>(v));
}

float Prefs::GetFloat(const std::string& key, float defaultValue) {
    const auto* v = Find(key);
    return v != nullptr && v->is_number_float() ? static_cast<float>(v->get<double>()) : defaultValue;
}

void Prefs::SetString(const std::string& key, const std::string& v) {
    Put(key, v);
}

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
    const auto* v = Find(key);
    return v != nullptr && v->is_string() ? v->get<std::string>() : defaultValue;
}

bool Prefs::HasKey(const std::string& key) {
    return Find(key) != nullptr;
}

void Prefs::DeleteKey(const std::string& key) {
    auto& state = Loaded();
    if (state.values.erase(key) > 0) state.dirty = true;
}

void Prefs::DeleteAll() {
    auto& state = Loaded();
    if (state.values.empty()) return;
    state.values = nlohmann::ordered_json::object();
    state.dirty = true;
}

void Prefs::Save() {
    auto& state = State();
    if (!state.loaded || !state.dirty) return;
    // A change of data folder drops what was loaded from the old one, unsaved changes included.
    if (state.loadedPath != Storage::PathInData(kFileName)) {
        Reload();
        return;
    }
    // One key a line for people who read the file; each value compact, because a pretty-printed
    // nested value grows with the square of its depth. Invalid UTF-8 in a string would make dump
    // throw; it is written as U+FFFD instead.
    constexpr auto kReplace = nlohmann::ordered_json::error_handler_t::replace;
    std::string text = "{";
    bool first = true;
    for (const auto& [key, value] : state.values.items()) {
        text += first ? "\n  " : ",\n  ";
        first = false;
        text += nlohmann::ordered_json(key).dump(-1, ' ', false, kReplace);
        text += ": ";
        text += value.dump(-1, ' ', false, kReplace);
    }
    text += first ? "}\n" : "\n}\n";
    if (Storage::AtomicWrite(state.loadedPath, text)) state.dirty = false;
}

void Prefs::Reload() {
    auto& state = State();
    state.loaded = false;
    state.dirty = false;
    state.values = nlohmann::ordered_json::object();
}

}  // namespace engine
