/*
 * Drives the shared HTTP client against a small server that runs in the same process, and checks
 * what the completion callback and the trace report. A request goes out from the test's thread,
 * and its completion is put in the main-thread queue and runs when the test drains that queue,
 * which stands for a frame. The callback copies what it saw into an Outcome that the test then
 * reads. Server handlers run on threads of their own, so the state they share with the test is
 * kept under one mutex. Client, queue and trace outlive each test, so the fixture sets the
 * time-outs anew, clears the trace and waits for open transfers before it stops the server.
 */
#include "platform/engine/scheduling/MainThreadQueue.h"
#include "platform/engine/base/Trace.h"
#include "platform/http/HttpClient.h"
#include "platform/http/HttpRequest.h"
#include "platform/http/HttpResponse.h"
#include "support/RefusingPort.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// What a completion callback saw, copied out while the response was alive.
struct Outcome {
    // Counts the runs of the callback: 0 means not yet delivered, and more than 1 would show a
    // completion delivered twice.
    int calls = 0;
    // Starts at -1 because 0 is a real result: the code of a transfer that got no answer.
    long code = -1;
    bool succeed = false;
    std::string body;
    std::string header;
    std::string error;
    std::string tag;
    // Compared with the test's own thread to show where the callback ran.
    std::thread::id thread;
    // Taken inside the callback, so that time measured up to it leaves out what the test does
    // afterwards.
    Clock::time_point at;
};

// What the echo handler saw of one request. It is filled on a server thread, so tests hold the
// mutex while they read it.
struct Received {
    std::string method;
    std::string body;
    std::string contentType;
    std::string userAgent;
    std::string custom;
};

