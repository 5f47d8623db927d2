#pragma once

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

// Reads one JSON object of a synth recipe with range checks. Every failure throws SynthError
// naming the field's path ("voices[1].env.attack") and what is wrong.
class RecipeReader {
  public:
    // `node` must outlive the reader. Throws when it is not an object.
    RecipeReader(const nlohmann::json& node, std::string path);

    const std::string& path() const { return path_; }
    const nlohmann::json& node() const { return node_; }
    // Fails on any key outside `keys` (catches misspelt fields).
    void AllowOnly(std::initializer_list<std::string_view> keys) const;
    bool Has(std::string_view key) const;

    double Number(std::string_view key, double fallback, double min, double max) const;
    double RequiredNumber(std::string_view key, double min, double max) const;
    bool Bool(std::string_view key, bool fallback) const;
    std::string String(std::string_view key, std::string fallback) const;
    // A frequency in Hz given as a number or a note name ("A4" is 440 Hz).
    double Frequency(std::string_view key, double fallback, double max = 22050.0) const;
    // The object under `key` (which must exist).
    RecipeReader Child(std::string_view key) const;
    const nlohmann::json& Raw(std::string_view key) const;
    // "path.key".
    std::string PathOf(std::string_view key) const;

    [[noreturn]] void Fail(std::string_view key, std::string_view message) const;
    [[noreturn]] static void FailAt(const std::string& path, std::string_view message);

  private:
    const nlohmann::json& node_;
    std::string path_;
};

}  // namespace engine
