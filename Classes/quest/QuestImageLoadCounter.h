#pragma once

#include <functional>
#include <vector>

namespace eng {
class CallFunc;
}

namespace corvane {
class CommonBaseSprite;
class CommonImageViewProxy;
} // namespace corvane

namespace velkaris {

// The pictures a quest screen waits for before it takes taps: each picture
// it loads reports once, whether it loaded or failed, through one call
// action set as both its finished and its failed action. The actions are
// kept (retained) until the counter goes, since the pictures do not retain
// them. A picture without a file name has nothing to wait for and counts as
// reported at once. The screen sets the total it compares with.
class QuestImageLoadCounter {
public:
    QuestImageLoadCounter();
    // Releases every action handed out.
    ~QuestImageLoadCounter();
    QuestImageLoadCounter(const QuestImageLoadCounter&) = delete;
    QuestImageLoadCounter& operator=(const QuestImageLoadCounter&) = delete;

    // Called after each report, once the count has grown.
    void setOnReported(std::function<void()> onReported);

    // Starts the picture's load with a counting action as its finished and
    // failed action (a cached picture reports before this returns).
    void load(corvane::CommonBaseSprite* sprite);
    void load(corvane::CommonImageViewProxy* proxy);
    // One picture settled without a load (shown from the cache).
    void report();

    void setTotal(int total);
    void addTotal(int count);
    void resetCount();
    int getTotal() const;
    int getCount() const;
    // The count has reached the total.
    bool isComplete() const;

private:
    eng::CallFunc* newCountingAction();

    int m_total = 0;
    int m_count = 0;
    std::function<void()> m_onReported;
    std::vector<eng::CallFunc*> m_actions;
};

} // namespace velkaris
