/*
 * Turns the command line into the fields of HostOptions, or into one message about the argument
 * that was refused. parse() goes through the words once, splits an option from its value and
 * checks numbers, frame sizes, roads and trace kinds as it meets them; rules between options wait
 * until the last word is read. Options not given keep their defaults, and getSeconds() later
 * weighs the time limit against the road. On a refusal the fields filled so far stay filled, so
 * use the object only after parse() returned true.
 */
#include "HostOptions.h"

#include "RoadPlayer.h"
#include "TracePrinter.h"

#include <cstdlib>
#include <cstring>

namespace {

// Leaves *value alone when the text is refused, so the option's field keeps what it had. The whole
// strtod syntax counts as a number: "1e3" gives 1000.
bool parseNumber(const std::string& text, double* value)
{
    // strtod consumes nothing of an empty text and leaves end on the terminator, which the test
    // below would take for a complete 0.
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    const double number = std::strtod(text.c_str(), &end);
    // "12s" stops at the s, not at the terminator, and is refused. The comparison is negated
    // instead of written as number < 0 so that NaN, which is not >= 0 either, is refused as well.
    // 0 passes, since --speed gives it a meaning.
    if (*end != '\0' || !(number >= 0.0)) {
        return false;
    }
    *value = number;
    return true;
}

// Splits at the first x: "1080x1920" gives 1080 and 1920, while "10x20x30" leaves "20x30" for the
// height and fails the digit test.
bool parseFrame(const std::string& text, int* width, int* height)
{
    const std::size_t x = text.find('x');
    if (x == std::string::npos) {
        return false;
    }
    const std::string w = text.substr(0, x);
    const std::string h = text.substr(x + 1);
    // Digits alone are let through, so signs, spaces and fractions are refused. With at most five
    // of them the largest side is 99999, which fits an int, so atoi cannot overflow.
    if (w.empty() || h.empty() || w.find_first_not_of("0123456789") != std::string::npos ||
        h.find_first_not_of("0123456789") != std::string::npos || w.size() > 5 || h.size() > 5) {
        return false;
    }
    *width = std::atoi(w.c_str());
    *height = std::atoi(h.c_str());
    // "0x600" passes the digit test and is refused here.
    return *width > 0 && *height > 0;
}

} // namespace

// A path or name given twice keeps its last value, while --until-page collects its values.
bool HostOptions::parse(int argc, const char* const* argv, std::string* error)
{
    for (int i = 1; i < argc; ++i) {
        std::string name = argv[i];
        std::string value;
        bool hasValue = false;
        const std::size_t equals = name.find('=');
        // The split is at the first equals sign, so a value may hold more of them:
        // "--until-page=quest?id=3" gives the value "quest?id=3".
        if (name.compare(0, 2, "--") == 0 && equals != std::string::npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
            hasValue = true;
        }
        // Help takes no value, and the words after it are still checked: "--help --bad" fails as
        // an unknown option with help already set.
        if (name == "--help" || name == "-h") {
            help = true;
            continue;
        }
        // An option has to stand both in this list and in the chain of names below. Missing here,
        // it is refused as unknown; missing there, its value is read and silently dropped.
        static const char* const withValue[] = {"--settings", "--server-root", "--media-root",     "--writable",
                                                "--frame",    "--taps",        "--until",          "--until-page",
                                                "--seconds",  "--speed",       "--server-records", "--log",
                                                "--open",     "--road",        "--dump-screens",   "--quiet"};
        bool known = false;
        for (const char* option : withValue) {
            known = known || name == option;
        }
        if (!known) {
            *error = "unknown option " + name;
            return false;
        }
        if (!hasValue) {
            // No value of ours starts with "--": the next word is another
            // option, and this one's value was left out.
            if (i + 1 >= argc || std::strncmp(argv[i + 1], "--", 2) == 0) {
                *error = name + " needs a value";
                return false;
            }
            // Steps over the value so that the loop does not read it as an option. A single dash
            // is allowed: "--seconds -5" gets this far and is refused by parseNumber, whose caller
            // has the fitting message.
            value = argv[++i];
        }
        if (name == "--settings") {
            settingsPath = value;
        } else if (name == "--server-root") {
            serverRoot = value;
        } else if (name == "--media-root") {
            mediaRoot = value;
        } else if (name == "--writable") {
            writablePath = value;
        } else if (name == "--taps") {
            tapsPath = value;
        } else if (name == "--until") {
            untilName = value;
        } else if (name == "--until-page") {
            untilPages.push_back(value);
        } else if (name == "--server-records") {
            serverRecordsPath = value;
        } else if (name == "--log") {
            logPath = value;
        } else if (name == "--open") {
            openName = value;
        } else if (name == "--dump-screens") {
            dumpScreensPath = value;
        } else if (name == "--quiet") {
            // parseKinds is handed the error pointer, so the message for a bad list is left to it.
            if (!TracePrinter::parseKinds(value, &quietKinds, error)) {
                return false;
            }
        } else if (name == "--road") {
            roadName = value;
            // Parsed just to check the name; the runner parses roadName again when it builds the
            // player. An empty value skips the check and falls through to the "needs a value"
            // message below.
            RoadPlayer::Road road;
            if (!value.empty() && !RoadPlayer::parseRoad(value, &road)) {
                std::string names;
                for (const std::string& known : RoadPlayer::roadNames()) {
                    names += (names.empty() ? "" : ", ") + known;
                }
                *error = "unknown road " + value + " (the roads: " + names + ")";
                return false;
            }
        } else if (name == "--frame") {
            if (!parseFrame(value, &frameWidth, &frameHeight)) {
                *error = "--frame wants WIDTHxHEIGHT, got " + value;
                return false;
            }
        } else if (name == "--seconds") {
            if (!parseNumber(value, &seconds)) {
                *error = "--seconds wants a number of seconds, got " + value;
                return false;
            }
            // Remembers that the limit was chosen, because the number alone cannot tell an
            // explicit 120 from the default.
            secondsGiven = true;
        } else if (name == "--speed") {
            if (!parseNumber(value, &speed)) {
                *error = "--speed wants a factor (0: as fast as possible), got " + value;
                return false;
            }
        }
        // Catches forms such as "--log=", where the equals sign is there but nothing follows.
        // "--until=" is let through and means the same as leaving --until out.
        if (value.empty() && name != "--until") {
            *error = name + " needs a value";
            return false;
        }
    }
    // These checks between options come after the loop so that the order on the command line does
    // not matter.
    if (!dumpScreensPath.empty() && roadName.empty()) {
        *error = "--dump-screens needs --road";
        return false;
    }
    // A road brings its own end and its own start. With both --open and --until given, the message
    // names --open alone.
    if (!roadName.empty() && (!untilName.empty() || !untilPages.empty() || !openName.empty())) {
        *error = std::string("--road ends where its road does: ") +
                 (openName.empty() ? "--until and --until-page" : "--open") + " cannot be given with it";
        return false;
    }
    return true;
}