// A small server on 127.0.0.1 for each test, and helpers to send through the
// shared client and run frames until completions have arrived.
class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The limits set here undo those that an earlier test left on the client.
        client = eng::HttpClient::getInstance();
        client->setTimeoutForConnect(5);
        client->setTimeoutForRead(5);
        client->setTimeoutForTransfer(eng::HttpClient::kDefaultTransferTimeout);
        eng::Trace::getInstance()->clear();

        server.Get("/echo", [this](const httplib::Request& request, httplib::Response& response) { echo(request, response); });
        server.Post("/echo", [this](const httplib::Request& request, httplib::Response& response) { echo(request, response); });
        server.Get(R"(/status/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
            response.status = std::stoi(request.matches[1]);
            // A 204 answer has no body by definition, so none is set for it.
            if (response.status != 204) {
                response.set_content("status " + std::string(request.matches[1]), "text/plain");
            }
        });
        // Answers after the given number of milliseconds, or at once when the teardown sets
        // `closing`. The wait gives up the mutex while it lasts, so other handlers can go on
        // meanwhile.
        const auto slow = [this](const httplib::Request& request, httplib::Response& response) {
            std::unique_lock<std::mutex> lock(mutex);
            released.wait_for(lock, std::chrono::milliseconds(std::stoi(request.matches[1])), [this] { return closing; });
            response.set_content("late", "text/plain");
        };
        server.Get(R"(/slow/(\d+))", slow);
        // BYTES of 'z' in chunks of CHUNK, a pause of MS before each.
        server.Get(R"(/trickle/(\d+)/(\d+)/(\d+))", [this](const httplib::Request& request,
                                                           httplib::Response& response) {
            const std::size_t bytes = std::stoul(request.matches[1]);
            const std::size_t chunk = std::stoul(request.matches[2]);
            const int pause = std::stoi(request.matches[3]);
            // The server calls the provider again and again with the offset reached so far, until
            // all bytes are written or it returns false, which breaks the answer off.
            response.set_content_provider(bytes, "application/octet-stream",
                                          [this, bytes, chunk, pause](size_t offset, size_t, httplib::DataSink& sink) {
                                              std::unique_lock<std::mutex> lock(mutex);
                                              if (released.wait_for(lock, std::chrono::milliseconds(pause),
                                                                    [this] { return closing; })) {
                                                  return false;
                                              }
                                              // Unlocked before the write, which can block on a
                                              // slow client; the teardown and the other handlers
                                              // need the same mutex.
                                              lock.unlock();
                                              // The last piece is cut to what is left. With 100
                                              // bytes in chunks of 1 and a pause of 400 ms the
                                              // answer takes 40 s; with 2097152 bytes in chunks of
                                              // 65536 and 40 ms it is 32 pieces in about 1.3 s.
                                              const std::string part(std::min(chunk, bytes - offset), 'z');
                                              return sink.write(part.data(), part.size());
                                          });
        });
        server.Post(R"(/slow/(\d+))", slow);
        // Each answer closes its connection, so that the stop does not wait
        // for one the client keeps open (reuse is tested on the stand-in).
        server.set_keep_alive_max_count(1);
        // Binding is done here and not on the listener's thread, so the port is known before any
        // test builds an address from it.
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        listener = std::thread([this] { server.listen_after_bind(); });
        // stop() before the accept loop runs would be lost and leave the
        // listener waiting for ever.
        const Clock::time_point end = Clock::now() + std::chrono::seconds(10);
        while (!server.is_running() && Clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(server.is_running());
    }

    // The order matters: open transfers are delivered first, while the server can still answer
    // them, then waiting handlers are woken, then the server stops and its thread is joined.
    void TearDown() override
    {
        // Nothing of this test may reach the next one through the shared client.
        EXPECT_TRUE(runFramesUntil([this] { return client->getPendingCount() == 0; }, 20.0));
        {
            std::lock_guard<std::mutex> lock(mutex);
            // Set under the mutex, so that a handler between its look at the flag and its sleep
            // cannot miss the wake-up.
            closing = true;
        }
        released.notify_all();
        server.stop();
        // If the set-up ended before the thread was started, there is nothing to join, and join on
        // such a thread would throw.
        if (listener.joinable()) {
            listener.join();
        }
    }

    void echo(const httplib::Request& request, httplib::Response& response)
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            received.push_back(Received{request.method, request.body, request.get_header_value("Content-Type"),
                                        request.get_header_value("User-Agent"),
                                        request.get_header_value("X-Custom")});
        }
        response.set_header("X-Reply", "yes");
        // The length is given because the text holds a zero byte: without it the string would end
        // after "ok". An empty body thus gets a known answer of four bytes.
        response.set_content(request.body.empty() ? std::string("ok\0!", 4) : request.body,
                             "application/octet-stream");
    }

    std::string url(const std::string& path) const
    {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

    // Sends a request whose callback fills outcome; the caller keeps no
    // reference.
    void send(const std::string& address, Outcome* outcome,
              eng::HttpRequest::Type type = eng::HttpRequest::Type::GET,
              const std::string& body = std::string(), const std::vector<std::string>& headers = {})
    {
        // The new request carries one reference, which the release after the send gives up; from
        // then on the client's own reference keeps it until the completion has run. `outcome` is
        // held as a bare pointer and has to live until then.
        eng::HttpRequest* request = new eng::HttpRequest();
        request->setUrl(address);
        request->setRequestType(type);
        request->setHeaders(headers);
        // Set for a GET too, which lets a test show that the client leaves the data out.
        request->setRequestData(body.data(), body.size());
        // The address doubles as the tag, so a callback can be checked for having been given the
        // right request.
        request->setTag(address);
        request->setResponseCallback(nullptr, [outcome](eng::HttpClient*, eng::HttpResponse* response) {
            ++outcome->calls;
            outcome->code = response->getResponseCode();
            outcome->succeed = response->isSucceed();
            outcome->body.assign(response->getResponseData()->begin(), response->getResponseData()->end());
            outcome->header.assign(response->getResponseHeader()->begin(), response->getResponseHeader()->end());
            outcome->error = response->getErrorBuffer();
            outcome->tag = response->getHttpRequest()->getTag();
            outcome->thread = std::this_thread::get_id();
            outcome->at = Clock::now();
        });
        client->send(request);
        request->release();
    }

    // Runs frames (a queue drain each) until done() holds or the real-time
    // bound passes.
    static bool runFramesUntil(const std::function<bool()>& done, double seconds)
    {
        // The bound is a fraction of seconds in floating point, which does not convert to the
        // clock's whole ticks without a cast.
        const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                         std::chrono::duration<double>(seconds));
        while (Clock::now() < end) {
            eng::MainThreadQueue::getInstance()->drain();
            // Looked at after the drain, so that a completion run in this frame counts at once and
            // whatever the drain releases is gone by then.
            if (done()) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    static bool runFramesUntilCalled(const Outcome& outcome, double seconds = 10.0)
    {
        return runFramesUntil([&outcome] { return outcome.calls > 0; }, seconds);
    }

    eng::HttpClient* client = nullptr;
    httplib::Server server;
    std::thread listener;
    int port = 0;

    // Guards `closing` and `received`, which server threads and the test's thread both use.
    std::mutex mutex;
    // Wakes handlers in the middle of a pause when the test is over, so that an answer due in 6 s
    // does not hold up the teardown.
    std::condition_variable released;
    bool closing = false;
    std::vector<Received> received;
};

double secondsSince(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double>(end - start).count();
}

TEST_F(HttpClientTest, CompletionRunsOnTheMainThreadOnlyWhenAFrameDrainsTheQueue)
{
    Outcome first;
    Outcome second;
    send(url("/echo"), &first);
    send(url("/status/404"), &second);
    // Nothing has been drained yet, so no callback may have run, however fast the server was. Both
    // requests count as pending until their completions are delivered.
    EXPECT_EQ(first.calls, 0);
    EXPECT_EQ(client->getPendingCount(), 2u);

    // Both transfers are over once their completions are queued; still no
    // callback until the frame loop drains.
    const Clock::time_point end = Clock::now() + std::chrono::seconds(10);
    while (eng::MainThreadQueue::getInstance()->pendingCount() < 2 && Clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The queue must hold both completions before the checks below mean anything; otherwise zero
    // calls might only say that the answers had not come.
    ASSERT_EQ(eng::MainThreadQueue::getInstance()->pendingCount(), 2u);
    EXPECT_EQ(first.calls + second.calls, 0);

    eng::MainThreadQueue::getInstance()->drain();
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 1);
    EXPECT_EQ(first.thread, std::this_thread::get_id());
    EXPECT_EQ(second.thread, std::this_thread::get_id());
    EXPECT_LE(first.at, second.at);  // in the order sent
    EXPECT_EQ(first.tag, url("/echo"));
    EXPECT_EQ(client->getPendingCount(), 0u);
}

// Whoever waits for the transfers (the host between frames) reads the
// arrived count: a transfer counted there must already have its completion
// queued, or the next frame misses it and the answer comes a frame late.
TEST_F(HttpClientTest, ATransferCountedAsArrivedHasItsCompletionQueued)
{
    eng::MainThreadQueue* queue = eng::MainThreadQueue::getInstance();
    // The gap between counting a transfer and queueing its completion would be very short, so one
    // round could easily pass by luck. Many rounds make a wrong order likely to show.
    for (int i = 0; i < 300; ++i) {
        Outcome outcome;
        send(url("/echo"), &outcome);
        // A spin, no sleep: the queue is looked at the moment the count
        // changes, as the host's wait does.
        const Clock::time_point end = Clock::now() + std::chrono::seconds(10);
        while (client->getArrivedCount() == 0 && Clock::now() < end) {
        }
        ASSERT_EQ(client->getArrivedCount(), 1u);
        ASSERT_EQ(queue->pendingCount(), 1u) << "transfer " << i;
        // The drain also brings the arrived count back to 0, which the loop of the next round
        // relies on.
        queue->drain();
        ASSERT_EQ(outcome.calls, 1);
    }
}

TEST_F(HttpClientTest, SendFromInsideACompletionIsDeliveredInALaterFrame)
{
    Outcome inner;
    // Starts as true, so the test cannot pass unless the callback has run and set it.
    bool innerSeenInSameFrame = true;
    eng::HttpRequest* request = new eng::HttpRequest();
    request->setUrl(url("/echo"));
    request->setResponseCallback(nullptr, [&](eng::HttpClient* sender, eng::HttpResponse*) {
        send(url("/echo"), &inner);
        EXPECT_EQ(sender, client);
        // Read straight after the inner send, while the outer callback is still running: sending
        // must not call back on the spot.
        innerSeenInSameFrame = inner.calls > 0;
    });
    client->send(request);
    request->release();
    ASSERT_TRUE(runFramesUntilCalled(inner));
    EXPECT_FALSE(innerSeenInSameFrame);
}

TEST_F(HttpClientTest, PostCarriesItsBodyAndHeaderLinesAsGiven)
{
    // The length of 30 takes in the 29 characters written out and the zero that ends the literal.
    // The body so holds two zero bytes, a byte above 127, a bare space and lower-case escapes,
    // each of which would change if the client encoded it or treated it as a C string.
    const std::string body("json_data=%7b%7d&key=a b&x=\0\xff", 30);
    const std::vector<std::string> headers = {"Content-Type: application/x-www-form-urlencoded",
                                              "User-Agent: Velkaris/1.0.0 (Android 13)", "X-Custom: one, two"};
    Outcome outcome;
    send(url("/echo"), &outcome, eng::HttpRequest::Type::POST, body, headers);
    ASSERT_TRUE(runFramesUntilCalled(outcome));

    // The server's thread wrote `received`, so it is read under the mutex even though the answer
    // is already here.
    std::lock_guard<std::mutex> lock(mutex);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].body, body);
    EXPECT_EQ(received[0].contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(received[0].userAgent, "Velkaris/1.0.0 (Android 13)");
    EXPECT_EQ(received[0].custom, "one, two");
    EXPECT_TRUE(outcome.succeed);
    EXPECT_EQ(outcome.code, 200);
    EXPECT_EQ(outcome.body, body);  // every byte back, the zero included
    EXPECT_NE(outcome.header.find("X-Reply: yes"), std::string::npos);
    EXPECT_EQ(outcome.error, "");
}

