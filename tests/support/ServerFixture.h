#pragma once

#include "platform/engine/director/Director.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/engine/scheduling/MainThreadQueue.h"
#include "platform/http/HttpClient.h"
#include "tools/gameserver/GameServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

// A test against the local game-server stand-in: the settings file loaded,
// the stand-in started on 127.0.0.1 (a free port) and made the game server
// and media host roots of the settings, an empty writable folder with a fresh
// key-value store, and frames run on the virtual clock until something has
// happened (real time passes only while a transfer is on the wire or a sync on the disk).
class ServerFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs frames of 1/60 s (eng::Director::mainLoop) until done() holds or
    // seconds of virtual time have passed; returns done(). Frames run as fast
    // as they can, except while a transfer is on the wire or a sync on the disk (waitOnTheWire):
    // the virtual time a test sees does not hang on the machine's speed.
    // In the header, as waitForClient below.
    static bool pumpUntil(const std::function<bool()>& done, double seconds = 10.0)
    {
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int frame = 0; !done(); ++frame) {
            if (frame >= frames) {
                return false;
            }
            waitOnTheWire();
            eng::Director::getInstance()->mainLoop(1.0 / 60);
        }
        return true;
    }
    // While a transfer is on the wire and no answer has come back, sleeps
    // until one comes or for a frame's length of real time, whichever is
    // first: frames then run no faster than real time, as on a phone, so
    // that a transfer takes about as many virtual seconds as real ones.
    static void waitOnTheWire()
    {
        const eng::HttpClient* client = eng::HttpClient::getInstance();
        const eng::FileUtils* files = eng::FileUtils::getInstance();
        const eng::MainThreadQueue* queue = eng::MainThreadQueue::getInstance();
        const auto frameEnd = std::chrono::steady_clock::now() + std::chrono::microseconds(16667);
        const auto pending = [client, files] {
            return client->getPendingCount() > 0 || files->getPendingSyncCount() > 0
                   || files->getPendingWriteCount() > 0;
        };
        while (pending() && queue->pendingCount() == 0 && std::chrono::steady_clock::now() < frameEnd) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    // Runs count frames of 1/60 s.
    static void pumpFrames(int count);
    // Runs frames until recorder (a listener that keeps what it heard in a
    // list named calls) has heard count calls.
    template <class Recorder>
    static bool waitForCalls(const Recorder& recorder, size_t count = 1)
    {
        return pumpUntil([&recorder, count] { return recorder.calls.size() >= count; });
    }
    // Runs frames until the HTTP client has delivered every completion, so
    // that nothing of one test reaches the next through the shared client.
    // In the header: test_support does not link the client, the programs
    // that wait for it do.
    static bool waitForClient(double seconds = 20.0)
    {
        return pumpUntil([] { return eng::HttpClient::getInstance()->getPendingCount() == 0; }, seconds);
    }
    // Holds the answers of path on the stand-in (every one, or only the next
    // times) until release(path), so that a test sees a screen wait for a
    // transfer however slow the machine is; the stand-in lets the held
    // answers go at the test's end.
    // A path held but never asked for by the test's end fails it: a hold on
    // a path the game does not use holds nothing.
    void hold(const std::string& path, int times = 0);
    void release(const std::string& path) { m_server.release(path); }
    // The text of a file of the stand-in's data folder; "" when missing.
    std::string dataFile(const std::string& path);
    // Serves the given documents (path under the data folder -> text) in
    // place of the stand-in's own, from a copy of its data folder that the
    // test removes at its end.
    void replaceDocuments(const std::map<std::string, std::string>& documents);

    gameserver::GameServer& server() { return m_server; }
    // "http://127.0.0.1:PORT/".
    std::string rootUrl() const { return m_server.getRootUrl(); }
    // The writable folder of this test, ending with "/".
    const std::string& writablePath() const { return m_writablePath; }

private:
    gameserver::GameServer m_server;
    std::string m_writablePath;
    std::string m_previousWritablePath;
    std::string m_dataDir;
    std::vector<std::string> m_held;
};
