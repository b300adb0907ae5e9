#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include <sys/types.h>

namespace eng {

class HttpRequest;

// The engine's one asynchronous HTTP client, on libcurl. send() queues a
// transfer; the client's worker thread runs up to kMaxTransfers transfers at
// once, the others waiting in the order sent, and keeps each connection open
// for the next transfer to the same server where the server allows it (HTTP
// keep-alive). Every completion is delivered on the main thread through
// MainThreadQueue, i.e. in a later frame, never inside send(), and in the
// order the requests were sent: a transfer that ends early waits for those
// sent before it, so the game sees its answers in the same order however the
// transfers overlap.
//
// Everything public is main thread only. The worker never touches an engine
// object: send() copies what the transfer needs and the response is built on
// the main thread.
class HttpClient {
public:
    // Created on first use (on the main thread); never destroyed. At process
    // exit the worker is stopped (transfers on the wire are cut) and joined;
    // completions not yet delivered are dropped and their requests are kept,
    // not released, since their targets may need engine parts already gone.
    static HttpClient* getInstance();

    // Queues request and retains it until its completion has been delivered:
    // the callback gets (this client, a response that retains the request),
    // then the client drops the response and its reference to the request.
    // The transfer takes the time-outs set now; later changes do not reach
    // it. A null request is ignored. The request goes out once: when a
    // kept-alive connection closes before any answer, the transfer fails as
    // on a new connection (libcurl would send it again on another one, and
    // so repeat what the server may already have done).
    void send(HttpRequest* request);

    // Client-wide time-outs in whole seconds, taken by each send(), measured
    // in real time by the worker (a transfer on the wire takes real time).
    // Connect: the limit on setting up the connection (CURLOPT_CONNECTTIMEOUT).
    // Read: the limit on a silence once connected, while the request goes out
    // and the answer comes in: no byte sent or received for that long fails
    // the transfer at that moment (to within a few milliseconds); not a limit
    // on the whole transfer. 0 or less: no limit of ours (libcurl keeps its
    // own 300 s connect limit). Defaults: 30 and 60.
    void setTimeoutForConnect(int seconds);
    int getTimeoutForConnect() const;
    void setTimeoutForRead(int seconds);
    int getTimeoutForRead() const;
    // Transfer: the limit on the whole transfer from its start, connection
    // included, however the bytes trickle (CURLOPT_TIMEOUT); past it the
    // transfer fails as a read time-out does. 0 or less: none. Default
    // kDefaultTransferTimeout, 180 s: a 2 MB answer on a slow phone link
    // of 100 kbit/s (12.5 KB/s) takes about 170 s.
    void setTimeoutForTransfer(int seconds);
    int getTimeoutForTransfer() const;
    static constexpr int kDefaultTransferTimeout = 180;

    // Transfers on the wire at once.
    static constexpr size_t kMaxTransfers = 6;

    // Requests accepted by send() since start.
    size_t getSentCount() const;
    // Requests sent whose completion has not been delivered yet.
    size_t getPendingCount() const;
    // Of those, the ones whose transfer is over and whose completion waits
    // for the frame loop (a completion posted to MainThreadQueue, not yet
    // run); less than getPendingCount() while a transfer is queued, on the
    // wire, or over but sent after one that is not.
    size_t getArrivedCount() const;
    // Requests sent whose completion is not in the frame loop's queue yet:
    // queued, on the wire, or over behind one that is not.
    size_t getUnarrivedCount() const;

    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

private:
    struct Transfer;

    HttpClient();
    ~HttpClient() = delete;

    void runWorker();
    // Worker: marks the transfer over and posts a delivery for each
    // transfer at the head of the sent ones that is now over.
    void arrive(Transfer& transfer);
    void deliverNext();
    void stopWorker();
    static void stopAtExit();

    int m_connectTimeout;
    int m_readTimeout;
    int m_transferTimeout;
    size_t m_sentCount;

    // Shared with the worker, under m_mutex: every transfer sent and not
    // yet delivered, in the order sent (owned here); those of them not on
    // the wire yet; how many at the head are over (each has its delivery
    // posted).
    mutable std::mutex m_mutex;
    std::deque<std::unique_ptr<Transfer>> m_sent;
    std::deque<Transfer*> m_queued;
    size_t m_arrived;
    bool m_stopping;

    // libcurl's multi handle (CURLM), which keeps the open connections:
    // the worker's alone, except that send() and stopWorker() wake it.
    void* m_multi;
    std::thread m_worker;
    // A forked child (death tests) has no worker to join.
    pid_t m_ownerPid;
};

} // namespace eng
