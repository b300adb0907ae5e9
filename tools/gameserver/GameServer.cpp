/*
 * Answers HTTP requests on the loopback address from a data folder, checks what API clients send
 * and plays the faults set on a path. The library calls handle() on its own threads; it picks the
 * control commands, a picture, a file or an API document, then applies a fault, stores a record
 * and returns, after which the library sends the answer. Data folder, faults, records and saved
 * documents are shared between those threads and the callers of GameServer, under one mutex that
 * is not recursive. start() must succeed before the port and root URL mean anything, and stop()
 * wakes paused answers before it joins the listening thread.
 */
#include "tools/gameserver/GameServer.h"

#include "platform/settings/Settings.h"
#include "platform/json/JsonReader.h"
#include "tools/gameserver/DataDirectory.h"
#include "tools/gameserver/FormBody.h"
#include "tools/gameserver/PlaceholderImage.h"
#include "tools/gameserver/SavedDocuments.h"
#include "tools/gameserver/ScalarCheck.h"
#include "tools/gameserver/Signature.h"

#include <httplib.h>
#include <picojson.h>

#include <arpa/inet.h>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <map>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>

namespace gameserver {

namespace {

// Used both as the address to listen on and as the only client address that handle() accepts.
const char* const kLoopback = "127.0.0.1";
const char* const kBattleRecordUploadPath = "s2log/quest/battle/set_data";
const char* const kDebugSavePath = "kanvo_debug/appli_save";

// Ties the start of a request path to a folder. What follows the prefix is appended to the folder
// as it stands, so the entries end in "/".
struct FileRoot {
    const char* prefix;   // below the server root
    const char* folder;   // below the data folder
    const char* fallback; // second folder tried, or null
};

// The backup media root mirrors the media host, as the real backup does.
const FileRoot kFileRoots[] = {
    { "staticjson/", "staticjson/", nullptr },
    { "static/img/", "static/img/", "media/ios_velka/" },
    { "media/", "media/", nullptr },
    { "update/", "update/", nullptr },
};

// A text shorter than the prefix compares as unequal, so no length check is needed.
bool startsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

// Null means that the path belongs to no file root and is treated as an API endpoint. The loop
// runs to the end, so a later entry would win if two prefixes matched; those in the table exclude
// one another.
const FileRoot* fileRootOf(const std::string& path)
{
    const FileRoot* found = nullptr;
    for (const FileRoot& root : kFileRoots) {
        if (startsWith(path, root.prefix)) {
            found = &root;
        }
    }
    return found;
}

// Built through picojson so that quotes and control characters in the message, which may repeat
// client input, come out escaped.
std::string jsonMessage(const std::string& message)
{
    picojson::object object;
    object["message"] = picojson::value(message);
    return picojson::value(object).serialize();
}

// httplib keeps the connection to itself; the one socket whose local port is
// ours and whose peer port is the client's is that connection (every one of
// ours for client port 0).
void dropConnection(int serverPort, int clientPort)
{
    // This listing of the process's open descriptors is a Linux feature; where it cannot be
    // opened, nothing is dropped.
    DIR* fds = opendir("/proc/self/fd");
    if (fds == nullptr) {
        return;
    }
    while (dirent* entry = readdir(fds)) {
        const int fd = std::atoi(entry->d_name);
        // Skips the standard streams and the descriptor of this listing. The entries "." and ".."
        // turn into 0 and are skipped by the same test.
        if (fd <= 2 || fd == dirfd(fds)) {
            continue;
        }
        sockaddr_in local {};
        sockaddr_in peer {};
        socklen_t localLength = sizeof(local);
        socklen_t peerLength = sizeof(peer);
        // Descriptors that are not sockets fail the first call. The listening socket has no peer
        // and fails the second, so it is left alone.
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localLength) != 0
            || getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerLength) != 0
            || local.sin_family != AF_INET || peer.sin_family != AF_INET) {
            continue;
        }
        if (ntohs(local.sin_port) == serverPort && (clientPort == 0 || ntohs(peer.sin_port) == clientPort)) {
            // Shut down, not closed: the library still owns the descriptor and closes it itself.
            // Closing it here could let the number be reused while the library still holds it.
            shutdown(fd, SHUT_RDWR);
        }
    }
    closedir(fds);
}

} // namespace

std::string GameServer::unservedWarning(const std::string& path)
{
    return "gameserver: warning: " + path
        + " is neither an API endpoint nor a file of the data folder; the fault plays only if something asks"
          " for that path";
}

// Methods that take the mutex themselves, such as store(), takeFault(), releaseCount(), wait() and
// delayAnswer(), would deadlock if called with it held. serves() and faultList() do not lock and
// rely on the caller to hold it.
struct GameServer::Impl {
    mutable std::mutex mutex;
    // Notified by stop() and release(). Waiters test stopping, and delayAnswer() also tests the
    // release count.
    std::condition_variable wake;
    bool stopping = false;
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    int port = 0;
    std::string salt;
    DataDirectory data;
    // Keyed by the request path without its leading "/", with one fault per path: a new one
    // replaces the old.
    std::map<std::string, Fault> faults;
    // How often each path's delayed answers were released (see release()).
    std::map<std::string, int> releases;
    std::vector<RequestRecord> records;
    SavedDocuments saved;
    std::string recordPath;
    std::ofstream recordFile;

