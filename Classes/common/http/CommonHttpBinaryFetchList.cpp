#include "common/http/CommonHttpBinaryFetchList.h"

#include "common/http/CommonHttpBinary.h"
#include "common/http/CommonHttpBinaryDelegate.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/scheduling/Clock.h"
#include "platform/engine/scheduling/Scheduler.h"
#include "platform/http/HttpRequest.h"

#include <string>

namespace corvane {

CommonHttpBinaryFetchList::~CommonHttpBinaryFetchList()
{
    detachAll();
}

bool CommonHttpBinaryFetchList::start(CommonHttpBinaryDelegate* listener, const std::string& url,
                                      const std::string& requestData, const std::string& tag)
{
    CommonHttpBinary* fetch = CommonHttpBinary::create();
    if (fetch == nullptr) {
        return false;
    }
    fetch->retain();
    m_fetches.push_back(fetch);
    fetch->setDelegate(listener);
    fetch->execute(url, requestData, tag);
    return true;
}

void CommonHttpBinaryFetchList::failLater(CommonHttpBinaryDelegate* listener)
{
    if (listener == nullptr) {
        return;
    }
    eng::Scheduler* scheduler = eng::Director::getInstance()->getScheduler();
    const std::string key = "CommonHttpBinaryFetchList::failLater " + std::to_string(++m_failureSerial);
    // Not before the next frame, even when asked while a frame runs.
    const double askedAt = eng::Clock::getInstance()->now();
    ++m_failuresDue;
    scheduler->schedule(
        [this, listener, scheduler, key, askedAt](float) {
            if (eng::Clock::getInstance()->now() == askedAt) {
                return;
            }
            scheduler->unschedule(key, this);
            --m_failuresDue;
            // Last: the listener may destroy this list.
            listener->onHttpBinaryRequestCompleted(nullptr, nullptr, 0, false, nullptr, 0);
        },
        this, 0.0f, eng::Scheduler::kRepeatForever, 0.0f, false, key);
}

void CommonHttpBinaryFetchList::finish(eng::HttpRequest* request)
{
    if (request == nullptr) {
        return;
    }
    for (auto it = m_fetches.begin(); it != m_fetches.end(); ++it) {
        if (*it == request->getTarget()) {
            // The request still holds the transport, which is mid-callback.
            CommonHttpBinary* fetch = *it;
            m_fetches.erase(it);
            fetch->release();
            return;
        }
    }
}

void CommonHttpBinaryFetchList::detachAll()
{
    if (m_failuresDue > 0) {
        eng::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
        m_failuresDue = 0;
    }
    std::vector<CommonHttpBinary*> fetches;
    fetches.swap(m_fetches);
    for (CommonHttpBinary* fetch : fetches) {
        fetch->setDelegate(nullptr);
        fetch->release();
    }
}

std::size_t CommonHttpBinaryFetchList::getCount() const
{
    return m_fetches.size() + m_failuresDue;
}

} // namespace corvane
