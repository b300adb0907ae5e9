#include "HttpClient.h"

#include "HttpRequest.h"
#include "HttpResponse.h"

#include "platform/engine/scheduling/MainThreadQueue.h"
#include "platform/engine/base/Trace.h"

#include <curl/curl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace eng {

namespace {

using SteadyClock = std::chrono::steady_clock;

// The worker's wait when nothing is on the wire; send() and the stop wake it
// at once.
const int kIdleWaitMilliseconds = 1000;
// The longest wait for socket activity while transfers run, so that the
// silence limits are checked in good time.
const int kBusyWaitMilliseconds = 50;

} // namespace

// What the worker needs and what it brings back; plain data only, so the
// worker never touches the request (reference counts are main-thread only).
struct HttpClient::Transfer {
    HttpRequest* request = nullptr;  // main thread only

    std::string url;
    bool post = false;
    std::vector<std::string> headers;
    std::vector<char> body;
    int connectTimeout = 0;
    int readTimeout = 0;
    int transferTimeout = 0;

    // The worker's while the transfer is on the wire.
    CURL* handle = nullptr;
    curl_slist* headerList = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    SteadyClock::time_point start;
    SteadyClock::time_point lastActivity;
    bool connected = false;
    curl_off_t sentBytes = 0;
    std::size_t seenBytes = 0;
    // Times the request was about to go out.
    int requestsOut = 0;

    long code = 0;
    bool completed = false;
    std::vector<char> data;
    std::vector<char> header;
    std::string error;
    // Why no answer came, in a few words for the trace ("" when one came).
    std::string reason;
    double seconds = 0.0;
    // Under the client's mutex: the transfer is over.
    bool over = false;

    // Puts the transfer on the wire; false, with the error set, when libcurl
    // cannot take it.
    bool begin(CURLM* multi);
    // Takes the transfer off the wire with its result.
    void finish(CURLM* multi, CURLcode result);
    // Takes the easy handle off the multi handle (when it is on it) and frees
    // it with the header list.
    void release(CURLM* multi);
    // Milliseconds until the silence limit runs out (kBusyWaitMilliseconds
    // at most), or -1 once it has, with the error text written.
    int silenceLeft(SteadyClock::time_point now);
    // libcurl's pre-request callback: lets the request go out once (below).
    static int allowOneRequest(void* transfer, char*, char*, int, int);
};

namespace {

size_t appendBytes(char* bytes, size_t size, size_t count, void* target)
{
    std::vector<char>* buffer = static_cast<std::vector<char>*>(target);
    buffer->insert(buffer->end(), bytes, bytes + size * count);
    return size * count;
}

// The path alone: the host and the query (which may carry identifiers)
// stay out of the trace.
std::string pathOf(const std::string& url)
{
    std::string path = "(invalid url)";
    CURLU* parsed = curl_url();
    if (parsed == nullptr) {
        return path;
    }
    char* part = nullptr;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK
        && curl_url_get(parsed, CURLUPART_PATH, &part, 0) == CURLUE_OK) {
        path = part;
        curl_free(part);
    }
    curl_url_cleanup(parsed);
    return path;
}

// What a person reading the trace needs to know of a transfer that got no
// answer; libcurl's own text names the host and port, which stay out.
std::string failureReason(CURLcode result)
{
    switch (result) {
    case CURLE_COULDNT_CONNECT:
        return "connection refused";
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return "host not found";
    case CURLE_OPERATION_TIMEDOUT:
        return "timed out";
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_ISSUER_ERROR:
        return "certificate refused";
    case CURLE_SSL_CONNECT_ERROR:
        return "TLS handshake failed";
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_PARTIAL_FILE:
        return "connection closed without an answer";
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return "not an http or https address";
    case CURLE_ABORTED_BY_CALLBACK:
        return "aborted";
    default:
        return curl_easy_strerror(result);
    }
}

} // namespace