    std::string rootUrl() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }

    void handle(const httplib::Request& request, const std::string& body, httplib::Response& response);
    void handleControl(const std::string& path, const httplib::Request& request, const std::string& body,
        httplib::Response& response);
    // Under the mutex.
    bool serves(const std::string& path) const;
    std::string faultList() const;
    bool takeFault(const std::string& path, Fault* fault);
    void serveFile(const FileRoot& root, const std::string& path, RequestRecord* record,
        httplib::Response& response);
    void serveApi(const std::string& path, const httplib::Request& request, const std::string& body,
        RequestRecord* record, httplib::Response& response);
    void serveImage(const std::string& path, const httplib::Request& request, RequestRecord* record,
        httplib::Response& response);
    void saveDocument(const FormBody& form, const std::string& json, RequestRecord* record,
        httplib::Response& response);
    void refuse(int status, const std::string& message, RequestRecord* record, httplib::Response& response);
    int releaseCount(const std::string& path) const;
    // A delayed answer's pause: until it has passed, the server stops or
    // path is released again after released releases.
    void delayAnswer(int milliseconds, const std::string& path, int released);
    void store(const RequestRecord& record);
    void wait(int milliseconds);
    // The answer's body sent one byte at a time, each after the pause.
    void trickle(int milliseconds, httplib::Response& response);
};

GameServer::GameServer()
    : m_impl(new Impl)
{
    // No lock is needed, since no other thread can know the object yet.
    m_impl->data.setRoot(defaultDataDir());
}

// The request handlers hold a plain pointer to Impl, so the listening thread must have ended
// before Impl is destroyed.
GameServer::~GameServer() { stop(); }

std::string GameServer::defaultDataDir()
{
    // An unset and an empty variable are treated alike: the folder is then relative to the working
    // directory.
    const char* source = std::getenv("VELKARIS_SOURCE_DIR");
    if (source != nullptr && source[0] != '\0') {
        return std::string(source) + "/tools/gameserver/data";
    }
    return "tools/gameserver/data";
}

void GameServer::setDataDir(const std::string& dir)
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    // The chosen world is kept even if the new folder lacks it; reads then find the base files
    // only.
    m_impl->data.setRoot(dir);
}

std::string GameServer::getDataDir() const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->data.getRoot();
}

std::string GameServer::unknownWorldMessage(const std::string& world, const std::vector<std::string>& worlds)
{
    std::string list;
    for (const std::string& name : worlds) {
        list += (list.empty() ? "" : ", ") + name;
    }
    return "gameserver: unknown world \"" + world + "\"; the worlds are " + list;
}

bool GameServer::setWorld(const std::string& world, std::string* error)
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    // A refused name leaves the current world in place, and the message lists the names that would
    // be accepted.
    if (m_impl->data.setWorld(world)) {
        return true;
    }
    if (error != nullptr) {
        *error = unknownWorldMessage(world, m_impl->data.getWorlds());
    }
    return false;
}

std::string GameServer::getWorld() const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->data.getWorld();
}

std::vector<std::string> GameServer::getWorlds() const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->data.getWorlds();
}

void GameServer::setSigningSalt(const std::string& salt)
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    // A salt set here before start() takes precedence over the one from the settings.
    m_impl->salt = salt;
}

bool GameServer::setRecordFile(const std::string& path)
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    // Closing a stream that has no open file sets its fail bit, so the state is reset before the
    // next open.
    m_impl->recordFile.close();
    m_impl->recordFile.clear();
    // Cleared before opening, so a failure leaves no record file named. The earlier file is
    // already closed by then and gets no more lines.
    m_impl->recordPath.clear();
    m_impl->recordFile.open(path, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!m_impl->recordFile) {
        return false;
    }
    m_impl->recordPath = path;
    return true;
}

std::string GameServer::getRecordFile() const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->recordPath;
}

