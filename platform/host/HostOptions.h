#pragma once

#include <set>
#include <string>
#include <vector>

// The host's command line. parse() fills the fields; empty strings mean "not
// given" (the runner picks the defaults that depend on the source tree).
class HostOptions {
public:
    std::string settingsPath;
    std::string serverRoot;
    std::string mediaRoot;
    std::string writablePath;
    std::string tapsPath;
    std::string untilName;
    // Addresses below the game server root ("mypage"); any of them will do.
    std::vector<std::string> untilPages;
    // The game-server stand-in's record file (its --record), read as it grows.
    std::string serverRecordsPath;
    // Where the engine log goes instead of stderr.
    std::string logPath;
    // A developer build's scene to start at, by class name ("DebugTopScene").
    std::string openName;
    // The road the automatic player walks (RoadPlayer::roadNames()); its end
    // is the run's end.
    std::string roadName;
    // Where the road's player dumps the screens it waits on.
    std::string dumpScreensPath;
    // The kinds of trace lines left out (TracePrinter::kinds()).
    std::set<std::string> quietKinds;
    int frameWidth = 1080;
    int frameHeight = 1920;
    double seconds = 120.0;
    bool secondsGiven = false;
    double speed = 0.0;
    bool help = false;

    // False with a message for an unknown option, a missing value or a value
    // that does not parse. Accepts "--name value" and "--name=value";
    // --until-page may be given more than once.
    // --road refuses --until, --until-page and --open.
    bool parse(int argc, const char* const* argv, std::string* error);
    // The limit in virtual seconds: --seconds, or for a road without it
    // kRoadSeconds.
    double getSeconds() const;
    static constexpr double kRoadSeconds = 900.0;
    static const char* usage();
};
