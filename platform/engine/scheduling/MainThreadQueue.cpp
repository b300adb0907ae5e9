/*
 * Collects tasks under a mutex and runs them in posting order on the thread that calls drain().
 */
#include "platform/engine/scheduling/MainThreadQueue.h"

namespace eng {

MainThreadQueue* MainThreadQueue::getInstance()
{
    static MainThreadQueue queue;
    return &queue;
}

void MainThreadQueue::post(std::function<void()> task)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_tasks.push_back(std::move(task));
}

void MainThreadQueue::drain()
{
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Tasks run after the lock is released, so a task may call post() without deadlocking on
        // the non-recursive mutex.
        tasks.swap(m_tasks);
    }
    for (auto& task : tasks) {
        task();
    }
}

size_t MainThreadQueue::pendingCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_tasks.size();
}

} // namespace eng
