#include "HttpClient.h"

#include "HttpRequest.h"
#include "HttpResponse.h"

#include "platform/engine/scheduling/MainThreadQueue.h"
#include "platform/engine/base/Trace.h"

#include <curl/curl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace eng {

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

    long code = 0;
    bool completed = false;
    std::vector<char> data;
    std::vector<char> header;
    std::string error;
    // Why no answer came, in a few words for the trace ("" when one came).
    std::string reason;
    double seconds = 0.0;
};

namespace {

size_t appendBytes(char* bytes, size_t size, size_t count, void* target)
{
    std::vector<char>* buffer = static_cast<std::vector<char>*>(target);
    buffer->insert(buffer->end(), bytes, bytes + size * count);
    return size * count;
}

int checkAbort(void* abort, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<std::atomic<bool>*>(abort)->load() ? 1 : 0;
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

// Drives one transfer to its end: libcurl's result, or a read time-out or
// abort of ours (its text written to errorBuffer). data and header are what
// the write callbacks have received so far.
CURLcode runTransfer(CURLM* multi, CURL* handle, int readTimeout, const std::vector<char>& data,
                     const std::vector<char>& header, const std::atomic<bool>& abort, char* errorBuffer)
{
    // The read time-out is ours, not libcurl's low-speed check: that one
    // averages the speed over a few seconds, so the bytes of a request body
    // just sent kept a silent answer alive seconds past the limit.
    using SteadyClock = std::chrono::steady_clock;
    const auto readLimit = std::chrono::seconds(readTimeout);
    SteadyClock::time_point lastActivity = SteadyClock::now();
    bool connected = false;
    curl_off_t sent = 0;
    std::size_t seen = 0;
    for (;;) {
        int running = 0;
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            return CURLE_FAILED_INIT;
        }
        if (running == 0) {
            int queued = 0;
            const CURLMsg* message = curl_multi_info_read(multi, &queued);
            return message != nullptr && message->msg == CURLMSG_DONE ? message->data.result : CURLE_OK;
        }
        if (abort.load()) {
            return CURLE_ABORTED_BY_CALLBACK;
        }
        const SteadyClock::time_point now = SteadyClock::now();
        // Silence counts once the request may go out: after the connection
        // (and its TLS handshake), which has its own limit.
        curl_off_t pretransfer = 0;
        curl_easy_getinfo(handle, CURLINFO_PRETRANSFER_TIME_T, &pretransfer);
        curl_off_t uploaded = 0;
        curl_easy_getinfo(handle, CURLINFO_SIZE_UPLOAD_T, &uploaded);
        const std::size_t downloaded = data.size() + header.size();
        if (!connected && (pretransfer > 0 || uploaded > 0 || downloaded > 0)) {
            connected = true;
            lastActivity = now;
        }
        if (uploaded != sent || downloaded != seen) {
            sent = uploaded;
            seen = downloaded;
            lastActivity = now;
        }
        int waitMilliseconds = 50;
        if (connected && readTimeout > 0) {
            const auto left = lastActivity + readLimit - now;
            if (left <= SteadyClock::duration::zero()) {
                std::snprintf(errorBuffer, CURL_ERROR_SIZE,
                              "Operation timed out after %d seconds without a byte, %zu bytes received",
                              readTimeout, downloaded);
                return CURLE_OPERATION_TIMEDOUT;
            }
            const auto leftMilliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(left).count() + 1;
            if (leftMilliseconds < waitMilliseconds) {
                waitMilliseconds = static_cast<int>(leftMilliseconds);
            }
        }
        // Wakes at socket activity, libcurl's own timers or the time-out.
        curl_multi_poll(multi, nullptr, 0, waitMilliseconds, nullptr);
    }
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
      m_pendingCount(0),
      m_stopping(false),
      m_abort(false),
      m_ownerPid(::getpid())
{
    // Built before the exit handler is registered, so both outlive the
    // worker at exit.
    MainThreadQueue::getInstance();
    Trace::getInstance();
    curl_global_init(CURL_GLOBAL_DEFAULT);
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
    ++m_pendingCount;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_queued.push_back(std::move(transfer));
    }
    m_wake.notify_one();
}

void HttpClient::setTimeoutForConnect(int seconds) { m_connectTimeout = seconds; }

int HttpClient::getTimeoutForConnect() const { return m_connectTimeout; }

void HttpClient::setTimeoutForRead(int seconds) { m_readTimeout = seconds; }

int HttpClient::getTimeoutForRead() const { return m_readTimeout; }

void HttpClient::setTimeoutForTransfer(int seconds) { m_transferTimeout = seconds; }

int HttpClient::getTimeoutForTransfer() const { return m_transferTimeout; }

size_t HttpClient::getSentCount() const { return m_sentCount; }

size_t HttpClient::getPendingCount() const { return m_pendingCount; }

void HttpClient::runWorker()
{
    for (;;) {
        std::unique_ptr<Transfer> transfer;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_queued.empty(); });
            if (m_stopping) {
                return;
            }
            transfer = std::move(m_queued.front());
            m_queued.pop_front();
        }
        perform(*transfer);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_finished.push_back(std::move(transfer));
        }
        // One task per finished transfer; each takes the oldest, so the
        // order of completion is kept.
        MainThreadQueue::getInstance()->post([this] { deliverNext(); });
    }
}

