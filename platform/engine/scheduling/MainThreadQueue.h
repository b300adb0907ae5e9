#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace eng {

// Hands work from a platform stand-in's worker thread (the HTTP client's) to
// the main thread. The frame loop drains it once per frame; the game's own
// code never touches it from another thread.
class MainThreadQueue {
public:
    static MainThreadQueue* getInstance();

    // Any thread.
    void post(std::function<void()> task);
    // Main thread: runs every task posted before the call, in order. Tasks
    // posted while draining wait for the next drain.
    void drain();
    size_t pendingCount() const;

private:
    MainThreadQueue() = default;
    mutable std::mutex m_mutex;
    std::vector<std::function<void()>> m_tasks;
};

} // namespace eng
