#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace eng {

// Files of the app: the packaged resources (read only), found through an
// ordered list of search paths, and the writable folder. Failures come back as
// false, "" or empty results; nothing throws.
class FileUtils {
public:
    static FileUtils* getInstance();

    // The app's private folder, ending with "/". Created when missing.
    // Defaults to "velkaris-writable/" in the system's temporary folder.
    const std::string& getWritablePath();
    // Used by the host and tests; the folder is created when missing.
    void setWritablePath(const std::string& dir);

    // The packaged "Resources/" folder, ending with "/". Defaults to
    // "Resources/" under the current folder.
    void setResourceRoot(const std::string& dir);
    const std::string& getResourceRoot() const;

    // Folders searched in order for a relative name: relative entries lie
    // under the resource root (resolved at each lookup), absolute ones are
    // used as they are. getSearchPaths() gives the entries as they were set.
    void setSearchPaths(const std::vector<std::string>& paths);
    const std::vector<std::string>& getSearchPaths() const;
    // Adds an entry last, or first when front is true.
    void addSearchPath(const std::string& path, bool front = false);

    // Absolute path of an existing regular file: an absolute name as it is,
    // a relative one looked up in each search path in order, then in the
    // resource root. "" when not found. Never cached: downloads appear later.
    std::string fullPathForFilename(const std::string& name) const;

    // True when the name resolves to a regular file.
    bool isFileExist(const std::string& pathOrName) const;
    // True when the path is a folder (relative: looked up like a file).
    bool isDirectoryExist(const std::string& path) const;

    // Whole content of a file (name resolved as above); "" / empty when missing.
    std::string getStringFromFile(const std::string& name) const;
    std::vector<unsigned char> getDataFromFile(const std::string& name) const;

    // When a write reaches the disk. Now: flushed before the call returns.
    // Later: handed to the system, which keeps it through an app crash; a
    // power loss may take it until a syncLater() asked after it answers.
    enum class Sync { Now, Later };

    // Replace the file at path atomically: written to "<path>.tmp", then
    // renamed over the old one, so a crash leaves the old content or the new,
    // never a torn file; with Sync::Now the data is flushed before the rename
    // and the folder after it, so that it is on the disk under its name when
    // the call returns. The folder must exist. False on failure.
    bool writeStringToFile(const std::string& text, const std::string& path, Sync sync = Sync::Now) const;
    bool writeDataToFile(const std::vector<unsigned char>& data, const std::string& path,
                         Sync sync = Sync::Now) const;

    // Hands a new file to the file stand-in's writer thread, so that the
    // frame spends nothing on the disk: text at path or, when something is
    // there, at the first free "<stem>-1<ext>", "<stem>-2<ext>", ... (ext
    // from the name's last "."), its folder made when missing; nothing is
    // ever replaced. Not synced (a syncLater asked after this call covers
    // it). done(the path written, "" when it could not be) runs on the main
    // thread in a later frame; it may be empty. Every later call of FileUtils
    // that looks at files sees the file as if it had been written at once.
    void createFileLater(std::string text, std::string path, std::function<void(const std::string&)> done);
    // Appends text to the file at path (created when missing) in one write,
    // without a flush (as Sync::Later). False on failure.
    bool appendToFile(const std::string& text, const std::string& path) const;

    // Syncs the file system that holds path (a folder, or the folder of a
    // file) on the file stand-in's sync thread, so that no frame waits on the
    // disk: every write made before the call, the files handed to
    // createFileLater included, is then on the disk.
    // done(ok) runs on the main thread in a later frame (through
    // MainThreadQueue); it may be empty. A request made while an earlier one
    // has not started yet joins it.
    void syncLater(const std::string& path, std::function<void(bool)> done = nullptr);
    // syncLater() and createFileLater() requests whose done has not run yet.
    std::size_t getPendingSyncCount() const;
    std::size_t getPendingWriteCount() const;
    // Of those, the ones still on the stand-in's threads: their completion is
    // not yet queued for the frame loop (syncs joined into one count once).
    static std::size_t getUnpostedCount();
    // Syncs this process made through FileUtils (two for each Sync::Now
    // write, the file and its folder; one for each syncLater), for the tests
    // and the bench.
    static std::size_t getSyncCount();

    // Creates the folder and its missing parents; true when it exists after.
    bool createDirectory(const std::string& path) const;
    // Removes the folder and everything in it; true when it is gone after.
    bool removeDirectory(const std::string& path) const;
    // Removes one file; false when there was none or it cannot be removed.
    bool removeFile(const std::string& path) const;
    // Renames (replacing a file at the target); false on failure.
    bool renameFile(const std::string& from, const std::string& to) const;
    // Entry names in the folder (no "." or ".."), sorted so runs repeat;
    // empty when the folder is missing.
    std::vector<std::string> listFiles(const std::string& dir) const;
    // Size in bytes of the file (name resolved as above); -1 when missing.
    long getFileSize(const std::string& pathOrName) const;

private:
    FileUtils();
    bool writeBytes(const char* bytes, std::size_t length, const std::string& path, Sync sync) const;
    std::string resolveSearchPath(const std::string& entry) const;
    // Waits for the files handed to the writer thread that could be seen at
    // path (at once when there are none).
    void settle(const std::string& path) const;

    std::string m_writablePath;
    std::string m_resourceRoot;
    std::vector<std::string> m_searchPaths;
    std::size_t m_pendingSyncs = 0;
    std::size_t m_pendingWrites = 0;
};

} // namespace eng