bool GameServer::start(int port, std::string* error)
{
    std::string ignored;
    // Lets the code below write its message without testing for null each time.
    std::string* message = error != nullptr ? error : &ignored;
    if (m_impl->server) {
        *message = "gameserver: already running";
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(m_impl->mutex);
        // The order is a salt already set, then the settings loaded in this process, then the
        // settings file. The result is kept, so a later start() does not look it up again.
        if (m_impl->salt.empty()) {
            const settings::Settings* current = settings::Settings::getInstance();
            if (current->isLoaded()) {
                m_impl->salt = current->getSigningSalt();
            } else {
                settings::Settings fromFile;
                std::string settingsError;
                if (!fromFile.load(settings::Settings::defaultPath(), &settingsError)) {
                    *message = "gameserver: no signing salt (" + settingsError + ")";
                    return false;
                }
                m_impl->salt = fromFile.getSigningSalt();
            }
        }
        // A former stop() left this true, and every pause would then end at once.
        m_impl->stopping = false;
    }
    // A client that hangs up while an answer is written must not end the
    // process; the library sends without MSG_NOSIGNAL.
    std::signal(SIGPIPE, SIG_IGN);

    std::unique_ptr<httplib::Server> server(new httplib::Server);
    // 64 * 1024 * 1024 is 67108864 bytes, or 64 MiB.
    server->set_payload_max_length(64 * 1024 * 1024);
    // An answer goes out in more than one write (head, then body): without
    // this the second waits for the client's delayed acknowledgement (40 ms)
    // on a connection kept open, as servers on the web do not make it wait.
    server->set_tcp_nodelay(true);
    Impl* impl = m_impl.get();
    // The patterns match every path; sorting them out is left to handle().
    server->Get(".*", [impl](const httplib::Request& request, httplib::Response& response) {
        impl->handle(request, request.body, response);
    });
    // A request that announces no body has none (a bare "curl -X POST");
    // the library alone would wait for the peer to close before answering.
    const auto withBody = [impl](const httplib::Request& request, httplib::Response& response,
                              const httplib::ContentReader& reader) {
        std::string body;
        if (request.has_header("Content-Length") || request.has_header("Transfer-Encoding")) {
            const auto append = [&body](const char* data, size_t length) {
                body.append(data, length);
                return true;
            };
            // Nothing of ours takes multipart bodies: read and dropped.
            const bool read = request.is_multipart_form_data()
                ? reader([](const httplib::MultipartFormData&) { return true; },
                      [](const char*, size_t) { return true; })
                : reader(append);
            if (!read) {
                // A status of 400 or above that the library has already set is kept; otherwise the
                // answer becomes 400. The request does not reach handle(), so it leaves no record
                // and uses up no fault.
                if (response.status < 400) {
                    response.status = 400;
                }
                response.set_content(jsonMessage("gameserver: the request body could not be read"),
                    "application/json; charset=utf-8");
                return;
            }
        }
        impl->handle(request, body, response);
    };
    server->Post(".*", withBody);
    server->Put(".*", withBody);
    server->Delete(".*", withBody);
    server->Patch(".*", withBody);
    int bound = -1;
    // Port 0 asks the system for a free port, and the number it gave is kept as the server's port.
    if (port == 0) {
        bound = server->bind_to_any_port(kLoopback);
    } else if (server->bind_to_port(kLoopback, port)) {
        bound = port;
    }
    // Returning here destroys the local server and leaves m_impl->server empty, so start() can be
    // tried again with another port.
    if (bound <= 0) {
        *message = "gameserver: cannot listen on 127.0.0.1:" + std::to_string(port);
        return false;
    }
    // Set before the thread begins, because handlers build URLs from the port and use it to find
    // connections.
    m_impl->port = bound;
    // Ownership moves to m_impl on the next line, so the thread gets a plain pointer. It stays
    // valid because stop() joins the thread before it resets the server.
    httplib::Server* raw = server.get();
    m_impl->server = std::move(server);
    m_impl->thread = std::thread([raw] { raw->listen_after_bind(); });
    // The library's stop() does nothing until its loop has begun, so a stop
    // right after start would otherwise never end.
    while (!raw->is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void GameServer::stop()
{
    // Makes a second call, or one without a start, do nothing; the destructor relies on that.
    if (!m_impl->server) {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_impl->mutex);
        // Changed under the mutex so that a waiter cannot test the flag, miss the notification and
        // then sleep out its whole pause.
        m_impl->stopping = true;
    }
    // Paused answers occupy library threads, and without this the join below would last until
    // their pauses had run out.
    m_impl->wake.notify_all();
    m_impl->server->stop();
    // A connection the client keeps open for its next request would hold
    // the stop for the library's keep-alive time (5 s).
    dropConnection(m_impl->port, 0);
    if (m_impl->thread.joinable()) {
        m_impl->thread.join();
    }
    // Only after the join, since the thread runs inside this object. An empty pointer is also what
    // isRunning() and start() go by.
    m_impl->server.reset();
    m_impl->port = 0;
}

bool GameServer::isRunning() const { return m_impl->server != nullptr; }

int GameServer::getPort() const { return m_impl->port; }

std::string GameServer::getRootUrl() const { return m_impl->rootUrl(); }

// "media/" is one of the prefixes in kFileRoots, so paths below this URL are served as files.
std::string GameServer::getMediaRootUrl() const { return m_impl->rootUrl() + "media/"; }

void GameServer::setFault(const std::string& path, const Fault& fault)
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    // The path has no leading "/", as in "newquest/quest", because handle() strips it before the
    // lookup. A path that nothing serves is accepted too.
    m_impl->faults[path] = fault;
}