TEST_F(HttpClientTest, GetSendsNoBodyEvenWhenDataIsSet)
{
    Outcome outcome;
    send(url("/echo"), &outcome, eng::HttpRequest::Type::GET, "ignored");
    ASSERT_TRUE(runFramesUntilCalled(outcome));
    std::lock_guard<std::mutex> lock(mutex);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "GET");
    EXPECT_EQ(received[0].body, "");
    // This is the handler's answer to an empty body, so it confirms from the other side that no
    // data was sent.
    EXPECT_EQ(outcome.body, std::string("ok\0!", 4));
}

TEST_F(HttpClientTest, AnswersSucceedOnlyFrom200To299AndKeepTheirBody)
{
    struct Case {
        int status;
        bool succeed;
    };
    // 208 and 299 show that success is a range and not a list of common codes; 301 and 304 lie
    // just above it and count as failures without being errors.
    const Case cases[] = {{200, true}, {204, true}, {208, true}, {299, true}, {301, false}, {304, false},
                          {404, false}, {412, false}, {500, false}, {503, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        Outcome outcome;
        send(url("/status/" + std::to_string(c.status)), &outcome);
        ASSERT_TRUE(runFramesUntilCalled(outcome));
        EXPECT_EQ(outcome.code, c.status);
        EXPECT_EQ(outcome.succeed, c.succeed);
        // A status such as 503 still means that an answer came. The error text is kept for
        // transfers that got none, so the two kinds of failure can be told apart.
        EXPECT_EQ(outcome.error, "");  // the transfer itself completed
        // Answers with 204 or 304 carry no body, so there is nothing to compare for them.
        if (c.status != 204 && c.status != 304) {
            EXPECT_EQ(outcome.body, "status " + std::to_string(c.status));
        }
    }
}

TEST_F(HttpClientTest, TransfersWithoutAnAnswerFailWithStatusZero)
{
    const RefusingPort refusing;
    // The ftp address names the port of the running server, so its failure cannot be put down to a
    // port where nobody listens.
    const std::string addresses[] = {
        refusing.url("/refused"),
        "",
        "file:///etc/hostname",  // only http and https are ever fetched
        "ftp://127.0.0.1:" + std::to_string(port) + "/echo",
    };
    for (const std::string& address : addresses) {
        SCOPED_TRACE(address);
        Outcome outcome;
        send(address, &outcome);
        // Even an address that can be turned down at once is reported through the queue and not
        // from within the send.
        EXPECT_EQ(outcome.calls, 0);
        ASSERT_TRUE(runFramesUntilCalled(outcome));
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_EQ(outcome.code, 0);
        EXPECT_FALSE(outcome.succeed);
        EXPECT_NE(outcome.error, "");
        EXPECT_EQ(outcome.body, "");
    }
    std::lock_guard<std::mutex> lock(mutex);
    // None of the addresses led to a request that reached the echo handler.
    EXPECT_TRUE(received.empty());
}

// The read time-out ends a silent answer when it is due, in real time: a
// POST's body just sent does not push it back (a speed averaged over a few
// seconds once did, by about 7 s).
TEST_F(HttpClientTest, ReadTimeOutEndsASilentAnswerWhenItIsDue)
{
    // Stands for an ordinary form post of some 650 bytes; the body of 2 MB further down takes
    // noticeably longer to send.
    const std::string form = "json_data=" + std::string(600, 'a') + "&signature=" + std::string(40, 'f');
    const struct {
        const char* what;
        eng::HttpRequest::Type type;
        std::string body;
        std::vector<std::string> headers;
    } cases[] = {
        {"GET", eng::HttpRequest::Type::GET, "", {}},
        {"POST", eng::HttpRequest::Type::POST, form, {"Content-Type: application/x-www-form-urlencoded"}},
        {"POST of 2 MB", eng::HttpRequest::Type::POST, std::string(2 * 1024 * 1024, 'b'),
         {"Content-Type: application/octet-stream"}},
    };
    // One second of silence is allowed while the server keeps quiet for six, so a time-out is the
    // only way for these transfers to end early.
    client->setTimeoutForRead(1);
    for (const auto& c : cases) {
        const Clock::time_point start = Clock::now();
        Outcome outcome;
        send(url("/slow/6000"), &outcome, c.type, c.body, c.headers);
        ASSERT_TRUE(runFramesUntilCalled(outcome)) << c.what;
        EXPECT_EQ(outcome.code, 0) << c.what;
        EXPECT_FALSE(outcome.succeed) << c.what;
        EXPECT_NE(outcome.error.find("timed out"), std::string::npos) << c.what << ": " << outcome.error;
        // Measured from before the send to the callback, so connecting and sending the body are
        // included. The time-out must not come before 1 s, and a quarter of a second is left for
        // the rest.
        const double elapsed = secondsSince(start, outcome.at);
        EXPECT_GE(elapsed, 1.0) << c.what;
        EXPECT_LT(elapsed, 1.25) << c.what;
    }
    // The trace says why the first transfer got no answer.
    const std::vector<std::string> lines = eng::Trace::getInstance()->getTexts("request");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(std::regex_match(lines[0], std::regex(R"(GET /slow/6000 0 \d+\.\d\ds timed out)"))) << lines[0];
}

// The transfer limit ends an answer whose bytes keep the silence limit from
// running out; an answer that arrives slowly but within it comes whole.
TEST_F(HttpClientTest, TheTransferLimitEndsATrickleButLetsASlowLargeAnswerThrough)
{
    // A byte every 0.4 s stays well inside this limit, so only the limit on the whole transfer can
    // end the trickle.
    client->setTimeoutForRead(1);
    // Wide enough that the large answer fits on a loaded machine.
    client->setTimeoutForTransfer(5);
    const struct {
        const char* what;
        std::string path;
        bool whole;
    } cases[] = {
        {"a byte every 0.4 s", "/trickle/100/1/400", false},
        {"2 MB in 1.3 s", "/trickle/2097152/65536/40", true},
    };
    for (const auto& c : cases) {
        const Clock::time_point start = Clock::now();
        Outcome outcome;
        send(url(c.path), &outcome);
        // The wait is longer than the transfer limit of 5 s, so that the client and not this loop
        // decides the outcome.
        ASSERT_TRUE(runFramesUntilCalled(outcome, 15.0)) << c.what;
        const double elapsed = secondsSince(start, outcome.at);
        EXPECT_EQ(outcome.succeed, c.whole) << c.what << ": " << outcome.error;
        if (c.whole) {
            EXPECT_EQ(outcome.body.size(), 2097152u) << c.what;
        } else {
            EXPECT_NE(outcome.error.find("timed out"), std::string::npos) << c.what << ": " << outcome.error;
            // The client's own clock starts a little after ours; the trickle
            // itself would take 40 s.
            EXPECT_GE(elapsed, 4.9) << c.what;
            EXPECT_LT(elapsed, 8.0) << c.what;
        }
    }
    const std::vector<std::string> lines = eng::Trace::getInstance()->getTexts("request");
    ASSERT_EQ(lines.size(), 2u);
    // The status is left open because the header may have arrived before the transfer was cut; the
    // reason at the end is what counts.
    EXPECT_TRUE(std::regex_match(lines[0], std::regex(R"(GET /trickle/100/1/400 \d+ \d+\.\d\ds timed out)"))) << lines[0];
}

TEST_F(HttpClientTest, ConnectTimeOutEndsAConnectionThatIsNeverAccepted)
{
    // A listener with a full backlog drops further connection attempts, so
    // the connect hangs until the time-out.
    const int listening = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port in the address is zero, so the system picks a free one; getsockname then writes the
    // real number back for the connects below.
    ASSERT_EQ(::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listening, 0), 0);
    ::getsockname(listening, reinterpret_cast<sockaddr*>(&address), &length);
    const int filler = ::socket(AF_INET, SOCK_STREAM, 0);
    // This connection is not accepted either and takes the one place that a backlog of 0 leaves on
    // Linux.
    ASSERT_EQ(::connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

    client->setTimeoutForConnect(1);
    // Far longer than the connect limit, so an end within 4 s can only come from that limit.
    client->setTimeoutForRead(30);
    const Clock::time_point start = Clock::now();
    Outcome outcome;
    send("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/", &outcome);
    // An expectation and not an assertion, so that both sockets are closed even if the callback
    // does not come.
    EXPECT_TRUE(runFramesUntilCalled(outcome));
    ::close(filler);
    ::close(listening);
    EXPECT_EQ(outcome.code, 0);
    EXPECT_FALSE(outcome.succeed);
    EXPECT_LT(secondsSince(start, outcome.at), 4.0);
}

TEST_F(HttpClientTest, EachTransferKeepsTheTimeOutsSetWhenItWasSent)
{
    // The second transfer starts only after the first has timed out, when
    // the client-wide read time-out is short again: it must run with the
    // longer one it was sent with.
    Outcome cut;
    Outcome patient;
    // The first request would be answered after 4 s but may wait only 1. The second is answered
    // after 1.5 s, which fits the 5 s set when it is sent but not the 1 s set right after.
    client->setTimeoutForRead(1);
    send(url("/slow/4000"), &cut);
    client->setTimeoutForRead(5);
    send(url("/slow/1500"), &patient);
    client->setTimeoutForRead(1);
    // The getter tells the client-wide value, whatever limits the transfers under way took with
    // them.
    EXPECT_EQ(client->getTimeoutForRead(), 1);

    ASSERT_TRUE(runFramesUntilCalled(patient, 15.0));
    EXPECT_EQ(cut.calls, 1);
    EXPECT_FALSE(cut.succeed);
    EXPECT_EQ(cut.code, 0);
    EXPECT_TRUE(patient.succeed);
    EXPECT_EQ(patient.body, "late");
}

// A counted object that reports its own destruction through a flag, which has to outlive it.
class Target : public eng::Ref {
public:
    explicit Target(bool* destroyed) : m_destroyed(destroyed) {}
    ~Target() override { *m_destroyed = true; }

private:
    bool* m_destroyed;
};

TEST_F(HttpClientTest, RequestAndTargetOutliveTheirCallersUntilTheCompletionHasRun)
{
    // The number of counted objects before the test creates its own; coming back to it at the end
    // shows that none was leaked.
    const int before = eng::Ref::getLiveCount();
    bool targetGone = false;
    bool targetAliveInCallback = false;
    std::string tagInCallback;
    Target* target = new Target(&targetGone);
    eng::HttpRequest* request = new eng::HttpRequest();
    request->setUrl(url("/slow/300"));
    request->setTag("kept");
    request->setResponseCallback(target, [&](eng::HttpClient*, eng::HttpResponse* response) {
        targetAliveInCallback = !targetGone && response->getHttpRequest()->getTarget() == target;
        tagInCallback = response->getHttpRequest()->getTag();
    });
    // After the two releases below, the test owns neither object. The client holds the request and
    // the request holds the target, which is all that keeps them alive.
    client->send(request);
    request->release();
    target->release();
    // The answer takes 300 ms and no frame has run, so this looks at the target while the transfer
    // is still open.
    EXPECT_FALSE(targetGone);

    ASSERT_TRUE(runFramesUntil([&] { return !tagInCallback.empty(); }, 10.0));
    EXPECT_TRUE(targetAliveInCallback);
    EXPECT_EQ(tagInCallback, "kept");
    // Delivered: the client has let go of the request, and so of its target.
    EXPECT_TRUE(targetGone);
    EXPECT_EQ(eng::Ref::getLiveCount(), before);
}

TEST_F(HttpClientTest, AResponseKeptByTheCallbackKeepsRequestAndTarget)
{
    const int before = eng::Ref::getLiveCount();
    bool targetGone = false;
    eng::HttpResponse* kept = nullptr;
    Target* target = new Target(&targetGone);
    eng::HttpRequest* request = new eng::HttpRequest();
    request->setUrl(url("/echo"));
    request->setTag("later");
    request->setResponseCallback(target, [&](eng::HttpClient*, eng::HttpResponse* response) {
        // Without this reference the response would be gone once the callback returned, and `kept`
        // would point to freed memory.
        response->retain();
        kept = response;
    });
    client->send(request);
    request->release();
    target->release();

    ASSERT_TRUE(runFramesUntil([&] { return kept != nullptr; }, 10.0));
    // The client has let go by now, so the target lives only through the chain from response to
    // request to target.
    EXPECT_FALSE(targetGone);
    EXPECT_STREQ(kept->getHttpRequest()->getTag(), "later");
    EXPECT_EQ(kept->getResponseCode(), 200);
    // Drops the last reference in that chain, so response, request and target go together.
    kept->release();
    EXPECT_TRUE(targetGone);
    EXPECT_EQ(eng::Ref::getLiveCount(), before);
}

TEST_F(HttpClientTest, TraceNamesMethodPathStatusAndTimeButNoHostQueryOrBody)
{
    Outcome posted;
    Outcome missing;
    Outcome refused;
    // The word "secret" is put in the query, the body and a header, so that the search over the
    // lines below would find a leak from any of them.
    send(url("/echo?uiid=device-secret"), &posted, eng::HttpRequest::Type::POST, "json_data=body-secret",
         {"Uiid: header-secret"});
    send(url("/status/404"), &missing);
    const RefusingPort refusing;
    send(refusing.url("/gone"), &refused);
    // Taken once all three are sent, to show that delivering answers does not change the count.
    const size_t sentBefore = client->getSentCount();
    // Waiting for the last one is enough, as completions run in the order of the sends.
    ASSERT_TRUE(runFramesUntil([&] { return refused.calls > 0; }, 10.0));
    EXPECT_EQ(client->getSentCount(), sentBefore);

    const std::vector<std::string> lines = eng::Trace::getInstance()->getTexts("request");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(std::regex_match(lines[0], std::regex(R"(POST /echo 200 \d+\.\d\ds)"))) << lines[0];
    EXPECT_TRUE(std::regex_match(lines[1], std::regex(R"(GET /status/404 404 \d+\.\d\ds)"))) << lines[1];
    EXPECT_TRUE(std::regex_match(lines[2], std::regex(R"(GET /gone 0 \d+\.\d\ds connection refused)"))) << lines[2];
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("secret"), std::string::npos) << line;
        EXPECT_EQ(line.find("127.0.0.1"), std::string::npos) << line;
    }
}

