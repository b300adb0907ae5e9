/*
 * Finds, reads and changes files, either at once on the calling thread or through a worker with
 * two threads. Lookups turn a name into an absolute path by trying the search paths and then the
 * resource root. createFileLater() and syncLater() queue their work in DiskWorker, whose threads
 * post the results to the main thread's queue. The direct calls use settle() to wait for queued
 * files that could affect their path, so a caller sees its own requests in the order it made them.
 * Completed work is tracked by counters shared between the threads.
 */
#include "platform/engine/files/FileUtils.h"

#include "platform/engine/scheduling/MainThreadQueue.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace eng {

namespace fs = std::filesystem;

namespace {

// An empty folder stays empty: adding a slash would turn it into the root folder "/".
std::string withSlash(const std::string& dir)
{
    if (dir.empty() || dir.back() == '/') {
        return dir;
    }
    return dir + "/";
}

bool isAbsolute(const std::string& path) { return !path.empty() && path[0] == '/'; }

bool isRegularFile(const std::string& path)
{
    // The overload with an error code does not throw; a missing or unreadable path simply gives
    // false.
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool isDirectory(const std::string& path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

// A relative folder is fixed against the current folder at the time of the call, so a later change
// of the current folder does not move it. If that fails, the folder is kept as given.
std::string absoluteFolder(const std::string& dir)
{
    if (isAbsolute(dir)) {
        return withSlash(dir);
    }
    std::error_code error;
    const fs::path absolute = fs::absolute(dir, error);
    return withSlash(error ? dir : absolute.string());
}

bool readWhole(const std::string& path, std::string* out)
{
    // Checked before opening, since fopen can succeed on a folder and can block on a pipe.
    if (!isRegularFile(path)) {
        return false;
    }
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return false;
    }
    char buffer[65536];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof(buffer), file)) > 0) {
        out->append(buffer, count);
    }
    // fread returns 0 both at the end and on an error; only ferror tells them apart. On false, out
    // may already hold part of the file, so callers must drop it.
    const bool ok = std::ferror(file) == 0;
    std::fclose(file);
    return ok;
}

// Atomic because the sync thread and direct writes both raise it.
std::atomic<std::size_t> g_syncCount{0};
// Writes and syncs handed to the worker whose completion is not yet posted
// to the frame loop (syncs joined into one count once).
std::atomic<std::size_t> g_unposted{0};

// One write() may take fewer bytes than asked: if 4 of 10 are taken, the next call starts at
// offset 4 with 6 left. A call interrupted by a signal adds nothing and is repeated. A length of 0
// succeeds without any call.
bool writeAll(int fd, const char* bytes, std::size_t length)
{
    std::size_t written = 0;
    while (written < length) {
        const ssize_t count = ::write(fd, bytes + written, length - written);
        if (count < 0 && errno != EINTR) {
            return false;
        }
        written += count > 0 ? static_cast<std::size_t>(count) : 0;
    }
    return true;
}

// The file system holding path: the nearest folder that opens.
int openFileSystemOf(const std::string& path)
{
    fs::path folder(path);
    for (int depth = 0; depth < 64 && !folder.empty(); ++depth) {
        // O_DIRECTORY makes a regular file fail here, so the search moves on to its folder. The
        // caller owns the descriptor returned.
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
            return fd;
        }
        if (folder == folder.root_path()) {
            break;
        }
        // A trailing slash leaves no file name, and parent_path() then only strips the slash:
        // "/a/b/" gives "/a/b", so a second step is needed to reach "/a". "/a/b" gets there in
        // one.
        folder = folder.has_filename() ? folder.parent_path() : folder.parent_path().parent_path();
    }
    return -1;
}

// Taken sends createNewFile() on to the next suffix; Failed ends its search.
enum class Created { Yes, Taken, Failed };

// A new file at path with text in one write, no flush.
Created createFile(const std::string& text, const std::string& path)
{
    // O_EXCL makes the check for an existing file and the creation one step, so a file that
    // appears in between is not overwritten.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        return errno == EEXIST ? Created::Taken : Created::Failed;
    }
    bool ok = writeAll(fd, text.data(), text.size());
    // close() comes first in the expression so that it runs even after a failed write; it can also
    // report a write error itself.
    ok = ::close(fd) == 0 && ok;
    // A partly written file is removed, so the name does not stay taken by a torn file.
    if (!ok) {
        ::unlink(path.c_str());
        return Created::Failed;
    }
    return Created::Yes;
}