bool HttpClient::Transfer::begin(CURLM* multi)
{
    start = SteadyClock::now();
    lastActivity = start;
    handle = curl_easy_init();
    if (handle == nullptr) {
        error = "curl_easy_init failed";
        reason = error;
        return false;
    }
    for (const std::string& line : headers) {
        headerList = curl_slist_append(headerList, line.c_str());
    }
    // Bodies over 1 MB would otherwise wait for a "100 Continue" that small
    // servers never send.
    headerList = curl_slist_append(headerList, "Expect:");

    curl_easy_setopt(handle, CURLOPT_PRIVATE, this);
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headerList);
    // https roots are verified like on the device: certificate and host name.
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    // Loopback (the local stand-ins) never goes through a proxy.
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
    if (connectTimeout > 0) {
        curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, static_cast<long>(connectTimeout));
    }
    // A server that trickles keeps the silence limit from ever running out.
    if (transferTimeout > 0) {
        curl_easy_setopt(handle, CURLOPT_TIMEOUT, static_cast<long>(transferTimeout));
    }
    if (post) {
        curl_easy_setopt(handle, CURLOPT_POST, 1L);
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, body.empty() ? "" : body.data());
    } else {
        curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
    }
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &appendBytes);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &data);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &appendBytes);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &header);
    curl_easy_setopt(handle, CURLOPT_PREREQFUNCTION, &Transfer::allowOneRequest);
    curl_easy_setopt(handle, CURLOPT_PREREQDATA, this);
    if (curl_multi_add_handle(multi, handle) != CURLM_OK) {
        error = "curl_multi_add_handle failed";
        reason = error;
        release(nullptr);
        return false;
    }
    return true;
}

// libcurl sends a request again, on a new connection, when a kept-alive
// connection closes before any answer (a server may drop an idle connection
// just as it is reused). The server may have done what the first one asked
// (a purchase) before it closed, so the second is refused: one send, one
// request on the wire, as on a fresh connection.
int HttpClient::Transfer::allowOneRequest(void* transfer, char*, char*, int, int)
{
    Transfer* const self = static_cast<Transfer*>(transfer);
    ++self->requestsOut;
    return self->requestsOut > 1 ? CURL_PREREQFUNC_ABORT : CURL_PREREQFUNC_OK;
}

void HttpClient::Transfer::finish(CURLM* multi, CURLcode result)
{
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &code);
    completed = result == CURLE_OK;
    if (!completed) {
        if (result == CURLE_ABORTED_BY_CALLBACK && requestsOut > 1) {
            // Told as libcurl tells a new connection closed without an answer.
            result = CURLE_GOT_NOTHING;
            std::snprintf(errorBuffer, CURL_ERROR_SIZE, "%s", "Empty reply from server");
        }
        error = errorBuffer[0] != '\0' ? errorBuffer : curl_easy_strerror(result);
        reason = failureReason(result);
    }
    release(multi);
    seconds = std::chrono::duration<double>(SteadyClock::now() - start).count();
}

void HttpClient::Transfer::release(CURLM* multi)
{
    if (multi != nullptr) {
        curl_multi_remove_handle(multi, handle);
    }
    curl_easy_cleanup(handle);
    handle = nullptr;
    curl_slist_free_all(headerList);
    headerList = nullptr;
}