// The condition reads as (no road or seconds given). Without options the limit is 120, "--road
// battle" gives 900, and "--road battle --seconds 60" gives 60.
double HostOptions::getSeconds() const
{
    // A battle road takes minutes of virtual time.
    return roadName.empty() || secondsGiven ? seconds : kRoadSeconds;
}

// The text is a literal, so the caller has nothing to free. Its defaults (1080x1920, 120, 900),
// road names and trace kinds are written out by hand and have to be changed together with the
// fields and parsers they describe.
const char* HostOptions::usage()
{
    return "usage: host [options]\n"
           "Runs the game from its app-init hook, frame by frame on the virtual clock, and\n"
           "prints the trace as it goes, then the scene stack and the page shown.\n"
           "  --settings FILE        the settings file (default config/settings.json, also\n"
           "                         looked up under the source tree)\n"
           "  --server-root URL      the game server root in place of \"game_server_root\"\n"
           "  --media-root URL       the media host root in place of \"media_host_root\"\n"
           "  --writable DIR         the device's writable folder (default: a new\n"
           "                         run/<time>-<pid> beside the program); reuse one to\n"
           "                         start the same device again\n"
           "  --frame WxH            the frame in pixels (default 1080x1920)\n"
           "  --taps FILE            a tap script: timed taps, keys and page messages\n"
           "  --until NAME           end once the running scene is a screen of class NAME\n"
           "  --until-page PAGE      end once the running scene's web view has loaded the\n"
           "                         game server root followed by PAGE; may be repeated,\n"
           "                         any of the pages will do\n"
           "  --seconds N            the limit in virtual seconds (default 120)\n"
           "  --speed N              N times real time (default 0: as fast as possible)\n"
           "  --server-records FILE  the game-server stand-in's record file (its --record):\n"
           "                         each POST of the trace shows the JSON text it carried\n"
           "  --log FILE             the engine log goes to FILE instead of stderr\n"
           "  --open NAME            a developer build: the developer scene of class NAME\n"
           "                         replaces the first scene\n"
           "  --road NAME            the automatic player walks the road NAME and the run\n"
           "                         ends where it does (default limit 900 s): startup (my\n"
           "                         page or the tutorial page), battle (a quest won, its\n"
           "                         results, the quest map again), defeat-item,\n"
           "                         defeat-coin (lost, continued with a recovery item or\n"
           "                         premium currency, won), give-up (lost and given up,\n"
           "                         the quest map), retire (the menu's retire in the\n"
           "                         second wave, the quest list), script-error (the\n"
           "                         error dialog, the records sent, the quest map),\n"
           "                         tutorial (a new player's tutorial battle, the\n"
           "                         tutorial clear screen, the quest map)\n"
           "  --quiet KINDS          leave out these kinds of trace lines, a comma-separated\n"
           "                         list of scene, fade, request, files, dialog, input,\n"
           "                         sound, battle, continue, result, records, tutorial,\n"
           "                         stdout; files: the downloads without a fault, one line\n"
           "                         per burst instead of one each\n"
           "  --dump-screens FILE    with --road: the scene graph of each screen the player\n"
           "                         waits on is appended to FILE (what a tap script can\n"
           "                         name)\n"
           "  -h, --help             this text\n"
           "Exit codes: 0 when --until/--until-page were met or the road was walked\n"
           "(without them: when the run ended); 1 when they were not (the application\n"
           "ended or the time ran out; why follows on stderr); 2 for a bad option, settings file, tap script or log file;\n"
           "130 when stopped by Ctrl-C (SIGINT), 143 by SIGTERM, the trace printed so far.\n";
}