// path, or the first of "<stem>-1<ext>", "<stem>-2<ext>", ... that is free,
// with the folder made when missing; "" when it cannot be written.
std::string createNewFile(const std::string& text, const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    // The dot counts only inside the last path part and not as its first character after a slash.
    // "/d/log.txt" leads to "/d/log-1.txt", "/d/a.b/log" to "/d/a.b/log-1", and "/d/.cfg" to
    // "/d/.cfg-1".
    const std::size_t extension = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1)
                                      ? dot
                                      : path.size();
    std::string candidate = path;
    for (int suffix = 1;; ++suffix) {
        Created created = createFile(text, candidate);
        // The folder is looked at only after a failure, so the usual case costs no extra call. The
        // same candidate is then tried once more; a failure with the folder in place is final.
        if (created == Created::Failed && slash != std::string::npos && !isDirectory(path.substr(0, slash))) {
            std::error_code error;
            fs::create_directories(path.substr(0, slash), error);
            created = createFile(text, candidate);
        }
        if (created == Created::Yes) {
            return candidate;
        }
        if (created == Created::Failed) {
            return "";
        }
        // Built from path and not from the last candidate, so suffixes do not pile up: "-2"
        // follows "-1", not "-1-2".
        candidate = path.substr(0, extension) + "-" + std::to_string(suffix) + path.substr(extension);
    }
}

// The file stand-in's two threads: one writes the files handed to it in
// order, one syncs file systems once the writes asked before each sync are
// done (so a slow sync never holds a write back). Never deleted: both stop
// at exit, after what was asked is done, before the queue they post to goes.
class DiskWorker {
public:
    using Synced = std::function<void(bool)>;
    using Written = std::function<void(const std::string&)>;

    // The first call starts both threads, and the initialisation of a local static is thread-safe.
    static DiskWorker* getInstance()
    {
        static DiskWorker* const worker = new DiskWorker();
        return worker;
    }

    // Writes are numbered by m_writesAsked. As one thread takes them in order, write n is finished
    // as soon as m_writesDone reaches n, which is what sync() and settle() wait for.
    void write(std::string text, std::string path, Written done)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_writes.push_back(Write{std::move(text), std::move(path), std::move(done)});
            // Raised under the lock, before the writer can take the entry and lower it again.
            ++g_unposted;
            ++m_writesAsked;
            m_writesWaiting = m_writesAsked - m_writesDone;
        }
        m_changed.notify_all();
    }

    void sync(const std::string& path, Synced done)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Not started yet: it will cover this request's writes too.
            auto waiting = std::find_if(m_syncs.begin(), m_syncs.end(),
                                        [&path](const Sync& queued) { return queued.path == path; });
            if (waiting != m_syncs.end()) {
                waiting->dones.push_back(std::move(done));
                // Moves the joined sync behind the newest write: if it waited for write 3 and two
                // more were asked since, it now waits for write 5. g_unposted is not raised, as
                // there is still one sync to run.
                waiting->afterWrite = m_writesAsked;
                return;
            }
            m_syncs.push_back(Sync{path, {std::move(done)}, m_writesAsked});
            ++g_unposted;
        }
        m_changed.notify_all();
    }

    // Returns once no write handed over so far could be seen at path: a
    // file in (or below) a folder being written to, or a folder above one.
    void settle(const std::string& path)
    {
        // The common case with nothing queued takes no lock, which matters because nearly every
        // file call comes through here.
        if (m_writesWaiting == 0) {
            return;
        }
        std::unique_lock<std::mutex> lock(m_mutex);
        const auto seen = [&path](const Write& write) {
            // The whole folder is compared, not the file name, because a taken name makes the
            // writer choose another one beside it. For a write to "/w/logs/a.txt", the paths "/w"
            // and "/w/logs/b.txt" match and "/w/other" does not. The test is a plain prefix, so
            // "/w/lo" matches too and merely waits longer than needed.
            const std::string folder = write.path.substr(0, write.path.rfind('/') + 1);
            return folder.compare(0, path.size(), path) == 0 || path.compare(0, folder.size(), folder) == 0;
        };
        // The write under way has left the queue but its file may not be complete, so it is tested
        // as well.
        const bool waitsForOne = std::any_of(m_writes.begin(), m_writes.end(), seen)
                                 || (m_writing != nullptr && seen(*m_writing));
        const std::uint64_t asked = m_writesAsked;
        if (waitsForOne) {
            // Waits for everything asked up to now, related or not, since the writer works in
            // order. Writes added during the wait do not prolong it.
            m_changed.wait(lock, [this, asked] { return m_writesDone >= asked; });
        }
    }

