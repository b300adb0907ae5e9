#include "common/http/CommonHttpBinaryFetchList.h"

#include "common/http/CommonHttpBinary.h"
#include "platform/http/HttpRequest.h"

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
    std::vector<CommonHttpBinary*> fetches;
    fetches.swap(m_fetches);
    for (CommonHttpBinary* fetch : fetches) {
        fetch->setDelegate(nullptr);
        fetch->release();
    }
}

std::size_t CommonHttpBinaryFetchList::getCount() const
{
    return m_fetches.size();
}

} // namespace corvane
