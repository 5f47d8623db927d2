/*
 * Turns analytics calls into JSON lines and appends them to a file from a background thread. The
 * public calls build a line and pass it to Append, which adds it to queued_ under mutex_;
 * WriterLoop swaps the whole queue out and hands it to WriteBatch with the lock released. Line
 * counters let Flush wait for a given point. Error texts travel back through failures_, to be
 * logged by a later Append or Flush, or printed by the destructor.
 */
#include "platform/services/json_lines_analytics.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/services/main_thread_queue.h"
#include "platform/storage/storage.h"

namespace engine {
namespace {

std::string ErrorText(int err) {
    return std::strerror(err);
}

// Opens `path` for appending (and reading back its last byte); -1 with errno set on failure.
// Non-blocking, so a FIFO put in the file's place cannot hang the writer; anything but a regular
// file is refused.
int OpenForAppend(const std::string& path, off_t& size) {
    const int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        // Set after close, which may change errno, and because a file of the wrong type leaves no
        // error of its own.
        errno = EINVAL;
        return -1;
    }
    size = st.st_size;
    return fd;
}

// Whether the last byte of a non-empty file is a line break (a crash may have torn the last line).
bool EndsWithLineBreak(int fd, off_t size) {
    // Needs a size above 0. A failed read counts as a line break, so no separator is added then.
    char last = '\n';
    return ::pread(fd, &last, 1, size - 1) != 1 || last == '\n';
}

bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        // A write may take only part of the data, hence the loop; one interrupted by a signal is
        // repeated.
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

JsonLinesAnalytics::JsonLinesAnalytics(std::string fileName) : JsonLinesAnalytics(std::move(fileName), {}) {}

JsonLinesAnalytics::JsonLinesAnalytics(std::string fileName, Options options)
    : fileName_(std::move(fileName)), options_(options) {
    queued_.reserve(4);
    writer_ = std::thread([this] { WriterLoop(); });
}

JsonLinesAnalytics::~JsonLinesAnalytics() {
    {
        // Without the lock the writer could check its condition, miss the notification and sleep
        // out its period. After the join no writer is left, so failures_ is read unlocked.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    writer_.join();
    // This may run while the process exits, after the logger is gone: the error stream is safe.
    for (const std::string& failure : failures_)
        std::fprintf(stderr, "%s\n", failure.c_str());
}

std::string JsonLinesAnalytics::Path() const {
    return Storage::PathInData(fileName_);
}

void JsonLinesAnalytics::Initialize(const AnalyticsConfig& config,
                                    std::function<void(bool, std::string)> done) {
    nlohmann::ordered_json line;
    line["time"] = Clock::Now().ToString();
    // The account key is a secret: the file says only whether one was given.
    line["initialize"] = {{"appId", config.appId}, {"keySet", !config.key.empty()}, {"debug", config.debug}};
    Append(line.dump());
    if (!done) return;
    MainThreadQueue::Post([done = std::move(done)] { done(true, "Available"); });
}

void JsonLinesAnalytics::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    nlohmann::ordered_json line;
    line["time"] = Clock::Now().ToString();
    line["event"] = name;
    // Starts as an object so that an event without parameters gets {} and not null; the ordered
    // type keeps insertion order.
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters)
        params[key] = value;
    line["parameters"] = std::move(params);
    Append(line.dump());
}

void JsonLinesAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    nlohmann::ordered_json line;
    line["time"] = Clock::Now().ToString();
    line["property"] = name;
    line["value"] = value;
    Append(line.dump());
}

void JsonLinesAnalytics::Append(const std::string& line) {
    const std::string path = Path();  // on the main thread: the data folder is not the writer's
    bool wakeNow = false;
    {
        std::lock_guard lock(mutex_);
        // Only the last batch is compared, which keeps the lines in order: paths A, A, B, A give
        // three batches.
        if (queued_.empty() || queued_.back().path != path) queued_.push_back({path, {}});
        std::string& bytes = queued_.back().bytes;
        bytes += line;
        bytes += '\n';
        queuedBytes_ += line.size() + 1;
        ++queuedLines_;
        if (queuedBytes_ >= options_.flushBytes) wakeNow = urgent_ = true;
    }
    if (wakeNow) wake_.notify_one();
    // Outside the locked block, since ReportFailures locks mutex_ itself and a std::mutex is not
    // recursive.
    ReportFailures();
}