bool GameServer::serves(const std::string& path) const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->serves(path);
}

std::vector<std::pair<std::string, Fault>> GameServer::getFaults() const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    // A copy, sorted by path; a limited fault shows the number of requests it still has to fail.
    return std::vector<std::pair<std::string, Fault>>(m_impl->faults.begin(), m_impl->faults.end());
}

void GameServer::clearFault(const std::string& path)
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    // Affects later requests only. An answer already pausing goes on waiting; release() is what
    // ends it early.
    m_impl->faults.erase(path);
}

void GameServer::release(const std::string& path)
{
    {
        std::lock_guard<std::mutex> lock(m_impl->mutex);
        m_impl->faults.erase(path);
        // A count and not a flag, so that several answers pausing on one path each see the change,
        // while a request that arrives later starts from the new count and pauses normally.
        ++m_impl->releases[path];
    }
    m_impl->wake.notify_all();
}

void GameServer::clearFaults()
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->faults.clear();
}

std::vector<RequestRecord> GameServer::getRecords() const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    // A copy in the order in which the records were stored. That can differ from the order of
    // arrival, as requests are handled in parallel.
    return m_impl->records;
}

std::vector<RequestRecord> GameServer::getRecords(const std::string& path) const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    std::vector<RequestRecord> matching;
    for (const RequestRecord& record : m_impl->records) {
        if (record.getPath() == path) {
            matching.push_back(record);
        }
    }
    return matching;
}

bool GameServer::getSavedDocument(const std::string& name, std::string* json) const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->saved.find(name, json);
}

std::vector<std::string> GameServer::getSavedDocumentNames() const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->saved.names();
}

void GameServer::clearRecords()
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    // Clears the list in memory only; lines already written to the record file stay there.
    m_impl->records.clear();
}

void GameServer::Impl::store(const RequestRecord& record)
{
    // One lock covers both the list and the file, so their order agrees and lines from two threads
    // do not mix.
    std::lock_guard<std::mutex> lock(mutex);
    records.push_back(record);
    if (recordFile.is_open()) {
        recordFile << record.toJsonLine() << '\n';
        // Flushed after each line so that another process can read the record while the server is
        // still running.
        recordFile.flush();
    }
}

// Hands out a copy of the path's fault and counts this request against it. With a count of 2, the
// first request leaves 1 and the second removes the fault; a count of 0 stays until it is cleared.
bool GameServer::Impl::takeFault(const std::string& path, Fault* fault)
{
    std::lock_guard<std::mutex> lock(mutex);
    const auto it = faults.find(path);
    if (it == faults.end()) {
        return false;
    }
    *fault = it->second;
    // The copy is made before this step because erasing the entry ends the life of the stored
    // fault.
    if (it->second.getTimes() > 0) {
        const int left = it->second.getTimes() - 1;
        if (left == 0) {
            faults.erase(it);
        } else {
            it->second.setTimes(left);
        }
    }
    // Filled in on the copy only: the stored fault keeps its empty URL, so each request gets one
    // with the port of the moment.
    if (fault->getKind() == Fault::FAULT_STATUS && fault->getStatus() == 412 && fault->getUrl().empty()) {
        fault->setUrl(rootUrl() + "update/index.html");
    }
    return true;
}

void GameServer::Impl::trickle(int milliseconds, httplib::Response& response)
{
    // Captured by value below, because the library calls the provider after handle() has returned.
    // The full length is announced up front, while the bytes follow singly.
    const std::string bytes = response.body;
    const std::string contentType = response.get_header_value("Content-Type");
    response.body.clear();
    // Called again with a growing offset until all bytes are out. With a pause of 500 ms, a body
    // of 20 bytes takes about 10 seconds.
    response.set_content_provider(bytes.size(), contentType.c_str(),
        [this, bytes, milliseconds](size_t offset, size_t, httplib::DataSink& sink) {
            wait(milliseconds);
            {
                std::lock_guard<std::mutex> lock(mutex);
                // Tested after the pause, since stop() may have cut it short; returning false
                // makes the library give up the answer.
                if (stopping) {
                    return false;
                }
            }
            return sink.write(bytes.data() + offset, 1);
        });
}

void GameServer::Impl::wait(int milliseconds)
{
    std::unique_lock<std::mutex> lock(mutex);
    // Only stopping ends this pause early. A release() also wakes the thread, but the condition is
    // still false and it sleeps on, so a trickled answer is not hurried.
    wake.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return stopping; });
}

int GameServer::Impl::releaseCount(const std::string& path) const
{
    std::lock_guard<std::mutex> lock(mutex);
    const auto it = releases.find(path);
    // A path that was not released counts as 0, and asking does not create an entry.
    return it == releases.end() ? 0 : it->second;
}

