#include "platform/services/main_thread_queue.h"

#include <utility>

namespace engine {

void MainThreadQueue::Post(std::function<void()> work) {
    if (!work || !Engine::Exists()) return;
    Engine::Current().GetService<MainThreadQueue>().pending_.push_back(std::move(work));
}

void MainThreadQueue::OnBeginFrame() {
    // Work posted while this batch runs waits for the next frame.
    std::vector<std::function<void()>> batch;
    batch.swap(pending_);
    for (auto& work : batch)
        work();
}

}  // namespace engine
