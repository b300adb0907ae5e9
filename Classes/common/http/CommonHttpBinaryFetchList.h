#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace eng {
class HttpRequest;
}

namespace corvane {

class CommonHttpBinary;
class CommonHttpBinaryDelegate;

// The binary fetches that one listener has in flight. The HTTP client keeps
// a transport alive until its completion, but not the transport's listener:
// a listener that goes away first must detach, or the late completion would
// reach a freed object. Holds one reference to each transport until its
// fetch ends or the list detaches. Main thread only.
class CommonHttpBinaryFetchList {
public:
    CommonHttpBinaryFetchList() = default;
    // Detaches from every fetch still in flight.
    ~CommonHttpBinaryFetchList();

    CommonHttpBinaryFetchList(const CommonHttpBinaryFetchList&) = delete;
    CommonHttpBinaryFetchList& operator=(const CommonHttpBinaryFetchList&) = delete;

    // A new transport with listener as its delegate, kept here and executed
    // with url, requestData and tag. False when no transport could be made.
    bool start(CommonHttpBinaryDelegate* listener, const std::string& url, const std::string& requestData,
               const std::string& tag);
    // A fetch that cannot start (nothing to fetch, or no transport): the
    // listener hears of it as of a failed fetch, with a null request and
    // response, status 0 and no bytes, on a later frame and never inside
    // this call, so that whoever waits for the load learns of its end.
    void failLater(CommonHttpBinaryDelegate* listener);
    // Forgets the fetch whose request has completed (its completion target);
    // nothing for a request that is not one of them.
    void finish(eng::HttpRequest* request);
    // Every fetch still in flight loses its delegate, so its completion is
    // dropped, and failures not yet told are dropped; the list is empty after.
    void detachAll();
    // Fetches in flight, and failures not yet told.
    std::size_t getCount() const;

private:
    std::vector<CommonHttpBinary*> m_fetches;
    std::size_t m_failuresDue = 0;
    unsigned int m_failureSerial = 0;
};

} // namespace corvane
