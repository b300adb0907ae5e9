// The game-server stand-in as a program: tools/run starts it, developers can
// start it by hand. Runs until SIGINT or SIGTERM.
#include "platform/settings/Settings.h"
#include "tools/gameserver/DataDirectory.h"
#include "tools/gameserver/Fault.h"
#include "tools/gameserver/GameServer.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <pthread.h>
#include <string>
#include <utility>
#include <vector>

namespace {

const char* const kUsage =
    "usage: gameserver [--settings FILE] [--port N] [--port-file FILE] [--data DIR]\n"
    "                  [--world NAME] [--record FILE] [--fail PATH=FAULT]...\n"
    "The game-server stand-in on 127.0.0.1, until SIGINT or SIGTERM.\n"
    "  --settings FILE   the settings file, for the signing salt (default config/settings.json)\n"
    "  --port N          the port (default 0: a free one)\n"
    "  --port-file FILE  once listening, the port is written there\n"
    "  --data DIR        the data folder (default tools/gameserver/data)\n"
    "  --world NAME      answer from that world of the data folder (default battle;\n"
    "                    the others are the folders of DIR/worlds/)\n"
    "  --record FILE     one JSON line per request\n"
    "  --fail PATH=FAULT make PATH (below the root, e.g. newquest/quest) fail; may be repeated\n"
    "  -h, --help        this text\n"
    "FAULT: a status (412, 500, 503, ...), delay, delay:MS, trickle:MS, close, notjson, number, empty;\n"
    "       \"*N\" after it fails only the next N requests of PATH.\n"
    "Exit codes: 0 after a stop signal, 1 when it cannot listen or write its files,\n"
    "2 for a bad option, fault or settings file.\n";

bool writePortFile(const std::string& path, int port)
{
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << port << "\n";
        if (!out) {
            return false;
        }
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::string settingsPath = settings::Settings::defaultPath();
    std::string portFile;
    std::string dataDir = "tools/gameserver/data";
    std::string recordFile;
    std::string world = gameserver::DataDirectory::kDefaultWorld;
    int port = 0;
    std::vector<std::pair<std::string, gameserver::Fault>> faults;

    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--help" || option == "-h") {
            std::printf("%s", kUsage);
            return 0;
        }
        static const char* const known[] = { "--settings", "--port", "--port-file", "--data", "--world", "--record",
            "--fail" };
        if (std::find(std::begin(known), std::end(known), option) == std::end(known)) {
            std::fprintf(stderr, "gameserver: unknown option %s (gameserver --help lists the options)\n",
                option.c_str());
            return 2;
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "gameserver: %s needs a value\n", option.c_str());
            return 2;
        }
        const std::string value = argv[++i];
        if (option == "--settings") {
            settingsPath = value;
        } else if (option == "--port") {
            char* end = nullptr;
            const long number = std::strtol(value.c_str(), &end, 10);
            if (value.empty() || *end != '\0' || number < 0 || number > 65535) {
                std::fprintf(stderr, "gameserver: --port must be a number from 0 to 65535\n");
                return 2;
            }
            port = static_cast<int>(number);
        } else if (option == "--port-file") {
            portFile = value;
        } else if (option == "--data") {
            dataDir = value;
        } else if (option == "--world") {
            world = value;
        } else if (option == "--record") {
            recordFile = value;
        } else {
            const size_t equals = value.rfind('=');
            gameserver::Fault fault;
            std::string error;
            if (equals == std::string::npos || equals == 0) {
                std::fprintf(stderr, "gameserver: --fail wants PATH=FAULT, got \"%s\"\n", value.c_str());
                return 2;
            }
            if (!gameserver::Fault::parse(value.substr(equals + 1), &fault, &error)) {
                std::fprintf(stderr, "gameserver: --fail %s: %s\n", value.c_str(), error.c_str());
                return 2;
            }
            std::string path = value.substr(0, equals);
            if (path.front() == '/') {
                path.erase(0, 1);
            }
            faults.emplace_back(path, fault);
        }
    }

    std::string error;
    if (!settings::Settings::getInstance()->load(settingsPath, &error)) {
        std::fprintf(stderr, "gameserver: %s: %s\n", settingsPath.c_str(), error.c_str());
        return 2;
    }

    // Block the stop signals before the server's threads exist, so that
    // only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    gameserver::GameServer server;
    server.setDataDir(dataDir);
    if (!server.setWorld(world, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    server.setSigningSalt(settings::Settings::getInstance()->getSigningSalt());
    if (!recordFile.empty() && !server.setRecordFile(recordFile)) {
        std::fprintf(stderr, "gameserver: cannot write %s\n", recordFile.c_str());
        return 1;
    }
    for (const auto& fault : faults) {
        server.setFault(fault.first, fault.second);
    }
    if (!server.start(port, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // Said before the port file exists: tools/run shows the warnings once
    // the server is up.
    std::fprintf(stderr, "gameserver: serving %s (data %s, world %s)\n", server.getRootUrl().c_str(), dataDir.c_str(),
        world.c_str());
    for (const auto& fault : faults) {
        std::fprintf(stderr, "gameserver: fault %s on %s\n", fault.second.describeWithTimes().c_str(),
            fault.first.c_str());
        if (!server.serves(fault.first)) {
            std::fprintf(stderr, "%s\n", gameserver::GameServer::unservedWarning(fault.first).c_str());
        }
    }
    if (!portFile.empty() && !writePortFile(portFile, server.getPort())) {
        std::fprintf(stderr, "gameserver: cannot write %s\n", portFile.c_str());
        server.stop();
        return 1;
    }

    int received = 0;
    sigwait(&stopSignals, &received);
    server.stop();
    return 0;
}
