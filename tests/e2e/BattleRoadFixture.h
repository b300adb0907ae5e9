#pragma once

#include "e2e/StartUpRoadFixture.h"
#include "support/RecordingSceneFlow.h"

#include "tools/gameserver/RequestRecord.h"

#include <picojson.h>

#include <map>
#include <string>
#include <vector>

// A road of the host's automatic player walked in this process, as
// `tools/run --road NAME` walks it: the game-server stand-in on 127.0.0.1
// answering from the road's world, a fresh device folder, and
// HostRunner::run with the road against them. The host's trace and log stay
// in memory (the tail of both is printed when a road was not walked). What
// the server received is read from the stand-in's records, what the device
// kept from its folder.
//
// The host launches the one application of a process and reaches the Java
// side: like the start-up road, each road runs in its own child started
// with the JVM's JNI checks (runScenario).
class BattleRoadFixture : public StartUpRoadFixture {
public:
    // The keys every battle record carries.
    static const std::vector<std::string>& recordKeys();

    // The device's key-value store keys the roads look at.
    static const char* const kRecoveryIdKey;
    static const char* const kVonuCoinIdKey;
    static const char* const kSavePointKey;
    static const char* const kCompleteFlagKey;

protected:
    void TearDown() override;

    // Runs the host on the road, the stand-in answering from the road's
    // world (and, as tools/run does, refusing defeat-coin's first item
    // continue); true when the host says it was walked (exit code 0), no
    // transfer then left on the wire. Set faults before. A world named here
    // is answered from instead of the road's own.
    bool walk(const std::string& road, const std::string& world = "");
    int getExitCode() const { return m_exitCode; }
    // What the host printed and logged, for a failure message.
    std::string hostTail() const;

    // Values the device's store keeps under key, each time it changed, as
    // seen after every frame of the road ("" while unset). Call before walk.
    void watchStoredValue(const std::string& key);
    const std::vector<std::string>& storedHistory(const std::string& key) const;

    // The number of battle records in the device's record folder, each time
    // it changed, as seen after every frame, with the virtual time.
    struct FolderCount {
        double time;
        std::size_t records;
    };
    const std::vector<FolderCount>& folderHistory() const { return m_folder; }
    // When the trace saw the answer to the n-th (from 0) request of the
    // path; -1 when it did not.
    static double answeredAt(const std::string& path, int n = 0);

    // The API requests (POST) the stand-in received, in arrival order.
    std::vector<gameserver::RequestRecord> posted();
    std::vector<std::string> postedPaths();
    // Those of one path.
    std::vector<gameserver::RequestRecord> posted(const std::string& path);

    // json_data of a record as name -> text; a nested object's texts show
    // as "outer.inner". A value that is neither shows as "(not a text)".
    static std::map<std::string, std::string> sentFields(const gameserver::RequestRecord& record);

    // A document of the road's world as the stand-in answers it.
    picojson::value worldDocument(const std::string& endpoint);
    // The quest's master row of the world's quest list; null when missing.
    picojson::value questRow(const std::string& questId);

    // The battle records still in the device's record folder, parsed; a
    // file that does not parse shows as a null value.
    std::vector<picojson::value> keptRecords() const;

    // Every hand-over of the road, as the screens asked the flow for it.
    const RecordingSceneFlow& flow() const { return m_flow; }

private:
    // Every battle the preparation gave the flow was ended once, by the
    // flow, with the input and model it began with; no battle was ended
    // twice, and none is held when the road is over.
    void expectEachBattleEndedOnce() const;
    // What the road's screens asked the flow for, in order, as the road's
    // row of the table says (roads without a row are not checked).
    void expectHandOvers(const std::string& road) const;
    void startWatching();
    // After each frame of the road.
    void noteDevice();

    std::string m_world;
    int m_exitCode = -1;
    std::map<std::string, std::vector<std::string>> m_history;
    std::vector<FolderCount> m_folder;
    bool m_watching = false;
    RecordingSceneFlow m_flow;
};