void GameServer::Impl::delayAnswer(int milliseconds, const std::string& path, int released)
{
    // The condition is tested before the first sleep, so a release since the count was read ends
    // the pause at once. releases[path] may create an entry of 0 here, the same value
    // releaseCount() reports for a missing one.
    std::unique_lock<std::mutex> lock(mutex);
    wake.wait_for(lock, std::chrono::milliseconds(milliseconds),
        [this, &path, released] { return stopping || releases[path] != released; });
}

// Gives the client and the stored record the same message. The method only fills in the answer, so
// the caller must return after it.
void GameServer::Impl::refuse(int status, const std::string& message, RequestRecord* record,
    httplib::Response& response)
{
    response.status = status;
    response.set_content(jsonMessage(message), "application/json; charset=utf-8");
    record->setError(message);
}

bool GameServer::Impl::serves(const std::string& path) const
{
    std::string ignored;
    const FileRoot* root = fileRootOf(path);
    if (root == nullptr) {
        // The document is read in full and thrown away; only the success counts.
        return data.readDocument(path, &ignored);
    }
    // "static/img/a.png" gives "a.png", tried first as "static/img/a.png" and then as
    // "media/ios_velka/a.png".
    const std::string below = path.substr(std::string(root->prefix).size());
    return data.read(std::string(root->folder) + below, &ignored)
        || (root->fallback != nullptr && data.read(std::string(root->fallback) + below, &ignored));
}

std::string GameServer::Impl::faultList() const
{
    picojson::object list;
    for (const auto& entry : faults) {
        // The count still to run is included, as in "503*2", so the list shows how far a limited
        // fault has come.
        list[entry.first] = picojson::value(entry.second.describeWithTimes());
    }
    return picojson::value(list).serialize();
}

// Must be called without the mutex, as several steps lock it themselves. The normal answer is
// worked out first and a fault then changes it, so the request checks run even on a path with a
// fault.
void GameServer::Impl::handle(const httplib::Request& request, const std::string& body, httplib::Response& response)
{
    // Refused before anything else; such a request is not recorded.
    if (request.remote_addr != kLoopback) {
        response.status = 403;
        response.set_content(jsonMessage("gameserver: loopback clients only"), "application/json; charset=utf-8");
        return;
    }
    // "/media/a.png" becomes "media/a.png", the form used by the fault list, the file roots and
    // the records.
    const std::string path = request.path.empty() ? std::string() : request.path.substr(1);
    // Control requests leave no record and meet no fault, so reading the records does not add to
    // them.
    if (startsWith(path, "_control/")) {
        handleControl(path, request, body, response);
        return;
    }

    RequestRecord record;
    record.setMethod(request.method);
    record.setPath(path);
    record.setClientPort(request.remote_port);
    for (const auto& header : request.headers) {
        // The library's own bookkeeping, not sent by the client.
        if (header.first == "REMOTE_ADDR" || header.first == "REMOTE_PORT" || header.first == "LOCAL_ADDR"
            || header.first == "LOCAL_PORT") {
            continue;
        }
        record.addHeader(header.first, header.second);
    }

    const FileRoot* fileRoot = fileRootOf(path);
    // Tested before the file roots, so a picture path is answered by the generator whatever the
    // table holds.
    if (startsWith(path, PlaceholderImage::kPrefix)) {
        serveImage(path, request, &record, response);
    } else if (fileRoot != nullptr) {
        if (request.method != "GET" && request.method != "POST") {
            refuse(405, "gameserver: files are fetched by GET or POST", &record, response);
        } else {
            serveFile(*fileRoot, path, &record, response);
        }
    } else {
        serveApi(path, request, body, &record, response);
    }

    // A malformed request is answered as refused: a fault must not hide a
    // client that sent something wrong.
    const bool malformed = response.status == 400 || response.status == 405;
    // Read before the fault is taken, so that a release in between is seen.
    const int released = releaseCount(path);
    Fault fault;
    // The order matters: a malformed request does not reach takeFault(), so it does not use up one
    // of a limited fault's requests.
    if (malformed || !takeFault(path, &fault)) {
        record.setStatus(response.status);
        store(record);
        return;
    }
    record.setFault(fault.describe());
    switch (fault.getKind()) {
    case Fault::FAULT_STATUS: {
        // Replaces both the status and the body worked out above, whatever they were.
        response.status = fault.getStatus();
        if (fault.getStatus() == 412) {
            // 412 alone carries a "url" member in place of a message; takeFault() has filled it in
            // if the fault had none.
            picojson::object object;
            object["url"] = picojson::value(fault.getUrl());
            response.set_content(picojson::value(object).serialize(), "application/json; charset=utf-8");
        } else {
            response.set_content(jsonMessage("gameserver: fault " + fault.describe() + " on " + path),
                "application/json; charset=utf-8");
        }
        break;
    }
    case Fault::FAULT_CLOSE:
        // Status 0 in a record means that no answer was sent. The record is stored before the
        // drop, so a client that notices the closed connection can already find it.
        record.setStatus(0);
        store(record);
        dropConnection(port, request.remote_port);
        return;
    case Fault::FAULT_DELAY:
        // The pause itself comes at the end, after the record is stored.
        break;
    case Fault::FAULT_TRICKLE:
        // The body moves into a provider that sends it later; the status stays as it was.
        trickle(fault.getDelayMilliseconds(), response);
        break;
    default:
        // Other statuses go out unaltered: a 404 keeps its own message, though the record still
        // names the fault.
        if (response.status == 200) {
            const std::string body = fault.alterBody(response.body);
            response.set_content(body, fault.getKind() == Fault::FAULT_NOT_JSON ? "text/html; charset=utf-8"
                                                                          : "application/json; charset=utf-8");
        }
        break;
    }
    // Stored before the answer is sent, since the library writes only after this method returns.
    // The record of a delayed request can thus be read while its client is still waiting.
    record.setStatus(response.status);
    store(record);
    if (fault.getKind() == Fault::FAULT_DELAY) {
        // Gets the count read before the fault was taken, so a release() after that point ends the
        // pause at once.
        delayAnswer(fault.getDelayMilliseconds(), path, released);
    }
}

