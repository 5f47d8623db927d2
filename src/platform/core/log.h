#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

class CaptureSink;

// The one logging facade of the game, over spdlog. Every line is passed whole (it may hold "\n").
// Main thread only; it owns its own logger, so other users of spdlog do not disturb it.
class Log {
  public:
    // Writes a debug line (file and captures; the console only when its level allows).
    static void Debug(std::string_view msg);
    // Writes an info line.
    static void Info(std::string_view msg);
    // Writes a warning line.
    static void Warning(std::string_view msg);
    // Writes an error line.
    static void Error(std::string_view msg);
    // Whether a debug line would go anywhere (console, file or capture): callers that build a
    // line before writing it skip the work when it would go nowhere.
    static bool DebugEnabled();
    // Writes a line at the given level.
    static void Write(LogLevel level, std::string_view msg);
    // Also writes every line (all levels) to this file, emptied first; replaces a previous file.
    static void SetFile(const std::string& path);
    // Lowest level shown on the console (stderr); Info by default.
    static void SetConsoleLevel(LogLevel level);
};

// Test sink: while alive, records every line of every level in memory, whatever the console shows.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        LogLevel level;
        std::string text;
    };

    // Every line recorded since construction or the last Clear, oldest first.
    const std::vector<Line>& Lines() const;
    // True when some line equals `text` exactly.
    bool Contains(std::string_view text) const;
    // Number of lines equal to `text`.
    int Count(std::string_view text) const;
    // Number of lines that contain `fragment`.
    int CountContaining(std::string_view fragment) const;
    // Forgets the lines recorded so far.
    void Clear();

  private:
    friend class CaptureSink;
    std::vector<Line> lines_;
    std::shared_ptr<CaptureSink> sink_;
};

}  // namespace engine
