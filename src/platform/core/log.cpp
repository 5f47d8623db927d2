/*
 * Routes log lines through one private spdlog logger to the console, an optional file and any live
 * captures. The shared state is built on first use, and the logger lets every level through so
 * that each sink applies its own threshold. Log's level methods funnel into Write, while SetFile
 * and LogCapture add and remove sinks on the same logger. A capture's sink points back at the
 * capture and must be detached before that capture is gone.
 */
#include "platform/core/log.h"

#include <algorithm>
#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine {

// Forwards every record to one LogCapture; detached (owner null) when the capture dies.
class CaptureSink final : public spdlog::sinks::base_sink<std::mutex> {
  public:
    explicit CaptureSink(LogCapture* owner) : owner_(owner) {}

    // Takes the same mutex that base_sink holds around sink_it_, so the owner cannot vanish in the
    // middle of a record.
    void Detach() {
        std::lock_guard<std::mutex> lock(mutex_);
        owner_ = nullptr;
    }

  protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        if (owner_ == nullptr) return;
        // The payload is a view into the record, so it is copied. It is the bare message without
        // the pattern's time and level, which lets captures compare text exactly.
        owner_->lines_.push_back({ToLevel(msg.level), std::string(msg.payload.data(), msg.payload.size())});
    }
    void flush_() override {}

  private:
    static LogLevel ToLevel(spdlog::level::level_enum level) {
        switch (level) {
            case spdlog::level::trace:
            case spdlog::level::debug:
                return LogLevel::Debug;
            case spdlog::level::info:
                return LogLevel::Info;
            case spdlog::level::warn:
                return LogLevel::Warning;
            // Takes err and critical alike, since LogLevel has nothing above Error.
            default:
                return LogLevel::Error;
        }
    }

    LogCapture* owner_;  // may be null once the capture is gone
};

namespace {

// Gives lines such as "[14:03:07.125] [info] text".
constexpr const char* kPattern = "[%H:%M:%S.%e] [%l] %v";

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return spdlog::level::debug;
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
    }
    // Reached only by a value outside the enum, which is then logged as an error.
    return spdlog::level::err;
}

// The game's logger and its fixed sinks. Not registered with spdlog, so spdlog::drop_all() or a
// logger of the same name elsewhere cannot take it away.
struct LogState {
    std::shared_ptr<spdlog::sinks::stderr_color_sink_mt> console;
    std::shared_ptr<spdlog::sinks::basic_file_sink_mt> file;  // null until SetFile
    std::shared_ptr<spdlog::logger> logger;

    LogState() {
        console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        console->set_level(spdlog::level::info);
        console->set_pattern(kPattern);
        logger = std::make_shared<spdlog::logger>("blockblade", console);
        logger->set_level(spdlog::level::trace);  // each sink filters for itself
        // Warnings and errors flush the sinks at once; lower levels may stay buffered unless Write
        // flushes the file.
        logger->flush_on(spdlog::level::warn);
    }

    // Matches by pointer identity; a sink that is not in the list leaves it unchanged.
    void RemoveSink(const spdlog::sink_ptr& sink) {
        auto& sinks = logger->sinks();
        sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
    }
};

// Built on the first call, so logging works even from another static object's constructor.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

// With only the console at its default Info level this is false; an open log file or a live
// capture makes it true, since both accept trace.
bool Log::DebugEnabled() {
    for (const spdlog::sink_ptr& sink : State().logger->sinks())
        if (sink->should_log(spdlog::level::debug)) return true;
    return false;
}

void Log::Debug(std::string_view msg) {
    Write(LogLevel::Debug, msg);
}
void Log::Info(std::string_view msg) {
    Write(LogLevel::Info, msg);
}
void Log::Warning(std::string_view msg) {
    Write(LogLevel::Warning, msg);
}
void Log::Error(std::string_view msg) {
    Write(LogLevel::Error, msg);
}

void Log::Write(LogLevel level, std::string_view msg) {
    auto& state = State();
    // The message is passed as an argument, never as a format string, so braces stay literal.
    state.logger->log(ToSpd(level), "{}", msg);
    // The file is flushed per line so that it is complete up to a crash.
    if (state.file) state.file->flush();
}

void Log::SetFile(const std::string& path) {
    auto& state = State();
    // The old file is dropped before the new one is opened, so a failed open leaves no file sink
    // at all.
    if (state.file) {
        state.RemoveSink(state.file);
        state.file.reset();
    }
    try {
        // The second argument truncates an existing file.
        auto file = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, true);
        file->set_level(spdlog::level::trace);
        file->set_pattern(kPattern);
        state.file = file;
        state.logger->sinks().push_back(file);
    } catch (const spdlog::spdlog_ex& e) {
        // Still gets out: state.file is null here, so the line goes to the console and any
        // captures.
        Error(std::string("[Log] Could not open the log file\n <path>: ") + path + "\n <error>: " + e.what());
    }
}

void Log::SetConsoleLevel(LogLevel level) {
    State().console->set_level(ToSpd(level));
}

LogCapture::LogCapture() : sink_(std::make_shared<CaptureSink>(this)) {
    sink_->set_level(spdlog::level::trace);
    // The logger shares ownership of the sink, so destroying the capture alone would not remove
    // it; the destructor has to.
    State().logger->sinks().push_back(sink_);
}

LogCapture::~LogCapture() {
    // Detaching comes first, so the sink no longer points here even if something else still holds
    // it.
    sink_->Detach();
    State().RemoveSink(sink_);
}

const std::vector<LogCapture::Line>& LogCapture::Lines() const {
    return lines_;
}

bool LogCapture::Contains(std::string_view text) const {
    return Count(text) > 0;
}

// Whole lines are compared: with "a" and "ab" recorded, Count("a") is 1 while CountContaining("a")
// is 2.
int LogCapture::Count(std::string_view text) const {
    return static_cast<int>(
        std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) { return l.text == text; }));
}

// A line counts once however often the fragment occurs in it, and an empty fragment matches every
// line.
int LogCapture::CountContaining(std::string_view fragment) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) {
        return l.text.find(fragment) != std::string::npos;
    }));
}

// The sink stays attached, so recording goes on with the next line.
void LogCapture::Clear() {
    lines_.clear();
}

}  // namespace engine