// A TLS server on 127.0.0.1 whose certificate nobody vouches for.
class SelfSignedServer {
public:
    SelfSignedServer()
    {
        m_key = EVP_RSA_gen(2048);
        m_certificate = X509_new();
        ASN1_INTEGER_set(X509_get_serialNumber(m_certificate), 1);
        // Valid from a minute ago for an hour to come, so that its dates give no reason to refuse
        // it.
        X509_gmtime_adj(X509_getm_notBefore(m_certificate), -60);
        X509_gmtime_adj(X509_getm_notAfter(m_certificate), 3600);
        X509_set_pubkey(m_certificate, m_key);
        // The name belongs to the certificate and is changed in place, so it is not freed on its
        // own.
        X509_NAME* name = X509_get_subject_name(m_certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        // With the issuer equal to the subject and its own key as signer, the certificate vouches
        // for itself and leads to no known authority.
        X509_set_issuer_name(m_certificate, name);
        X509_sign(m_certificate, m_key, EVP_sha256());
        m_server.reset(new httplib::SSLServer(m_certificate, m_key));
        m_server->Get("/", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("secret", "text/plain");
        });
        m_port = m_server->bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server->listen_after_bind(); });
        // The constructor returns only when connections are accepted, so a test can use the
        // address at once.
        while (!m_server->is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ~SelfSignedServer()
    {
        // The server's thread uses m_server, so it is stopped and joined before the server is
        // destroyed. The certificate and the key were handed to the server and are freed after it.
        m_server->stop();
        m_thread.join();
        m_server.reset();
        X509_free(m_certificate);
        EVP_PKEY_free(m_key);
    }
    // A copy would hold the same bare pointers and free them a second time.
    SelfSignedServer(const SelfSignedServer&) = delete;
    SelfSignedServer& operator=(const SelfSignedServer&) = delete;

    std::string url() const { return "https://127.0.0.1:" + std::to_string(m_port) + "/"; }

private:
    EVP_PKEY* m_key = nullptr;
    X509* m_certificate = nullptr;
    std::unique_ptr<httplib::SSLServer> m_server;
    std::thread m_thread;
    int m_port = 0;
};

