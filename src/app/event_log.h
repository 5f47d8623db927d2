#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace game {

// One field value of an event: a whole number, a real number, a switch or a text. Built
// implicitly at the call, so `EventLog::Write("coin", {{"amount", 5}, {"total", total}})` reads
// as the line it writes. Texts are viewed, not copied: they must outlive the Write call only.
class EventValue final {
  public:
    enum class Kind { Int, Real, Bool, Text };

    template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) EventValue(T value)
        : kind_(Kind::Int), int_(static_cast<int64_t>(value)) {}
    template <typename T>
    requires std::is_floating_point_v<T> EventValue(T value)
        : kind_(Kind::Real), real_(static_cast<double>(value)) {}
    template <typename T>
    requires std::is_same_v<T, bool> EventValue(T value) : kind_(Kind::Bool), bool_(value) {}
    EventValue(std::string_view value) : kind_(Kind::Text), text_(value) {}
    EventValue(const char* value) : kind_(Kind::Text), text_(value) {}
    EventValue(const std::string& value) : kind_(Kind::Text), text_(value) {}

    Kind kind() const { return kind_; }
    int64_t AsInt() const { return int_; }
    double AsReal() const { return real_; }
    bool AsBool() const { return bool_; }
    std::string_view AsText() const { return text_; }

  private:
    Kind kind_;
    int64_t int_ = 0;
    double real_ = 0;
    bool bool_ = false;
    std::string_view text_;
};

// A named field of an event; the key is viewed, as above.
struct EventField {
    std::string_view key;
    EventValue value;
};

// The game's events as JSON lines (`--events FILE`), one object a line:
//   {"frame":F,"event":NAME,<fields in the order given>}
// F is the engine's frame count when the event happened. Names and keys are added over time,
// never renamed, so scripts and tests can rely on them. With no file open, Write returns at once
// and costs a branch. Lines are buffered and reach the file at Flush, Close and process exit.
class EventLog final {
  public:
    EventLog() = delete;

    // Starts writing to `path` (truncated). False, with `error` filled, when it cannot be opened;
    // the log then stays closed.
    static bool Open(const std::string& path, std::string& error);
    // True while a file is open.
    static bool IsOpen();
    // Appends one event line; nothing when no file is open.
    static void Write(std::string_view name, std::initializer_list<EventField> fields = {});
    // Pushes buffered lines to the file (called when the game quits or is paused).
    static void Flush();
    // Flushes and closes; later writes do nothing until the next Open.
    static void Close();
};

}  // namespace game