void GameServer::Impl::serveFile(const FileRoot& root, const std::string& path, RequestRecord* record,
    httplib::Response& response)
{
    const FileRoot* fileRoot = &root;
    const std::string below = path.substr(std::string(fileRoot->prefix).size());
    std::string bytes;
    // Held over both reads, so the root and the world cannot change between the folder and its
    // fallback.
    std::lock_guard<std::mutex> lock(mutex);
    const bool found = data.read(std::string(fileRoot->folder) + below, &bytes)
        || (fileRoot->fallback != nullptr && data.read(std::string(fileRoot->fallback) + below, &bytes));
    if (!found) {
        response.status = 404;
        response.set_content(jsonMessage("gameserver: no file " + path), "application/json; charset=utf-8");
        record->setError("no file " + path);
        return;
    }
    response.status = 200;
    // The type follows the requested path, not the folder in which the file was found.
    response.set_content(bytes, DataDirectory::contentTypeFor(path).c_str());
}

// The checks run from the outside in: method, content type, form, field order, signature, JSON,
// value types. The first that fails answers and returns, so each later step can rely on the
// earlier ones.
void GameServer::Impl::serveApi(const std::string& path, const httplib::Request& request, const std::string& body,
    RequestRecord* record, httplib::Response& response)
{
    if (request.method != "POST") {
        refuse(405, "gameserver: API requests are POST; " + request.method + " " + path, record, response);
        return;
    }
    const std::string contentType = request.get_header_value("Content-Type");
    // Only the start is compared, so a charset after the type is accepted.
    if (!startsWith(contentType, "application/x-www-form-urlencoded")) {
        refuse(400, "gameserver: Content-Type must be application/x-www-form-urlencoded, got \"" + contentType + "\"",
            record, response);
        return;
    }
    FormBody form;
    std::string error;
    if (!form.decode(body, &error)) {
        refuse(400, "gameserver: " + error, record, response);
        return;
    }
    // Recorded before the checks that follow, so a request refused by one of them still shows its
    // fields.
    record->setFields(form.getFields());

    // The transports write exactly these fields in exactly this order.
    std::vector<std::string> expected = { "json_data" };
    const std::vector<std::string> names = form.getNames();
    // "key" is optional, and allowed in second place only: "json_data,key,signature" passes,
    // "json_data,signature,key" does not.
    if (names.size() > 1 && names[1] == "key") {
        expected.push_back("key");
    }
    expected.push_back("signature");
    if (path == kBattleRecordUploadPath) {
        expected.push_back("mp");
    }
    // The lists must be equal as a whole, so a missing, extra, repeated or misplaced field is
    // refused.
    if (names != expected) {
        std::string got;
        for (const std::string& name : names) {
            got += (got.empty() ? "" : ",") + name;
        }
        std::string want;
        for (const std::string& name : expected) {
            want += (want.empty() ? "" : ",") + name;
        }
        refuse(400, "gameserver: form fields must be " + want + "; got " + got, record, response);
        return;
    }

    const std::string json = form.get("json_data");
    std::string signingSalt;
    {
        // Copied under the lock so that the hashing runs without holding up other requests.
        std::lock_guard<std::mutex> lock(mutex);
        signingSalt = salt;
    }
    // Computed over the decoded text exactly as it came, before parsing, because writing the JSON
    // out again could change its blanks or member order.
    if (!Signature::matches(signingSalt, json, form.get("signature"))) {
        refuse(400, "gameserver: signature does not match json_data (SHA-1 of the salt, \"&\" and the raw JSON text)",
            record, response);
        return;
    }
    // A saved document is the answer of an endpoint: an object or a list.
    const bool saving = path == kDebugSavePath;
    picojson::value value;
    const bool parsed = json::JsonReader::parse(json, &value, nullptr);
    // A list is accepted only when a document is being saved; the lookup further down depends on
    // an object.
    if (!parsed || !(value.is<picojson::object>() || (saving && value.is<picojson::array>()))) {
        refuse(400, saving ? "gameserver: json_data is not a JSON object or array"
                           : "gameserver: json_data is not a JSON object",
            record, response);
        return;
    }
    std::string where;
    if (!ScalarCheck::allStrings(value, &where)) {
        refuse(400, "gameserver: json_data value " + where + " is not a JSON string", record, response);
        return;
    }
    // Branches off only here, so a saved document has passed the same form, signature and value
    // checks as other requests.
    if (saving) {
        saveDocument(form, json, record, response);
        return;
    }
    // The field must be present on this path, but may be empty; its contents are checked only when
    // there are some.
    if (path == kBattleRecordUploadPath && !form.get("mp").empty()) {
        picojson::value records;
        if (!json::JsonReader::parse(form.get("mp"), &records, nullptr) || !records.is<picojson::array>()) {
            refuse(400, "gameserver: mp is not a JSON array", record, response);
            return;
        }
        if (!ScalarCheck::allStrings(records, &where)) {
            refuse(400, "gameserver: mp value " + where + " is not a JSON string", record, response);
            return;
        }
    }

    // Documents may depend on a field of the request (the enemies per
    // "enemy_id", the story per "story_id").
    std::map<std::string, std::string> fields;
    // The value is certain to be an object here: a list got past the check only for saving, and
    // that branch has returned.
    for (const auto& member : value.get<picojson::object>()) {
        if (member.second.is<std::string>()) {
            fields[member.first] = member.second.get<std::string>();
        }
    }
    std::string document;
    bool found = false;
    {
        std::lock_guard<std::mutex> lock(mutex);
        // May pick a document by one of the request's fields, and otherwise falls back to the
        // endpoint's own.
        found = data.readDocument(path, fields, &document);
        std::string own;
        std::string posted;
        // A posted document takes the place of one chosen by a field too, but only where the
        // endpoint has a document of its own. In that case found is already true through the
        // fallback.
        if (data.readDocument(path, &own) && saved.answerFor(path, own, &posted)) {
            document = posted;
        }
    }
    if (!found) {
        refuse(404, "gameserver: no document for " + path, record, response);
        return;
    }
    response.status = 200;
    response.set_content(document, "application/json; charset=utf-8");
}