void HttpClient::perform(Transfer& transfer)
{
    const auto start = std::chrono::steady_clock::now();
    CURL* handle = curl_easy_init();
    CURLM* multi = curl_multi_init();
    if (handle == nullptr || multi == nullptr) {
        transfer.error = "curl_easy_init failed";
        curl_easy_cleanup(handle);
        curl_multi_cleanup(multi);
        transfer.reason = transfer.error;
        return;
    }
    char errorBuffer[CURL_ERROR_SIZE] = {};
    curl_slist* headers = nullptr;
    for (const std::string& line : transfer.headers) {
        headers = curl_slist_append(headers, line.c_str());
    }
    // Bodies over 1 MB would otherwise wait for a "100 Continue" that small
    // servers never send.
    headers = curl_slist_append(headers, "Expect:");

    curl_easy_setopt(handle, CURLOPT_URL, transfer.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    // https roots are verified like on the device: certificate and host name.
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    // Loopback (the local stand-ins) never goes through a proxy.
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
    if (transfer.connectTimeout > 0) {
        curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, static_cast<long>(transfer.connectTimeout));
    }
    // A server that trickles keeps the silence limit from ever running out.
    if (transfer.transferTimeout > 0) {
        curl_easy_setopt(handle, CURLOPT_TIMEOUT, static_cast<long>(transfer.transferTimeout));
    }
    if (transfer.post) {
        curl_easy_setopt(handle, CURLOPT_POST, 1L);
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer.body.size()));
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, transfer.body.empty() ? "" : transfer.body.data());
    } else {
        curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
    }
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &appendBytes);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer.data);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &appendBytes);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &transfer.header);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &checkAbort);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &m_abort);

    curl_multi_add_handle(multi, handle);
    const CURLcode result =
        runTransfer(multi, handle, transfer.readTimeout, transfer.data, transfer.header, m_abort, errorBuffer);
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &transfer.code);
    transfer.completed = result == CURLE_OK;
    if (!transfer.completed) {
        transfer.error = errorBuffer[0] != '\0' ? errorBuffer : curl_easy_strerror(result);
        transfer.reason = failureReason(result);
    }
    curl_multi_remove_handle(multi, handle);
    curl_multi_cleanup(multi);
    curl_easy_cleanup(handle);
    curl_slist_free_all(headers);
    transfer.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void HttpClient::deliverNext()
{
    std::unique_ptr<Transfer> transfer;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_finished.empty()) {
            return;
        }
        transfer = std::move(m_finished.front());
        m_finished.pop_front();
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
    --m_pendingCount;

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
    m_abort = true;
    m_wake.notify_one();
    if (m_worker.joinable()) {
        m_worker.join();
    }
}

void HttpClient::stopAtExit() { getInstance()->stopWorker(); }

} // namespace eng