int HttpClient::Transfer::silenceLeft(SteadyClock::time_point now)
{
    // The read time-out is ours, not libcurl's low-speed check: that one
    // averages the speed over a few seconds, so the bytes of a request body
    // just sent kept a silent answer alive seconds past the limit.
    // Silence counts once the request may go out: after the connection (and
    // its TLS handshake), which has its own limit.
    curl_off_t pretransfer = 0;
    curl_easy_getinfo(handle, CURLINFO_PRETRANSFER_TIME_T, &pretransfer);
    curl_off_t uploaded = 0;
    curl_easy_getinfo(handle, CURLINFO_SIZE_UPLOAD_T, &uploaded);
    const std::size_t downloaded = data.size() + header.size();
    if (!connected && (pretransfer > 0 || uploaded > 0 || downloaded > 0)) {
        connected = true;
        lastActivity = now;
    }
    if (uploaded != sentBytes || downloaded != seenBytes) {
        sentBytes = uploaded;
        seenBytes = downloaded;
        lastActivity = now;
    }
    if (!connected || readTimeout <= 0) {
        return kBusyWaitMilliseconds;
    }
    const auto left = lastActivity + std::chrono::seconds(readTimeout) - now;
    if (left <= SteadyClock::duration::zero()) {
        std::snprintf(errorBuffer, CURL_ERROR_SIZE,
                      "Operation timed out after %d seconds without a byte, %zu bytes received", readTimeout,
                      downloaded);
        return -1;
    }
    const auto leftMilliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(left).count() + 1;
    return leftMilliseconds < kBusyWaitMilliseconds ? static_cast<int>(leftMilliseconds) : kBusyWaitMilliseconds;
}

HttpClient* HttpClient::getInstance()
{
    // Never deleted: see the header.
    static HttpClient* const client = new HttpClient();
    return client;
}

HttpClient::HttpClient()
    : m_connectTimeout(30),
      m_readTimeout(60),
      m_transferTimeout(kDefaultTransferTimeout),
      m_sentCount(0),
      m_arrived(0),
      m_stopping(false),
      m_multi(nullptr),
      m_ownerPid(::getpid())
{
    // Built before the exit handler is registered, so both outlive the
    // worker at exit.
    MainThreadQueue::getInstance();
    Trace::getInstance();
    curl_global_init(CURL_GLOBAL_DEFAULT);
    CURLM* const multi = curl_multi_init();
    // Idle connections kept for reuse: one per transfer that may run.
    curl_multi_setopt(multi, CURLMOPT_MAXCONNECTS, static_cast<long>(kMaxTransfers));
    m_multi = multi;
    m_worker = std::thread(&HttpClient::runWorker, this);
    std::atexit(&HttpClient::stopAtExit);
}

void HttpClient::send(HttpRequest* request)
{
    if (request == nullptr) {
        return;
    }
    request->retain();
    std::unique_ptr<Transfer> transfer(new Transfer());
    transfer->request = request;
    transfer->url = request->getUrl();
    transfer->post = request->getRequestType() == HttpRequest::Type::POST;
    transfer->headers = request->getHeaders();
    if (transfer->post) {
        transfer->body.assign(request->getRequestData(),
                              request->getRequestData() + request->getRequestDataSize());
    }
    transfer->connectTimeout = m_connectTimeout;
    transfer->readTimeout = m_readTimeout;
    transfer->transferTimeout = m_transferTimeout;
    ++m_sentCount;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_queued.push_back(transfer.get());
        m_sent.push_back(std::move(transfer));
    }
    if (m_multi != nullptr) {
        curl_multi_wakeup(static_cast<CURLM*>(m_multi));
    }
}

void HttpClient::setTimeoutForConnect(int seconds) { m_connectTimeout = seconds; }

int HttpClient::getTimeoutForConnect() const { return m_connectTimeout; }

void HttpClient::setTimeoutForRead(int seconds) { m_readTimeout = seconds; }

int HttpClient::getTimeoutForRead() const { return m_readTimeout; }

void HttpClient::setTimeoutForTransfer(int seconds) { m_transferTimeout = seconds; }

int HttpClient::getTimeoutForTransfer() const { return m_transferTimeout; }

size_t HttpClient::getSentCount() const { return m_sentCount; }

size_t HttpClient::getPendingCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sent.size();
}

size_t HttpClient::getArrivedCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_arrived;
}

size_t HttpClient::getUnarrivedCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sent.size() - m_arrived;
}