private:
    struct Write {
        std::string text;
        std::string path;
        Written done;
    };
    struct Sync {
        std::string path;
        std::vector<Synced> dones;
        // The value m_writesDone must reach before this sync may start.
        std::uint64_t afterWrite;
    };

    // The threads start in the body, after every member they use has been initialised.
    DiskWorker() : m_ownerPid(::getpid())
    {
        // Built first, so that it outlives the threads at exit.
        MainThreadQueue::getInstance();
        m_writer = std::thread(&DiskWorker::runWriter, this);
        m_syncer = std::thread(&DiskWorker::runSyncer, this);
        std::atexit(&DiskWorker::stopAtExit);
    }

    void runWriter()
    {
        for (;;) {
            Write write;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                // Stopping alone does not end the thread: it returns only once the queue is empty,
                // so files asked before exit are still written.
                m_changed.wait(lock, [this] { return m_stopping || !m_writes.empty(); });
                if (m_writes.empty()) {
                    return;
                }
                write = std::move(m_writes.front());
                m_writes.pop_front();
                // Points at the local entry, which settle() reads under the lock. It is cleared
                // under the lock below, before done is moved out and the entry goes away.
                m_writing = &write;
            }
            // Runs without the lock, so that new requests can be queued while the disk is busy.
            const std::string written = createNewFile(write.text, write.path);
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_writing = nullptr;
                ++m_writesDone;
                m_writesWaiting = m_writesAsked - m_writesDone;
            }
            m_changed.notify_all();
            // While stopping, the file is still written but done is dropped.
            if (!m_stopping && write.done) {
                MainThreadQueue::getInstance()->post([done = std::move(write.done), written] { done(written); });
            }
            // Lowered only after the post, so a count of 0 means that no completion is still on
            // its way to the queue.
            --g_unposted;
        }
    }

    void runSyncer()
    {
        for (;;) {
            Sync sync;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                // The front sync waits until the writes asked before it are done, also while
                // stopping. An empty queue ends the wait only when stopping, hence the plain
                // return below.
                m_changed.wait(lock, [this] {
                    return (m_stopping && m_syncs.empty())
                           || (!m_syncs.empty() && m_writesDone >= m_syncs.front().afterWrite);
                });
                if (m_syncs.empty()) {
                    return;
                }
                // From here on a new request for the same path can no longer join this sync and
                // queues its own.
                sync = std::move(m_syncs.front());
                m_syncs.pop_front();
            }
            bool ok = false;
            const int fd = openFileSystemOf(sync.path);
            if (fd >= 0) {
                // syncfs() flushes the whole file system behind the descriptor, so any folder on
                // it will do. When none could be opened, ok stays false and nothing is counted.
                ok = ::syncfs(fd) == 0;
                ::close(fd);
                ++g_syncCount;
            }
            if (!m_stopping) {
                // One post answers all the joined requests, each with the same result.
                MainThreadQueue::getInstance()->post([dones = std::move(sync.dones), ok] {
                    for (const Synced& done : dones) {
                        if (done) {
                            done(ok);
                        }
                    }
                });
            }
            --g_unposted;
        }
    }

    static void stopAtExit()
    {
        DiskWorker* worker = getInstance();
        // A forked child inherits this handler and the object but not the threads, so joining them
        // there could never succeed.
        if (::getpid() != worker->m_ownerPid) {
            return;
        }
        {
            std::lock_guard<std::mutex> lock(worker->m_mutex);
            // Set under the lock: otherwise a thread that has just tested its condition, but is
            // not waiting yet, would miss the notification and the join would hang.
            worker->m_stopping = true;
        }
        worker->m_changed.notify_all();
        for (std::thread* thread : {&worker->m_writer, &worker->m_syncer}) {
            if (thread->joinable()) {
                thread->join();
            }
        }
    }

    // Guards the queues, m_writing and the two write counts. It is not held during disk work or
    // while posting.
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Write> m_writes;
    // The write under way, outside the queue.
    const Write* m_writing = nullptr;
    std::deque<Sync> m_syncs;
    // Both counts only grow, and m_writesDone never passes m_writesAsked; the difference is what
    // still waits.
    std::uint64_t m_writesAsked = 0;
    std::uint64_t m_writesDone = 0;
    // Read without the lock: settle() returns at once when nothing waits.
    std::atomic<std::uint64_t> m_writesWaiting{0};
    std::atomic<bool> m_stopping{false};
    const pid_t m_ownerPid;
    std::thread m_writer;
    std::thread m_syncer;
};

} // namespace

FileUtils* FileUtils::getInstance()
{
    static FileUtils instance;
    return &instance;
}