// The trace says why a transfer got no answer, so that a person reading it
// knows what to fix.
TEST_F(HttpClientTest, ATransferWithoutAnAnswerSaysWhyInTheTrace)
{
    const RefusingPort refusing;
    const SelfSignedServer untrusted;
    struct Case {
        std::string url;
        std::string reason;
    };
    // Each address fails at a different stage: connecting, checking the certificate, starting TLS
    // with a server that speaks plain HTTP, and the scheme, before anything is sent.
    const Case cases[] = {
        {refusing.url("/gone"), "connection refused"},
        {untrusted.url(), "certificate refused"},
        {"https://127.0.0.1:" + std::to_string(port) + "/echo", "TLS handshake failed"},
        {"ftp://127.0.0.1/file", "not an http or https address"},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so that the single line found afterwards belongs to this request.
        eng::Trace::getInstance()->clear();
        Outcome outcome;
        send(c.url, &outcome);
        ASSERT_TRUE(runFramesUntilCalled(outcome)) << c.url;
        EXPECT_FALSE(outcome.succeed) << c.url;
        const std::vector<std::string> lines = eng::Trace::getInstance()->getTexts("request");
        ASSERT_EQ(lines.size(), 1u) << c.url;
        // The match covers the whole line, so the reason must stand at its very end with nothing
        // after it.
        EXPECT_TRUE(std::regex_match(lines[0], std::regex(R"(GET /\S* 0 \d+\.\d\ds )" + c.reason))) << lines[0];
    }
}