void JsonLinesAnalytics::Flush() {
    {
        std::unique_lock lock(mutex_);
        // With 10 lines queued and 7 done, the wait ends when doneLines_ reaches 10; lines queued
        // meanwhile do not lengthen it. Failed batches count as done, so a write error still lets
        // it return.
        const uint64_t target = queuedLines_;
        if (doneLines_ < target) {
            urgent_ = true;
            wake_.notify_one();
            written_.wait(lock, [&] { return doneLines_ >= target; });
        }
    }
    ReportFailures();
}

void JsonLinesAnalytics::WriterLoop() {
    const auto period = std::chrono::duration<double>(options_.flushSeconds);
    std::vector<Batch> writing;
    writing.reserve(4);
    std::unique_lock lock(mutex_);
    for (;;) {
        // Ends after the period, or at once if a flag was set while the lock was released for
        // writing, so such a request is not missed.
        wake_.wait_for(lock, period, [&] { return stop_ || urgent_; });
        urgent_ = false;
        const bool stopping = stop_;
        if (!queued_.empty()) {
            writing.swap(queued_);
            // Read under the same lock as the swap, so it covers exactly the lines taken now and
            // before.
            const uint64_t taken = queuedLines_;
            queuedBytes_ = 0;
            lock.unlock();
            std::vector<std::string> errors;
            for (const Batch& batch : writing) {
                std::string error = WriteBatch(batch.path, batch.bytes);
                if (!error.empty()) errors.push_back(std::move(error));
            }
            writing.clear();
            lock.lock();
            for (std::string& e : errors)
                failures_.push_back(std::move(e));
            // Advanced after failures_ is filled, so a Flush woken by it finds the errors of its
            // own lines.
            doneLines_ = taken;
            written_.notify_all();
        }
        // Lines queued during the final write cause another round, which no longer waits because
        // stop_ stays set.
        if (stopping && queued_.empty()) return;
    }
}

std::string JsonLinesAnalytics::WriteBatch(const std::string& path, const std::string& bytes) {
    auto failure = [&path](const char* what, int err) {
        return std::string("[Analytics] ") + what + "\n <path>: " + path + "\n <error>: " + ErrorText(err);
    };
    off_t size = 0;
    int fd = OpenForAppend(path, size);
    if (fd < 0) return failure("The analytics file could not be opened", errno);
    // With the default cap of 1048576, a file of 1000000 bytes and a batch of 60000 rotate. An
    // empty file takes a batch of any size, as rotating it would gain no room.
    if (size > 0 && static_cast<size_t>(size) + bytes.size() > options_.maxFileBytes) {
        // Rotate: the full file becomes the older one, the batch starts a new file.
        ::close(fd);
        if (std::rename(path.c_str(), (path + ".1").c_str()) != 0)
            return failure("The analytics file could not be rotated", errno);
        fd = OpenForAppend(path, size);
        if (fd < 0) return failure("The analytics file could not be opened", errno);
    }
    bool ok = true;
    if (size > 0 && !EndsWithLineBreak(fd, size)) ok = WriteAll(fd, "\n", 1);  // keep a torn line apart
    ok = ok && WriteAll(fd, bytes.data(), bytes.size());
    // Saved before close, which may overwrite errno.
    const int err = errno;
    ::close(fd);
    return ok ? std::string() : failure("The analytics file could not be appended to", err);
}

void JsonLinesAnalytics::ReportFailures() {
    std::vector<std::string> failures;
    {
        std::lock_guard lock(mutex_);
        if (failures_.empty()) return;
        // Taken out under the lock but logged after it, so the writer does not wait for the
        // logging.
        failures.swap(failures_);
    }
    for (const std::string& failure : failures)
        Log::Error(failure);
}

}  // namespace engine
