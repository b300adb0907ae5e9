#include "support/SourceTree.h"
#include "support/TextFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The folders of Classes/ from the top down: a file may include its own
// folder and the folders below it, never one above.
const std::vector<std::string> kRooms = {"flow", "debug", "webview", "quest", "app",    "battle",
                                         "story", "ui",    "api",     "store", "common", "modules"};
// Inside battle/, top down likewise.
const std::vector<std::string> kBattleRooms = {"scene", "playback", "script", "model", "log"};

// What still runs up outside battle/, as "file -> included path": the
// battle preparation's manager builds the story model (and, in developer
// builds, the sample story) as the story answers arrive.
const std::set<std::string> kAllowed = {
    "api/managers/QuestBattlePrepareInitNetworkManager.cpp -> debug/DebugSampleStory.h",
    "api/managers/QuestBattlePrepareInitNetworkManager.cpp -> story/QuestStorySummary.h",
};

// A path below Classes/, with "/" between its parts.
std::string relativeTo(const fs::path& root, const fs::path& path)
{
    return path.lexically_relative(root).generic_string();
}

// The first part of a path below Classes/ ("" for a file at the top).
std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.find('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// The place of a file in the order: its index in rooms of the folder its
// path starts with, or -1 for a folder the order does not name.
int placeOf(const std::vector<std::string>& rooms, const std::string& path)
{
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        if (path.rfind(rooms[i] + "/", 0) == 0) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

struct Findings {
    // "file -> included path" of each include that runs up.
    std::vector<std::string> upward;
    // Files in a folder the order does not name.
    std::vector<std::string> unplaced;
};

// The sources below a folder, in path order.
std::vector<fs::path> sourcesBelow(const fs::path& folder)
{
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string extension = entry.path().extension().string();
        if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp" || extension == ".c")) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The quoted names a file includes, in order.
std::vector<std::string> quotedIncludes(const fs::path& file)
{
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<std::string> names;
    std::istringstream lines(testsupport::readTextFile(file.string()));
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        if (line.find("include") != std::string::npos && std::regex_search(line, match, include)) {
            names.push_back(match[1].str());
        }
    }
    return names;
}

// Where an include of file lands below root, as the compiler looks: from
// root first, then from the file's folder. "" when it lands nowhere below
// root.
std::string resolveBelow(const fs::path& root, const fs::path& file, const std::string& name)
{
    fs::path target = root / name;
    if (!fs::exists(target)) {
        target = file.parent_path() / name;
    }
    if (!fs::exists(target)) {
        return "";
    }
    const std::string path = relativeTo(root, target.lexically_normal());
    return path.rfind("..", 0) == 0 ? std::string() : path;
}

// Reads every quoted include of the sources below root (Classes/); includes
// of anything outside Classes/ (the platform, system headers) are no concern
// here. Inside battle/ the battle's own order applies.
Findings readIncludes(const fs::path& root)
{
    Findings findings;
    for (const fs::path& file : sourcesBelow(root)) {
        const std::string from = relativeTo(root, file);
        const bool inBattle = folderOf(from) == "battle";
        const int fromPlace = placeOf(kRooms, from);
        const int fromBattlePlace = inBattle ? placeOf(kBattleRooms, from.substr(7)) : -1;
        if (fromPlace < 0 || (inBattle && fromBattlePlace < 0)) {
            findings.unplaced.push_back(from);
            continue;
        }
        for (const std::string& name : quotedIncludes(file)) {
            const std::string to = resolveBelow(root, file, name);
            if (to.empty()) {
                continue;
            }
            const int toPlace = placeOf(kRooms, to);
            bool up = toPlace >= 0 && toPlace < fromPlace;
            if (inBattle && folderOf(to) == "battle") {
                const int toBattlePlace = placeOf(kBattleRooms, to.substr(7));
                up = toBattlePlace >= 0 && toBattlePlace < fromBattlePlace;
            }
            if (up) {
                findings.upward.push_back(from + " -> " + to);
            }
        }
    }
    return findings;
}

// The includes of the game (Classes/) in the platform's sources below top:
// the platform reaches the game only through the hooks of jni/. "file ->
// path below Classes/".
std::vector<std::string> gameIncludesOfPlatform(const fs::path& top)
{
    std::vector<std::string> found;
    for (const fs::path& file : sourcesBelow(top / "platform")) {
        for (const std::string& name : quotedIncludes(file)) {
            const std::string own = resolveBelow(top, file, name);
            const std::string game = own.empty() ? resolveBelow(top / "Classes", file, name) : std::string();
            if (own.rfind("Classes/", 0) == 0 || !game.empty()) {
                found.push_back(relativeTo(top, file) + " -> " + (game.empty() ? own.substr(8) : game));
            }
        }
    }
    return found;
}

std::string listed(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        text += "\n  " + line;
    }
    return text;
}

TEST(LayeringTest, NoIncludeRunsUpBeyondTheListedOnesAndNoneInsideTheBattle)
{
    const Findings findings = readIncludes(testsupport::sourcePath("Classes"));
    EXPECT_TRUE(findings.unplaced.empty()) << "files in a folder the order does not name:"
                                           << listed(findings.unplaced);
    std::vector<std::string> unlisted;
    for (const std::string& include : findings.upward) {
        const bool battleInside = include.rfind("battle/", 0) == 0 && include.find(" -> battle/") != std::string::npos;
        if (battleInside || kAllowed.count(include) == 0) {
            unlisted.push_back(include);
        }
    }
    EXPECT_TRUE(unlisted.empty()) << "includes from a lower folder to a higher one:" << listed(unlisted);
    std::vector<std::string> gone;
    for (const std::string& allowed : kAllowed) {
        if (std::find(findings.upward.begin(), findings.upward.end(), allowed) == findings.upward.end()) {
            gone.push_back(allowed);
        }
    }
    EXPECT_TRUE(gone.empty()) << "listed as running up but no longer there (strike them from the list):"
                              << listed(gone);
}

TEST(LayeringTest, ThePlatformReachesTheGameOnlyThroughTheHooksOfJni)
{
    const fs::path top = fs::path(testsupport::sourcePath("Classes")).parent_path();
    EXPECT_EQ(gameIncludesOfPlatform(top), std::vector<std::string>{});
}

// The reader itself, on a small tree of our own: what runs up is named with
// its file, what runs down is not, includes relative to the file's folder
// count, a folder outside the order is named, and so is the platform's
// include of the game beside its include of a hook.
TEST(LayeringTest, TheReaderNamesWhatRunsUpInASmallTree)
{
    char pattern[] = "/tmp/velkaris-layering-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path root = fs::path(pattern) / "Classes";
    const auto write = [&root](const std::string& path, const std::string& text) {
        const fs::path file = (root / path).lexically_normal();
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    };
    write("ui/Dialog.h", "#pragma once\n#include \"api/Request.h\"\n");
    write("api/Request.h", "#pragma once\n#include \"ui/Dialog.h\"\n#include <string>\n");
    write("api/Request.cpp", "#include \"Request.h\"\n  #  include \"quest/Map.h\"\n#include \"platform/x.h\"\n"
                             "#include \"../ui/Dialog.h\"\n");
    write("quest/Map.h", "#pragma once\n#include \"battle/model/Model.h\"\n");
    write("battle/model/Model.h", "#pragma once\n#include \"battle/log/Log.h\"\n#include \"battle/scene/Screen.h\"\n");
    write("battle/log/Log.h", "#pragma once\n");
    write("battle/scene/Screen.h", "#pragma once\n#include \"battle/model/Model.h\"\n#include \"quest/Map.h\"\n");
    write("battle/Loose.h", "#pragma once\n");
    write("attic/Old.h", "#pragma once\n#include \"flow/Flow.h\"\n");
    write("../jni/Hook.h", "#pragma once\n");
    write("../platform/host/Host.cpp", "#include \"jni/Hook.h\"\n#include \"app/Shell.h\"\n"
                                       "#include \"Classes/ui/Dialog.h\"\n#include \"Host.h\"\n");
    write("../platform/host/Host.h", "#pragma once\n");
    write("app/Shell.h", "#pragma once\n");

    const Findings findings = readIncludes(root);
    EXPECT_EQ(findings.upward, (std::vector<std::string>{
                                   "api/Request.cpp -> quest/Map.h",
                                   "api/Request.cpp -> ui/Dialog.h",
                                   "api/Request.h -> ui/Dialog.h",
                                   "battle/model/Model.h -> battle/scene/Screen.h",
                                   "battle/scene/Screen.h -> quest/Map.h",
                               }));
    EXPECT_EQ(findings.unplaced, (std::vector<std::string>{"attic/Old.h", "battle/Loose.h"}));
    EXPECT_EQ(gameIncludesOfPlatform(pattern), (std::vector<std::string>{"platform/host/Host.cpp -> app/Shell.h",
                                                                         "platform/host/Host.cpp -> ui/Dialog.h"}));
    fs::remove_all(pattern);
}

} // namespace
