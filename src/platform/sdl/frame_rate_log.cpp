/*
 * Measures frame pacing and writes it to the log about once a second. FrameBegun stamps the first
 * draw of a frame, Presented closes that frame and adds its times to running sums and maxima, and
 * once the window is a second old it logs them and starts afresh. All times are microseconds from
 * a steady clock, turned into milliseconds just for printing.
 */
#include "platform/sdl/frame_rate_log.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/core/log.h"

namespace engine::sdl {

namespace {

int64_t NowMicros() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Read during static initialisation, as close to the process's start as a library gets.
const int64_t processStart = NowMicros();

double Ms(int64_t micros) {
    return static_cast<double>(micros) / 1000.0;
}

}  // namespace

FrameRateLog::FrameRateLog() {
    const char* env = std::getenv("BLOCKBLADE_FPS_LOG");
    // Unset, empty and "0" all leave logging off.
    on_ = env && *env && std::strcmp(env, "0") != 0;
}

void FrameRateLog::FrameBegun() {
    // Later draws of the same frame must not move the start; Presented clears drawing_ for the
    // next one.
    if (!on_ || drawing_) return;
    drawing_ = true;
    frameStart_ = NowMicros();
}

void FrameRateLog::Presented() {
    if (!on_) return;
    const int64_t now = NowMicros();
    // The first present has no predecessor to measure from, so it opens the window without
    // counting a frame.
    if (!firstShown_) {
        firstShown_ = true;
        char line[96];
        std::snprintf(line, sizeof line, "[Render] First frame shown %.1f ms after start",
                      Ms(now - processStart));
        Log::Info(line);
        windowStart_ = now;
    } else {
        const int64_t interval = now - lastPresent_;
        // A present with no draw before it counts as zero drawing time.
        const int64_t draw = drawing_ ? now - frameStart_ : 0;
        intervalSum_ += interval;
        intervalMax_ = std::max(intervalMax_, interval);
        drawSum_ += draw;
        drawMax_ = std::max(drawMax_, draw);
        ++frames_;
    }
    drawing_ = false;
    lastPresent_ = now;
    // The frames_ test also keeps the means below from dividing by zero.
    if (now - windowStart_ < 1000000 || frames_ == 0) return;
    char line[160];
    std::snprintf(line, sizeof line,
                  "[Render] %.1f fps, frame %.2f ms (worst %.2f), drawing %.2f ms (worst %.2f)",
                  frames_ * 1e6 / static_cast<double>(now - windowStart_), Ms(intervalSum_) / frames_,
                  Ms(intervalMax_), Ms(drawSum_) / frames_, Ms(drawMax_));
    Log::Info(line);
    windowStart_ = now;
    frames_ = 0;
    intervalSum_ = intervalMax_ = drawSum_ = drawMax_ = 0;
}

}  // namespace engine::sdl
