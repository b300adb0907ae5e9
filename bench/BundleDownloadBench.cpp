// The start-up bundle's files through the engine's HTTP client, in wall
// time: every file of the stand-in's bundle list sent at once, as the bundle
// step starts its downloads, until the frame loop has delivered the last
// answer; each answered by the stand-in (in this process) 20 ms late, a
// phone's round trip to a nearby server, beside the same files answered at
// once. The files are not written: that is the download's own work.
#include "AnswerTexts.h"
#include "FloorTable.h"

#include "platform/engine/scheduling/MainThreadQueue.h"
#include "platform/http/HttpClient.h"
#include "platform/http/HttpRequest.h"
#include "platform/http/HttpResponse.h"
#include "platform/json/JsonReader.h"
#include "tools/gameserver/GameServer.h"

#include <benchmark/benchmark.h>
#include <picojson.h>

#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

const int kLatencyMilliseconds = 20;
// The whole bundle, 20 ms a file, within half a second.
const double kMaxBundleNanoseconds = 0.5e9;
// Real seconds the files may take before the run is given up.
const double kGiveUpSeconds = 30.0;

// The paths below the stand-in's root of the bundle list's files, in list
// order: rows of host type "web" below the static JSON root, the others
// below the bundle root.
std::vector<std::string> bundlePaths()
{
    std::vector<std::string> paths;
    picojson::value rows;
    if (!json::JsonReader::parse(AnswerTexts::serverDocument("api/bundle/get_info.json"), &rows, nullptr)
        || !rows.is<picojson::array>()) {
        return paths;
    }
    for (const picojson::value& row : rows.get<picojson::array>()) {
        if (!row.is<picojson::object>()) {
            continue;
        }
        const std::string root = row.get("host_type").to_str() == "web" ? "staticjson/" : "media/ios_velka/";
        paths.push_back(root + row.get("path").to_str() + row.get("file_name").to_str());
    }
    return paths;
}

void bundleFiles(benchmark::State& state, int latencyMilliseconds)
{
    const std::vector<std::string> paths = bundlePaths();
    if (paths.empty()) {
        state.SkipWithError("the stand-in's bundle list has no rows");
        return;
    }
    // A stand-in of its own: each repetition opens its connections afresh.
    gameserver::GameServer server;
    server.setDataDir(AnswerTexts::sourceDir() + "/tools/gameserver/data");
    std::string error;
    if (!server.start(0, &error)) {
        state.SkipWithError(("the game-server stand-in did not start: " + error).c_str());
        return;
    }
    if (latencyMilliseconds > 0) {
        for (const std::string& path : paths) {
            server.setFault(path, gameserver::Fault::delay(latencyMilliseconds));
        }
    }
    eng::HttpClient* client = eng::HttpClient::getInstance();
    eng::MainThreadQueue* queue = eng::MainThreadQueue::getInstance();
    for (auto _ : state) {
        server.clearRecords();
        size_t answered = 0;
        size_t succeeded = 0;
        const auto start = std::chrono::steady_clock::now();
        for (const std::string& path : paths) {
            eng::HttpRequest* request = new eng::HttpRequest();
            request->setUrl(server.getRootUrl() + path);
            request->setResponseCallback(nullptr, [&answered, &succeeded](eng::HttpClient*,
                                                                          eng::HttpResponse* response) {
                ++answered;
                succeeded += response->isSucceed() && !response->getResponseData()->empty() ? 1 : 0;
            });
            client->send(request);
            request->release();
        }
        const auto giveUp = start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                        std::chrono::duration<double>(kGiveUpSeconds));
        while (answered < paths.size() && std::chrono::steady_clock::now() < giveUp) {
            // As the host runs its frames: the next one once the answers
            // are in.
            while (client->getUnarrivedCount() > 0
                   && std::chrono::steady_clock::now() < giveUp) {
                std::this_thread::sleep_for(std::chrono::microseconds(50));
            }
            queue->drain();
        }
        const double wall = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
        if (answered < paths.size() || succeeded < paths.size()) {
            state.SkipWithError(("only " + std::to_string(succeeded) + " of " + std::to_string(paths.size())
                                 + " files came with their bytes")
                                    .c_str());
            break;
        }
        state.SetIterationTime(wall / 1e9);
        state.counters["wall"] = wall;
        std::set<int> connections;
        for (const gameserver::RequestRecord& record : server.getRecords()) {
            connections.insert(record.getClientPort());
        }
        state.counters["connections"] = static_cast<double>(connections.size());
    }
    if (latencyMilliseconds > 0) {
        FloorTable::getInstance()->setDetail("bundle/files_20ms#wall",
                                             std::to_string(paths.size()) + " files, at most "
                                                 + std::to_string(eng::HttpClient::kMaxTransfers) + " at once");
    }
    server.stop();
}

void filesLate(benchmark::State& state) { bundleFiles(state, kLatencyMilliseconds); }

void filesAtOnce(benchmark::State& state) { bundleFiles(state, 0); }

BENCHMARK(filesLate)->Name("bundle/files_20ms")->Iterations(1)->Repetitions(3)->UseManualTime();
BENCHMARK(filesAtOnce)->Name("bundle/files_0ms")->Iterations(1)->Repetitions(3)->UseManualTime();

bool addRows()
{
    FloorTable::Row row;
    row.section = "5b. start-up bundle: its files through the HTTP client, each answered 20 ms late vs at once";
    row.label = "wall time, every file sent to its last answer delivered";
    row.figure = "bundle/files_20ms#wall";
    row.floor = "bundle/files_0ms#wall";
    row.maxFigure = kMaxBundleNanoseconds;
    FloorTable::getInstance()->addRow(row);
    return true;
}

const bool g_rows = addRows();

} // namespace