// Only works out the paths. The writable folder itself is made by getWritablePath() or
// setWritablePath().
FileUtils::FileUtils()
{
    std::error_code error;
    const fs::path temporary = fs::temp_directory_path(error);
    m_writablePath = withSlash((error ? fs::path("/tmp") : temporary).string()) + "velkaris-writable/";
    m_resourceRoot = absoluteFolder("Resources");
}

const std::string& FileUtils::getWritablePath()
{
    // Tested on each call, so a folder removed in the meantime is made again. The path is returned
    // even when that fails.
    if (!isDirectory(m_writablePath)) {
        createDirectory(m_writablePath);
    }
    return m_writablePath;
}

void FileUtils::setWritablePath(const std::string& dir)
{
    m_writablePath = absoluteFolder(dir);
    createDirectory(m_writablePath);
}

void FileUtils::setResourceRoot(const std::string& dir) { m_resourceRoot = absoluteFolder(dir); }

const std::string& FileUtils::getResourceRoot() const { return m_resourceRoot; }

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) { m_searchPaths = paths; }

const std::vector<std::string>& FileUtils::getSearchPaths() const { return m_searchPaths; }

void FileUtils::addSearchPath(const std::string& path, bool front)
{
    if (front) {
        m_searchPaths.insert(m_searchPaths.begin(), path);
    } else {
        m_searchPaths.push_back(path);
    }
}

// With the root "/app/Resources/", the entry "img" gives "/app/Resources/img/", and an empty entry
// gives the root itself. The result ends with a slash, so callers can append a name directly.
std::string FileUtils::resolveSearchPath(const std::string& entry) const
{
    return isAbsolute(entry) ? withSlash(entry) : m_resourceRoot + withSlash(entry);
}

std::string FileUtils::fullPathForFilename(const std::string& name) const
{
    if (name.empty()) {
        return "";
    }
    const auto isFile = [this](const std::string& path) {
        // Waits for queued files first, so a file just handed to createFileLater() is found.
        settle(path);
        return isRegularFile(path);
    };
    if (isAbsolute(name)) {
        // An absolute name that is missing is not tried against the search paths.
        return isFile(name) ? name : "";
    }
    for (const std::string& entry : m_searchPaths) {
        const std::string candidate = resolveSearchPath(entry) + name;
        if (isFile(candidate)) {
            return candidate;
        }
    }
    const std::string candidate = m_resourceRoot + name;
    return isFile(candidate) ? candidate : "";
}

bool FileUtils::isFileExist(const std::string& pathOrName) const { return !fullPathForFilename(pathOrName).empty(); }

bool FileUtils::isDirectoryExist(const std::string& path) const
{
    settle(path);
    if (path.empty()) {
        return false;
    }
    if (isAbsolute(path)) {
        return isDirectory(path);
    }
    for (const std::string& entry : m_searchPaths) {
        if (isDirectory(resolveSearchPath(entry) + path)) {
            return true;
        }
    }
    return isDirectory(m_resourceRoot + path);
}

// An empty result stands for a missing file, a failed read or a file with no content;
// isFileExist() tells the first from the last. A read that fails part-way gives "" and not the
// part already read.
std::string FileUtils::getStringFromFile(const std::string& name) const
{
    std::string text;
    const std::string path = fullPathForFilename(name);
    if (path.empty() || !readWhole(path, &text)) {
        return "";
    }
    return text;
}

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& name) const
{
    std::string text;
    const std::string path = fullPathForFilename(name);
    if (path.empty() || !readWhole(path, &text)) {
        return {};
    }
    return std::vector<unsigned char>(text.begin(), text.end());
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& path, Sync sync) const
{
    return writeBytes(text.data(), text.size(), path, sync);
}

bool FileUtils::writeDataToFile(const std::vector<unsigned char>& data, const std::string& path, Sync sync) const
{
    // An empty vector may have a null data pointer; with length 0 it is never read, and an empty
    // file results.
    return writeBytes(reinterpret_cast<const char*>(data.data()), data.size(), path, sync);
}

bool FileUtils::writeBytes(const char* bytes, std::size_t length, const std::string& path, Sync sync) const
{
    // A queued new file for the same path must land first. Otherwise the writer would later find
    // the name taken and put its text under a suffixed name.
    settle(path);
    if (path.empty() || isDirectory(path)) {
        return false;
    }
    // Beside the target, so that both lie in the same folder and the rename can replace the old
    // file in one step. O_TRUNC below clears what an interrupted write may have left there.
    const std::string temporary = path + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    bool ok = writeAll(fd, bytes, length);
    // With Sync::Now the data is on disk before the rename makes it the file.
    if (ok && sync == Sync::Now) {
        ok = ::fsync(fd) == 0;
        ++g_syncCount;
    }
    ok = ::close(fd) == 0 && ok;
    // The rename happens only if writing, flushing and closing all succeeded; until then the old
    // file is untouched.
    ok = ok && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    // And the new name is on the disk before the call returns.
    if (sync == Sync::Now) {
        // The file's own folder, which the rename just wrote to ("." for a
        // bare name).
        const fs::path parent = fs::path(path).parent_path();
        const int folder = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // The rename is already done here, so a false from this step comes with the new content in
        // place at path.
        ok = folder >= 0 && ::fsync(folder) == 0;
        if (folder >= 0) {
            ::close(folder);
            ++g_syncCount;
        }
    }
    return ok;
}

