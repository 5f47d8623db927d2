#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/analytics_service.h"

namespace engine {

// The local stand-in of an outside analytics service: every start-up, event and user property
// becomes one JSON line appended to a file of the data folder. The main thread only queues the
// line; a writer thread of this object appends queued lines in batches, every few seconds or
// sooner when much is waiting, so no frame waits for the disk. When the file would pass its cap it
// is renamed to "<file>.1" (replacing the older one) and a new file begins. Nothing queued is lost
// at destruction, which writes the rest. The start-up always succeeds, on the next frame.
class JsonLinesAnalytics final : public AnalyticsService {
  public:
    struct Options {
        // Bytes a file may reach before it is rotated (a single batch may pass it).
        size_t maxFileBytes = 1024 * 1024;
        // Seconds of wall time a line may wait before its batch is written.
        double flushSeconds = 2.0;
        // Queued bytes that wake the writer at once.
        size_t flushBytes = 64 * 1024;
    };

    // `fileName` is the file inside the data folder (for example "analytics_main.jsonl").
    explicit JsonLinesAnalytics(std::string fileName);
    JsonLinesAnalytics(std::string fileName, Options options);
    // Writes every queued line, then stops the writer.
    ~JsonLinesAnalytics() override;
    JsonLinesAnalytics(const JsonLinesAnalytics&) = delete;
    JsonLinesAnalytics& operator=(const JsonLinesAnalytics&) = delete;

    void Initialize(const AnalyticsConfig& config,
                    std::function<void(bool ok, std::string status)> done) override;
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

    // Blocks until every line queued so far is in its file (for a quit, and for tests).
    void Flush();

    // The file's full path in the current data folder.
    std::string Path() const;

  private:
    // Lines bound for one file, in order (the data folder can change between lines).
    struct Batch {
        std::string path;
        std::string bytes;
    };

    // Queues one line (without its line break) for the file of the current data folder.
    void Append(const std::string& line);
    void WriterLoop();
    // Writer thread: appends `bytes` to `path`, rotating first when the cap would be passed.
    // Returns an error text, empty on success.
    std::string WriteBatch(const std::string& path, const std::string& bytes);
    // Main thread: logs what the writer could not write since the last report.
    void ReportFailures();

    std::string fileName_;
    Options options_;

    std::mutex mutex_;
    std::condition_variable wake_;       // the writer has work, or must stop
    std::condition_variable written_;    // a batch reached the disk (or failed)
    std::vector<Batch> queued_;          // guarded by mutex_
    size_t queuedBytes_ = 0;             // guarded by mutex_
    uint64_t queuedLines_ = 0;           // lines ever queued; guarded by mutex_
    uint64_t doneLines_ = 0;             // lines ever handled by the writer; guarded by mutex_
    bool urgent_ = false;                // write now, without waiting; guarded by mutex_
    bool stop_ = false;                  // guarded by mutex_
    std::vector<std::string> failures_;  // guarded by mutex_
    std::thread writer_;                 // last member: starts after the rest is built
};

}  // namespace engine
