#pragma once

#include "tools/gameserver/Fault.h"
#include "tools/gameserver/RequestRecord.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace gameserver {

// The local stand-in of the game server, on 127.0.0.1 only. One server plays
// every host the client talks to, below its root http://127.0.0.1:PORT/:
//   - the API: a POST per endpoint path, form body "json_data", optional
//     "key", "signature" (and "mp" for the battle-record upload), checked and
//     answered from the endpoint's document;
//   - "staticjson/" (static JSON root), "static/img/" (backup media root),
//     "media/" (media host; media and bundle root "media/ios_velka/") and
//     "update/" (the force-update page): files, by GET or POST;
//   - "_control/" for tests and developers (see README.md);
//   - the developer build's services: "kanvo_debug/appli_save" keeps the
//     documents posted to it, "debug/placeholder/<W>x<H>.png" draws a
//     picture of that size.
// Every request is recorded. Faults are set per path and never active by
// default. The server runs on its own threads; every operation here may be
// called from any thread.
class GameServer {
public:
    GameServer();
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // VELKARIS_SOURCE_DIR + "/tools/gameserver/data" when that variable is
    // set, else "tools/gameserver/data" below the working directory.
    static std::string defaultDataDir();

    void setDataDir(const std::string& dir);
    std::string getDataDir() const;
    // The world answered from: an overlay of the data folder, whose files
    // win over the same paths of the folder (see DataDirectory.h). Before or
    // after start. An unknown name is refused, with the list of worlds in
    // the message, and the world stays as it was.
    bool setWorld(const std::string& world, std::string* error = nullptr);
    std::string getWorld() const;
    // "battle" (the default: the data folder alone), then the others.
    std::vector<std::string> getWorlds() const;
    // "unknown world NAME; the worlds are battle, defeat, ..."
    static std::string unknownWorldMessage(const std::string& world, const std::vector<std::string>& worlds);
    // The salt the signatures are checked with. When none is set, start()
    // takes it from settings::Settings::getInstance(), or from the default
    // settings file when the instance is not loaded.
    void setSigningSalt(const std::string& salt);
    // Appends one JSON line per request to path (created or emptied here).
    // False when the file cannot be opened.
    bool setRecordFile(const std::string& path);
    std::string getRecordFile() const;

    // Binds 127.0.0.1:port (0: a free port) and serves on worker threads;
    // a connection serves up to 5 requests (HTTP keep-alive, the library's
    // own limit) and closes after 5 s without one.
    // False with a message when already running, without a salt, or when
    // the port cannot be bound.
    bool start(int port = 0, std::string* error = nullptr);
    // Stops serving; delayed answers are cut short and the connections kept
    // open are closed. Safe to call twice.
    void stop();
    bool isRunning() const;
    int getPort() const;
    // "http://127.0.0.1:PORT/" and the media host root below it.
    std::string getRootUrl() const;
    std::string getMediaRootUrl() const;

    // path as in records: below the root, no leading "/". Replaces an
    // earlier fault of the same path. A 412 without a url gets the server's
    // own "update/index.html".
    void setFault(const std::string& path, const Fault& fault);
    void clearFault(const std::string& path);
    // Clears path's fault and answers its delayed requests now: a test holds
    // a transfer with a long delay and lets it go once it has seen the wait.
    void release(const std::string& path);
    void clearFaults();
    // The faults still active, by path.
    std::vector<std::pair<std::string, Fault>> getFaults() const;
    // True when the data folder answers path (an API document or a file).
    // The game asks for no other path, so a fault set on one is most likely
    // a misspelt path.
    bool serves(const std::string& path) const;
    // The warning given for a fault on a path the server never serves.
    static std::string unservedWarning(const std::string& path);

    // The last document posted to "kanvo_debug/appli_save" under the name
    // (its form "key"); false when none was. See SavedDocuments.h.
    bool getSavedDocument(const std::string& name, std::string* json) const;
    // The names saved so far, sorted.
    std::vector<std::string> getSavedDocumentNames() const;

    std::vector<RequestRecord> getRecords() const;
    // Only the records of one path, in arrival order.
    std::vector<RequestRecord> getRecords(const std::string& path) const;
    void clearRecords();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace gameserver
