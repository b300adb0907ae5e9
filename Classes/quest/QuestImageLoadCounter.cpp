/*
 * Counts pictures that have settled, whether by loading, failing or having no file name, and tells
 * the owner after every report. Both loaders attach one retained action to a picture, and that
 * action leads back into the same reporting path. The owner sets the total separately and
 * compares.
 */
#include "quest/QuestImageLoadCounter.h"

#include "common/ui/CommonBaseSprite.h"
#include "common/ui/CommonImageViewProxy.h"
#include "platform/engine/actions/CallFunc.h"

#include <utility>

namespace velkaris {

QuestImageLoadCounter::QuestImageLoadCounter() = default;

QuestImageLoadCounter::~QuestImageLoadCounter()
{
    for (eng::CallFunc* action : m_actions) {
        action->release();
    }
}

void QuestImageLoadCounter::setOnReported(std::function<void()> onReported) { m_onReported = std::move(onReported); }

void QuestImageLoadCounter::load(corvane::CommonBaseSprite* sprite)
{
    // Without a name the load would only fail later; the picture keeps its
    // placeholder either way, so nothing is worth waiting for.
    if (sprite->getFileName().empty()) {
        // The report comes before this returns, so the total and the callback should be set before
        // load is called.
        report();
        return;
    }
    eng::CallFunc* action = newCountingAction();
    // Both callbacks are in place before load() because a cached picture reports during that call.
    sprite->setOnLoadFinishedCallBack(action);
    sprite->setOnLoadFailedCallBack(action);
    sprite->load();
}

void QuestImageLoadCounter::load(corvane::CommonImageViewProxy* proxy)
{
    if (proxy->getFileName().empty()) {
        report();
        return;
    }
    eng::CallFunc* action = newCountingAction();
    proxy->setOnLoadFinishedCallBack(action);
    proxy->setOnLoadFailedCallBack(action);
    proxy->load();
}

void QuestImageLoadCounter::report()
{
    ++m_count;
    if (m_onReported) {
        m_onReported();
    }
}

void QuestImageLoadCounter::setTotal(int total) { m_total = total; }

void QuestImageLoadCounter::addTotal(int count) { m_total += count; }

void QuestImageLoadCounter::resetCount() { m_count = 0; }

int QuestImageLoadCounter::getTotal() const { return m_total; }

int QuestImageLoadCounter::getCount() const { return m_count; }

// With a total of 0 this is true before anything reports, and extra reports keep it true.
bool QuestImageLoadCounter::isComplete() const { return m_count >= m_total; }

eng::CallFunc* QuestImageLoadCounter::newCountingAction()
{
    eng::CallFunc* action = eng::CallFunc::create([this] { report(); });
    // This reference is the one the destructor releases.
    action->retain();
    m_actions.push_back(action);
    return action;
}

} // namespace velkaris