void GameServer::Impl::saveDocument(const FormBody& form, const std::string& json, RequestRecord* record,
    httplib::Response& response)
{
    // get() returns "" when the form has no "key" field, so a missing name goes through the same
    // check as a bad one.
    const std::string name = form.get("key");
    if (!SavedDocuments::isDocumentName(name)) {
        refuse(400, "gameserver: key must name the document (lower-case letters, digits and _), got \"" + name + "\"",
            record, response);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex);
        // The text is kept as the client sent it, not written out again from the parsed value.
        saved.store(name, json);
    }
    response.status = 200;
    response.set_content("{\"result_type\":\"1\"}", "application/json; charset=utf-8");
}

void GameServer::Impl::serveImage(const std::string& path, const httplib::Request& request, RequestRecord* record,
    httplib::Response& response)
{
    if (request.method != "GET" && request.method != "POST") {
        refuse(405, "gameserver: pictures are fetched by GET or POST", record, response);
        return;
    }
    int width = 0;
    int height = 0;
    const std::string name = path.substr(std::string(PlaceholderImage::kPrefix).size());
    // An unusable name and a picture that could not be made both end as an empty string, and so as
    // 404.
    const std::string png = PlaceholderImage::parseName(name, &width, &height) ? PlaceholderImage::encode(width, height)
                                                                              : std::string();
    if (png.empty()) {
        response.status = 404;
        response.set_content(jsonMessage("gameserver: no picture " + path), "application/json; charset=utf-8");
        record->setError("no picture " + path);
        return;
    }
    response.status = 200;
    response.set_content(png, "image/png");
}