void FileUtils::createFileLater(std::string text, std::string path, std::function<void(const std::string&)> done)
{
    // A plain counter, lowered in the callback on the main thread, so this method must be called
    // from the main thread too.
    ++m_pendingWrites;
    DiskWorker::getInstance()->write(std::move(text), std::move(path),
                                     [this, done = std::move(done)](const std::string& written) {
                                         // Lowered before done runs, so done no longer sees its
                                         // own request as pending. This wrapper is never empty, so
                                         // the count also falls when the caller gave no done.
                                         --m_pendingWrites;
                                         if (done) {
                                             done(written);
                                         }
                                     });
}

bool FileUtils::appendToFile(const std::string& text, const std::string& path) const
{
    settle(path);
    if (path.empty()) {
        return false;
    }
    // O_APPEND puts each write at the current end of the file. A failure part-way leaves the bytes
    // already added.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    const bool ok = writeAll(fd, text.data(), text.size());
    return ::close(fd) == 0 && ok;
}

// Counts every request, while the worker counts joined ones once: three requests that share one
// sync give 3 pending and 1 unposted.
void FileUtils::syncLater(const std::string& path, std::function<void(bool)> done)
{
    ++m_pendingSyncs;
    DiskWorker::getInstance()->sync(path, [this, done = std::move(done)](bool ok) {
        --m_pendingSyncs;
        if (done) {
            done(ok);
        }
    });
}

std::size_t FileUtils::getPendingSyncCount() const { return m_pendingSyncs; }

std::size_t FileUtils::getPendingWriteCount() const { return m_pendingWrites; }

std::size_t FileUtils::getUnpostedCount() { return g_unposted; }

void FileUtils::settle(const std::string& path) const { DiskWorker::getInstance()->settle(path); }

std::size_t FileUtils::getSyncCount() { return g_syncCount; }

bool FileUtils::createDirectory(const std::string& path) const
{
    settle(path);
    if (path.empty()) {
        return false;
    }
    std::error_code error;
    fs::create_directories(path, error);
    // create_directories() returns false for a folder that already existed, so the answer comes
    // from looking at the path afterwards.
    return isDirectory(path);
}

bool FileUtils::removeDirectory(const std::string& path) const
{
    // A queued file would make its folder again after the removal, so those writes are finished
    // first.
    settle(path);
    if (path.empty() || !isDirectory(path)) {
        return false;
    }
    std::error_code error;
    fs::remove_all(path, error);
    return !error && !isDirectory(path);
}

bool FileUtils::removeFile(const std::string& path) const
{
    settle(path);
    // Folders are refused here; removeDirectory() handles them.
    if (path.empty() || isDirectory(path)) {
        return false;
    }
    return ::unlink(path.c_str()) == 0;
}

bool FileUtils::renameFile(const std::string& from, const std::string& to) const
{
    // Both ends matter: a queued file may be the one to rename, or may be about to take the
    // target's name.
    settle(from);
    settle(to);
    if (from.empty() || to.empty()) {
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}

std::vector<std::string> FileUtils::listFiles(const std::string& dir) const
{
    settle(dir);
    std::vector<std::string> names;
    std::error_code error;
    fs::directory_iterator it(dir, error);
    if (error) {
        return names;
    }
    for (const fs::directory_iterator end; it != end; it.increment(error)) {
        // An error part-way ends the listing with the names read so far.
        if (error) {
            break;
        }
        names.push_back(it->path().filename().string());
    }
    // Sorted by bytes and not by number, so "a-10" comes before "a-2". Names of subfolders are
    // included.
    std::sort(names.begin(), names.end());
    return names;
}

long FileUtils::getFileSize(const std::string& pathOrName) const
{
    const std::string path = fullPathForFilename(pathOrName);
    if (path.empty()) {
        return -1;
    }
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    // An empty file gives 0, so -1 is left to mean missing or unreadable.
    return error ? -1 : static_cast<long>(size);
}

} // namespace eng