TEST_F(HttpClientTest, SendCountsAcceptedRequestsAndIgnoresNull)
{
    const size_t before = client->getSentCount();
    client->send(nullptr);
    EXPECT_EQ(client->getSentCount(), before);
    Outcome outcome;
    send(url("/echo"), &outcome);
    // The count rises with the send itself; no frame has run yet.
    EXPECT_EQ(client->getSentCount(), before + 1);
    // The callback writes to the local `outcome`, so the test stays until it has run.
    ASSERT_TRUE(runFramesUntilCalled(outcome));
}

// Exit while a transfer hangs: the worker is stopped and joined at once and
// nothing crashes or leaks on the way out (the sanitizers check the child).
TEST(HttpClientExitTest, ExitWithATransferInFlightIsQuickAndClean)
{
    // In this style the child starts the test program afresh instead of going on from a bare fork,
    // which would copy the client's state without its running threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const Clock::time_point start = Clock::now();
    // The child fills a backlog so that the first connect hangs, sends a second request behind it
    // and gives the client 200 ms to get going. std::exit then runs the destructors of static
    // objects with both requests still undelivered.
    EXPECT_EXIT(
        {
            const int listening = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            socklen_t length = sizeof address;
            ::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address);
            ::listen(listening, 0);
            ::getsockname(listening, reinterpret_cast<sockaddr*>(&address), &length);
            const int filler = ::socket(AF_INET, SOCK_STREAM, 0);
            ::connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address);

            eng::HttpClient* client = eng::HttpClient::getInstance();
            client->setTimeoutForConnect(30);
            eng::HttpRequest* hanging = new eng::HttpRequest();
            hanging->setUrl("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/");
            client->send(hanging);
            hanging->release();
            eng::HttpRequest* queued = new eng::HttpRequest();
            queued->setUrl("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/queued");
            client->send(queued);
            queued->release();
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    // The connect limit in the child is 30 s, so an exit that waited for the hanging transfer
    // would go well past this bound.
    EXPECT_LT(secondsSince(start, Clock::now()), 10.0);
}

} // namespace