// Carries out the commands below "_control/". Each takes the mutex itself, since handle() calls
// this without it, and uses the members of Impl directly, because the public GameServer methods
// would lock again.
void GameServer::Impl::handleControl(const std::string& path, const httplib::Request& request,
    const std::string& body, httplib::Response& response)
{
    const std::string command = path.substr(std::string("_control/").size());
    // The parameters come in the query or in a form body (curl -d).
    FormBody form;
    std::string formError;
    // An empty body is skipped because decode() would refuse it, and commands such as "clear" need
    // no parameters.
    if (!body.empty() && !form.decode(body, &formError)) {
        response.status = 400;
        response.set_content(jsonMessage("gameserver: " + formError), "application/json; charset=utf-8");
        return;
    }
    const auto has = [&request, &form](const char* name) { return request.has_param(name) || form.has(name); };
    const auto param = [&request, &form](const char* name) {
        // The query wins when a parameter is given in both places.
        return request.has_param(name) ? request.get_param_value(name) : form.get(name);
    };
    // What every answer about faults carries: a message, a warning when
    // there is one, and the faults now active.
    const auto answer = [this, &response](const std::string& message, const std::string& warning) {
        picojson::object object;
        object["message"] = picojson::value(message);
        if (!warning.empty()) {
            object["warning"] = picojson::value(warning);
        }
        picojson::value faultsNow;
        // faultList() returns text; parsing it lets the faults appear as a nested object and not
        // as one long string.
        picojson::parse(faultsNow, faultList());
        object["faults"] = faultsNow;
        response.set_content(picojson::value(object).serialize(), "application/json; charset=utf-8");
    };
    if (command == "fault" && request.method == "POST") {
        const std::string target = param("path");
        Fault fault;
        std::string error;
        // Faults are looked up without the leading "/", so one stored with it would not be found.
        if (target.empty() || target.front() == '/') {
            response.status = 400;
            response.set_content(jsonMessage("gameserver: \"path\" must name a path below the root, "
                                             "e.g. path=newquest/quest&fault=503"),
                "application/json; charset=utf-8");
            return;
        }
        if (!Fault::parse(param("fault"), &fault, &error)) {
            response.status = 400;
            response.set_content(jsonMessage("gameserver: " + error), "application/json; charset=utf-8");
            return;
        }
        if (has("url")) {
            // Accepted with any fault, but only a 412 answer sends it.
            fault.setUrl(param("url"));
        }
        std::lock_guard<std::mutex> lock(mutex);
        // The fault is set whether or not the path is served; the check after it only adds the
        // warning.
        faults[target] = fault;
        answer("fault " + fault.describeWithTimes() + " set on " + target,
            serves(target) ? std::string() : unservedWarning(target));
        return;
    }
    if (command == "clear" && request.method == "POST") {
        std::lock_guard<std::mutex> lock(mutex);
        // With a path only that fault goes; without one, the whole list is emptied.
        if (has("path")) {
            faults.erase(param("path"));
            answer("fault cleared on " + param("path"), "");
        } else {
            faults.clear();
            answer("faults cleared", "");
        }
        return;
    }
    if (command == "faults" && request.method == "GET") {
        std::lock_guard<std::mutex> lock(mutex);
        answer(std::to_string(faults.size()) + " active", "");
        return;
    }
    if (command == "records" && request.method == "GET") {
        std::string lines;
        {
            std::lock_guard<std::mutex> lock(mutex);
            for (const RequestRecord& record : records) {
                // One JSON object to a line, so the text can be read line by line and is empty
                // when there are no records.
                lines += record.toJsonLine() + "\n";
            }
        }
        response.set_content(lines, "application/x-ndjson; charset=utf-8");
        return;
    }
    if (command == "saved" && request.method == "GET") {
        std::lock_guard<std::mutex> lock(mutex);
        // Without a key the answer lists the names; with one it is the document itself. The key is
        // read from the query only.
        if (!request.has_param("key")) {
            picojson::array names;
            for (const std::string& name : saved.names()) {
                names.push_back(picojson::value(name));
            }
            response.set_content(picojson::value(names).serialize(), "application/json; charset=utf-8");
            return;
        }
        std::string json;
        if (!saved.find(request.get_param_value("key"), &json)) {
            response.status = 404;
            response.set_content(jsonMessage("gameserver: no saved document " + request.get_param_value("key")),
                "application/json; charset=utf-8");
            return;
        }
        response.set_content(json, "application/json; charset=utf-8");
        return;
    }
    if (command == "world" && (request.method == "GET" || request.method == "POST")) {
        std::lock_guard<std::mutex> lock(mutex);
        // A GET skips the change and falls through to the same answer, so both methods report the
        // world now in force and the names to choose from.
        if (request.method == "POST" && !data.setWorld(param("world"))) {
            response.status = 400;
            response.set_content(jsonMessage(unknownWorldMessage(param("world"), data.getWorlds())),
                "application/json; charset=utf-8");
            return;
        }
        picojson::object object;
        object["world"] = picojson::value(data.getWorld());
        picojson::array worlds;
        for (const std::string& name : data.getWorlds()) {
            worlds.push_back(picojson::value(name));
        }
        object["worlds"] = picojson::value(worlds);
        response.set_content(picojson::value(object).serialize(), "application/json; charset=utf-8");
        return;
    }
    if (command == "clear_records" && request.method == "POST") {
        {
            std::lock_guard<std::mutex> lock(mutex);
            records.clear();
        }
        response.set_content(jsonMessage("records cleared"), "application/json; charset=utf-8");
        return;
    }
    // Also reached by a known command with the wrong method, such as GET on "fault", which is why
    // the message names the methods.
    response.status = 404;
    response.set_content(jsonMessage("gameserver: unknown control " + request.method + " " + path
                             + " (POST fault, POST clear, GET faults, GET records, POST clear_records, GET saved,"
                               " GET or POST world)"),
        "application/json; charset=utf-8");
}

} // namespace gameserver