void HttpClient::runWorker()
{
    CURLM* const multi = static_cast<CURLM*>(m_multi);
    std::vector<Transfer*> running;
    for (;;) {
        std::vector<Transfer*> starting;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stopping) {
                break;
            }
            while (running.size() + starting.size() < kMaxTransfers && !m_queued.empty()) {
                starting.push_back(m_queued.front());
                m_queued.pop_front();
            }
        }
        for (Transfer* transfer : starting) {
            if (transfer->begin(multi)) {
                running.push_back(transfer);
            } else {
                arrive(*transfer);
            }
        }

        int active = 0;
        if (curl_multi_perform(multi, &active) != CURLM_OK) {
            for (Transfer* transfer : running) {
                transfer->finish(multi, CURLE_FAILED_INIT);
                arrive(*transfer);
            }
            running.clear();
        }
        bool ended = false;
        int queued = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            // The message goes with its handle: read it first.
            const CURLcode result = message->data.result;
            char* found = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &found);
            Transfer* const transfer = reinterpret_cast<Transfer*>(found);
            running.erase(std::find(running.begin(), running.end(), transfer));
            transfer->finish(multi, result);
            arrive(*transfer);
            ended = true;
        }

        // Wakes at socket activity, libcurl's own timers, the nearest
        // silence limit, a send or the stop.
        int waitMilliseconds = running.empty() ? kIdleWaitMilliseconds : kBusyWaitMilliseconds;
        const SteadyClock::time_point now = SteadyClock::now();
        for (auto it = running.begin(); it != running.end();) {
            const int left = (*it)->silenceLeft(now);
            if (left < 0) {
                Transfer* const transfer = *it;
                it = running.erase(it);
                transfer->finish(multi, CURLE_OPERATION_TIMEDOUT);
                arrive(*transfer);
                ended = true;
                continue;
            }
            waitMilliseconds = std::min(waitMilliseconds, left);
            ++it;
        }
        // A place freed on the wire goes to the next queued transfer at once.
        if (!ended) {
            curl_multi_poll(multi, nullptr, 0, waitMilliseconds, nullptr);
        }
    }
    // At exit: what is on the wire is cut; its completion is never delivered.
    for (Transfer* transfer : running) {
        transfer->release(multi);
    }
}

void HttpClient::arrive(Transfer& transfer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    transfer.over = true;
    // One task per completion; each takes the oldest, so the order sent is
    // kept. Posted before the count is let go: whoever sees a transfer
    // counted as arrived finds its delivery in the queue.
    while (m_arrived < m_sent.size() && m_sent[m_arrived]->over) {
        ++m_arrived;
        MainThreadQueue::getInstance()->post([this] { deliverNext(); });
    }
}

void HttpClient::deliverNext()
{
    std::unique_ptr<Transfer> transfer;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_arrived == 0) {
            return;
        }
        transfer = std::move(m_sent.front());
        m_sent.pop_front();
        --m_arrived;
    }
    HttpRequest* const request = transfer->request;
    HttpResponse* const response = new HttpResponse(request);
    response->setResponseCode(transfer->code);
    response->setSucceed(transfer->completed && transfer->code >= 200 && transfer->code <= 299);
    response->setResponseData(std::move(transfer->data));
    response->setResponseHeader(std::move(transfer->header));
    response->setErrorBuffer(transfer->error);

    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.2fs", transfer->seconds);
    Trace::getInstance()->record("request", std::string(transfer->post ? "POST " : "GET ")
                                                + pathOf(transfer->url) + " "
                                                + std::to_string(transfer->code) + " " + seconds
                                                + (transfer->reason.empty() ? "" : " " + transfer->reason));

    // A copy: the callback may replace the request's callback while it runs.
    const HttpRequest::Callback callback = request->getCallback();
    if (callback) {
        callback(this, response);
    }
    response->release();
    request->release();
}

void HttpClient::stopWorker()
{
    if (::getpid() != m_ownerPid) {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    if (m_multi != nullptr) {
        curl_multi_wakeup(static_cast<CURLM*>(m_multi));
    }
    if (m_worker.joinable()) {
        m_worker.join();
    }
    // Closes the connections kept open.
    curl_multi_cleanup(static_cast<CURLM*>(m_multi));
    m_multi = nullptr;
}

void HttpClient::stopAtExit() { getInstance()->stopWorker(); }

} // namespace eng
