/*
 * Walks a named road by running the host inside the test process, then checks what the run did and
 * offers its traces to the tests. The walk prepares the server's world, hangs a watcher on the
 * scheduler, runs the host, and compares the recorded hand-overs with a table while following each
 * battle from begin to end. The other methods read back the trace, the log, the posted requests,
 * the stored values and the record files. They depend on the walk for the world's name, the exit
 * code and the samples, whereas a stored value must be named for watching before the walk.
 */
#include "e2e/BattleRoadFixture.h"

#include "support/RoadWorld.h"
#include "support/SourceTree.h"

#include "platform/engine/base/Log.h"
#include "platform/engine/base/Trace.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/files/KeyValueStore.h"
#include "platform/engine/scheduling/Clock.h"
#include "platform/engine/scheduling/Scheduler.h"
#include "platform/host/HostOptions.h"
#include "platform/host/HostRunner.h"
#include "platform/http/HttpClient.h"
#include "platform/settings/Settings.h"
#include "tools/gameserver/DataDirectory.h"
#include "tools/gameserver/Fault.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

const char* const BattleRoadFixture::kRecoveryIdKey = "singleton_user_cache_recovery_id";
const char* const BattleRoadFixture::kVonuCoinIdKey = "singleton_user_cache_vonu_coin_id";
const char* const BattleRoadFixture::kSavePointKey = "singleton_user_cache_tutorial_save_point_00";
const char* const BattleRoadFixture::kCompleteFlagKey = "singleton_user_cache_tutorial_complete_flag_00";

namespace {

// The hand-overs each road's screens ask of the flow, in order, with their
// plain arguments (RecordingSceneFlow::Call).
// The start-up road: the title over the home screen, left for my page (or
// the tutorial page).
const std::vector<std::string> kToHome = {"createCautionSplash", "openDownloadForTitle", "openHomeWithTitle",
                                          "closeNativeScreen"};
// My page's quest button, then quest 1 of map 1 chosen at the spot
// (0, 110), the first friend (user 7) and deck 250, the story before the
// battle.
const std::vector<std::string> kToBattle = {
    "createQuestForHome", "openQuestList 1 1 0 110 0", "openFriend 1 0 110 1 1 0", "openDeck 1 0 110 1 1 0 0",
    "openPreparation 1 1 1 0 7 250 0", "beginBattle", "startBattle 0", "storyBeforeBattleEnded"};
// The last result page's quest map ends the battle (an end is noted after
// the call it happened in).
const std::vector<std::string> kWon = {"battleWon", "storyAfterBattleEnded", "openWinResult", "openSkillChain",
                                       "openQuestMap 0 0 rewards silver_80.png ticket_80.png", "battleEnded"};

// Joins the lists in the order given, so that a road can be written as shared stretches with its
// own steps in between.
std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    for (const std::vector<std::string>& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// Built from the lists above when the program starts, so those must stay defined before it in this
// file. The road "battle", for example, is 4 steps to the home screen, 8 to the battle, one won
// wave and 6 to the end, 19 in all. A changed argument in a shared list changes each road that
// uses it.
const std::map<std::string, std::vector<std::string>> kHandOvers = {
    {"startup", kToHome},
    {"battle", joined({kToHome, kToBattle, {"waveWon 0"}, kWon})},
    {"defeat-item", joined({kToHome, kToBattle, {"waveLost", "openItemUse", "resumeBattle", "waveWon 0"}, kWon})},
    {"defeat-coin", joined({kToHome, kToBattle,
                            {"waveLost", "openItemUse", "openCoinPurchase", "openItemUse", "resumeBattle", "waveWon 0"},
                            kWon})},
    {"give-up", joined({kToHome, kToBattle, {"waveLost", "battleGivenUp", "battleEnded"}})},
    // The menu's retire in the second wave: the quest list of map 1,
    // mission 1.
    {"retire", joined({kToHome, kToBattle, {"waveWon 0", "battleRetired 1 1", "battleEnded"}})},
    {"script-error", joined({kToHome, kToBattle, {"openRecordsSend", "battleEnded", "openQuestMapAfterRecords"}})},
    // The tutorial battle straight from the quest button, the tutorial
    // clear, the quest map with its tutorial-clear flag.
    {"tutorial", joined({kToHome,
                         {"createQuestForHome", "beginBattle", "startBattle 1", "storyBeforeBattleEnded", "waveWon 1", "battleWon",
                          "storyAfterBattleEnded", "openWinResult", "openSkillChain", "openTutorialClear", "battleEnded",
                          "openQuestMap 0 1 rewards silver_80.png normal_80.png"}})},
};

// The lines of the host's trace and log shown when a road was not walked.
const std::size_t kTailLines = 60;

// A file that cannot be opened gives an empty text, with no error of its own.
std::string fileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The parser returns its error message, so an empty one means success. On failure a fresh null
// value is returned, not a half-read one.
picojson::value parsed(const std::string& text)
{
    picojson::value value;
    return picojson::parse(value, text).empty() ? value : picojson::value();
}

// Nested objects become dotted names: {"a":{"b":"1"}} gives "a.b" with the value "1". A number,
// array, boolean or null is replaced by a marker, so a field sent with the wrong type shows up in
// a comparison. An empty object leaves no entry.
void flatten(const picojson::object& object, const std::string& prefix, std::map<std::string, std::string>* out)
{
    for (const auto& entry : object) {
        const std::string name = prefix + entry.first;
        if (entry.second.is<std::string>()) {
            (*out)[name] = entry.second.get<std::string>();
        } else if (entry.second.is<picojson::object>()) {
            flatten(entry.second.get<picojson::object>(), name + ".", out);
        } else {
            (*out)[name] = "(not a text)";
        }
    }
}

// The host prints its trace on stdout as the run goes; the test keeps
// the trace in memory instead.
class QuietStdout {
public:
    QuietStdout()
    {
        // What is already buffered belongs to the real output and would otherwise be written into
        // the sink.
        std::fflush(stdout);
        m_saved = dup(STDOUT_FILENO);
        const int sink = open("/dev/null", O_WRONLY);
        // If either descriptor could not be had, the output simply stays where it was.
        if (m_saved >= 0 && sink >= 0) {
            dup2(sink, STDOUT_FILENO);
        }
        if (sink >= 0) {
            // The standard output now has its own reference to the sink, so this descriptor is no
            // longer needed.
            close(sink);
        }
    }
    ~QuietStdout()
    {
        // The host's last buffered lines have to go to the sink before the real output is put
        // back.
        std::fflush(stdout);
        if (m_saved >= 0) {
            dup2(m_saved, STDOUT_FILENO);
            close(m_saved);
        }
    }
    // A copy would restore and close the same saved descriptor twice.
    QuietStdout(const QuietStdout&) = delete;
    QuietStdout& operator=(const QuietStdout&) = delete;

private:
    int m_saved = -1;
};

} // namespace

// The 35 field names in one fixed order. The list is made on the first call and lives until the
// program ends, so the reference may be kept.
const std::vector<std::string>& BattleRoadFixture::recordKeys()
{
    static const std::vector<std::string> keys = {
        "local_time",         "type",            "log_level",          "message1",
        "message2",           "local_carrier_name", "quest_id",        "wave_no",
        "src_sprite_id",      "src_side_type",   "src_mass_no",        "src_skill_class",
        "src_card_id",        "src_card_level",  "src_card_move_type", "src_card_attribute",
        "src_attack_value",   "src_attack_type", "src_skill_level",    "src_chain_cnt",
        "target_sprite_id",   "target_type",     "mass_no",            "card_id",
        "card_level",         "card_attribute",  "max_hp_value",       "damage_flag",
        "recovery_flag",      "instant_death_flag", "before_hp_value", "after_hp_value",
        "damage_value",       "recovery_value",  "mass_no_after_body_blow",
    };
    return keys;
}

void BattleRoadFixture::TearDown()
{
    // The scheduled callback holds a pointer to this fixture and reads its device path, so it has
    // to be off the scheduler before the base class takes its part down.
    if (m_watching) {
        eng::Director::getInstance()->getScheduler()->unscheduleUpdate(this);
        m_watching = false;
    }
    StartUpRoadFixture::TearDown();
}

// Returns whether the host ended with its good exit code. Differences in hand-overs or battles are
// reported as test failures but do not change the result, so a true value alone does not mean that
// everything matched.
bool BattleRoadFixture::walk(const std::string& road, const std::string& world)
{
    // The resolved name is kept, because hostTail and worldDocument need it after the run. An
    // empty argument stands for the road's own world.
    m_world = world.empty() ? testsupport::worldOfRoad(road) : world;
    std::string error;
    if (!testsupport::prepareServerForRoad(&server(), road, &error, world)) {
        ADD_FAILURE() << error;
        return false;
    }
    // What tools/run gives the host, the engine log kept in memory only.
    HostOptions options;
    options.roadName = road;
    options.settingsPath = testsupport::sourcePath(settings::Settings::defaultPath());
    options.serverRoot = rootUrl();
    options.mediaRoot = server().getMediaRootUrl();
    options.writablePath = devicePath();
    options.logPath = "/dev/null";
    // Started before the host runs, so that the first frames are sampled too.
    startWatching();
    {
        // The runner is declared after the redirection and so destroyed before it, which keeps its
        // closing output quiet as well. The block ends before the checks, whose failures must
        // reach the real output.
        const QuietStdout quiet;
        HostRunner runner;
        m_exitCode = runner.run(options);
    }
    expectEachBattleEndedOnce();
    expectHandOvers(road);
    // A walked road ends on a settled screen: what it asked is answered.
    if (m_exitCode == HostRunner::kExitOk) {
        EXPECT_EQ(eng::HttpClient::getInstance()->getPendingCount(), 0u) << "the host left a transfer on the wire";
    }
    return m_exitCode == HostRunner::kExitOk;
}

// Compares the complete list in order, so an extra or missing hand-over fails as much as a wrong
// one.
void BattleRoadFixture::expectHandOvers(const std::string& road) const
{
    const auto expected = kHandOvers.find(road);
    // A road without an entry in the table is not checked here at all, which leaves out the
    // comparison of the home screens below too.
    if (expected == kHandOvers.end()) {
        return;
    }
    std::vector<std::string> handOvers;
    for (const RecordingSceneFlow::Call& call : m_flow.calls) {
        // Builds the form used in the table: the name startBattle with the argument 0 reads
        // "startBattle 0", and a call without arguments is its bare name.
        handOvers.push_back(call.args.empty() ? call.name : call.name + " " + call.args);
    }
    EXPECT_EQ(handOvers, expected->second) << "the hand-overs of the road " << road;
    // Each screen hands on the home screen it was given.
    velkaris::KanvoSceneDelegate* home = nullptr;
    for (const RecordingSceneFlow::Call& call : m_flow.calls) {
        if (call.delegate != nullptr) {
            // The first delegate found becomes the measure for the later ones; calls without a
            // delegate are passed over.
            home = home != nullptr ? home : call.delegate;
            EXPECT_EQ(call.delegate, home) << call.name;
        }
    }
}

// Follows each battle by the identity of its model and input through the recorded calls. It must
// end exactly once, must not be swapped for another on the way, and must not be held by the flow
// afterwards.
void BattleRoadFixture::expectEachBattleEndedOnce() const
{
    std::vector<RecordingSceneFlow::Call> ends;
    for (const RecordingSceneFlow::Call& call : m_flow.callsOf("battleEnded")) {
        // An end noted with neither a model nor an input belongs to no battle and is left out.
        if (call.model != nullptr || call.input != nullptr) {
            ends.push_back(call);
        }
    }
    // Compares the pointers, not the contents, so an equal copy counts as another battle.
    auto sameBattle = [](const RecordingSceneFlow::Call& a, const RecordingSceneFlow::Call& b) {
        return a.model == b.model && a.input == b.input;
    };
    for (std::size_t i = 0; i < ends.size(); ++i) {
        // Starting after i compares each pair once and no end with itself.
        for (std::size_t j = i + 1; j < ends.size(); ++j) {
            EXPECT_FALSE(sameBattle(ends[i], ends[j])) << "a battle ended twice, at " << ends[i].at << " and "
                                                       << ends[j].at;
        }
    }
    for (const RecordingSceneFlow::Call& start : m_flow.callsOf("beginBattle")) {
        // The battle goes whole from screen to screen up to its end.
        for (const RecordingSceneFlow::Call& call : m_flow.calls) {
            // Covers the calls from the begin up to the last recorded end, both included, and
            // skips those that carry no battle. When no end was recorded, everything after the
            // begin is compared.
            if (call.at >= start.at && (call.input != nullptr || call.model != nullptr) &&
                (ends.empty() || call.at <= ends.back().at)) {
                EXPECT_TRUE(sameBattle(start, call)) << call.name << " at " << call.at << " with another battle";
            }
        }
        int endings = 0;
        for (const RecordingSceneFlow::Call& end : ends) {
            // The whole condition decides between 1 and 0, so only ends of this same battle at or
            // after its begin are added.
            endings += end.at >= start.at && sameBattle(start, end) ? 1 : 0;
        }
        EXPECT_EQ(endings, 1) << "the battle begun at " << start.at << " ended " << endings << " times";
    }
    EXPECT_EQ(velkaris::VelkarisSceneFlow::getInstance()->getBattleModel(), nullptr) << "a battle still held";
    EXPECT_EQ(velkaris::VelkarisSceneFlow::getInstance()->getBattleInput(), nullptr) << "a battle still held";
}

// Gathers the exit code, the world, the scene stack and the last lines of trace and log into one
// text, to be shown when a road fails.
std::string BattleRoadFixture::hostTail() const
{
    std::string text = "host exit code " + std::to_string(m_exitCode) + " on the stand-in's world " + m_world +
                       "\n== trace (last lines) ==\n";
    const std::vector<eng::Trace::Entry>& entries = eng::Trace::getInstance()->getEntries();
    // The sizes are unsigned, so subtracting 60 from a shorter list would wrap round to a huge
    // number. With 200 entries the loop starts at 140, with 40 it starts at 0.
    for (std::size_t i = entries.size() > kTailLines ? entries.size() - kTailLines : 0; i < entries.size(); ++i) {
        char time[32];
        // Nine places with three decimals keep the columns in line: 12.5 is written as 12.500 with
        // three spaces before it.
        std::snprintf(time, sizeof time, "%9.3f ", entries[i].time);
        text += time + entries[i].category + " " + entries[i].text + "\n";
    }
    text += "== scene stack ==\n" + stack() + "\n== log (last lines) ==\n";
    const std::vector<std::string> lines = eng::Log::getInstance()->getLines();
    for (std::size_t i = lines.size() > kTailLines ? lines.size() - kTailLines : 0; i < lines.size(); ++i) {
        text += lines[i] + "\n";
    }
    return text;
}

// Looking the key up creates an empty history for it, which is what makes noteDevice sample it
// from then on. Naming a key again keeps the history it has.
void BattleRoadFixture::watchStoredValue(const std::string& key) { m_history[key]; }

void BattleRoadFixture::startWatching()
{
    // The flag keeps a second walk in the same test from adding a second callback. The fixture
    // itself is the key under which TearDown removes it.
    if (!m_watching) {
        m_watching = true;
        // After every frame's own work, as the host runs them.
        eng::Director::getInstance()->getScheduler()->scheduleUpdate([this](float) { noteDevice(); }, this, 1000,
                                                                     false);
    }
}

// Takes one sample per frame and keeps only the changes, so a value or a file that comes and goes
// within a single frame is not noticed.
void BattleRoadFixture::noteDevice()
{
    const eng::KeyValueStore* store = eng::KeyValueStore::getInstance();
    for (auto& watched : m_history) {
        const std::string value = store->getStringForKey(watched.first, "");
        // Values read as "", "", "3", "3" over four frames leave the history "", "3". A key that
        // is not stored reads as an empty text, the same as one stored empty.
        if (watched.second.empty() || watched.second.back() != value) {
            watched.second.push_back(value);
        }
    }
    std::size_t records = 0;
    std::error_code error;
    // With the error code given, a folder that does not exist yet yields no entries instead of
    // throwing, and so counts as zero records.
    for (const auto& entry : std::filesystem::directory_iterator(devicePath() + "s2log", error)) {
        records += entry.is_regular_file() ? 1 : 0;
    }
    // The first sample is kept even when it is zero, so the list has a starting point; later ones
    // are added only when the number differs.
    if (m_folder.empty() || m_folder.back().records != records) {
        m_folder.push_back(FolderCount{eng::Clock::getInstance()->now(), records});
    }
}

// The count starts at zero, so n = 0 asks for the first answer on that path and n = 1 for the
// second. Returns -1 when there were fewer.
double BattleRoadFixture::answeredAt(const std::string& path, int n)
{
    // "POST /path 200 0.01s", traced when the answer is handed over.
    const std::string start = "POST /" + path + " ";
    for (const eng::Trace::Entry& entry : eng::Trace::getInstance()->getEntries()) {
        // n is lowered only for entries that passed the tests before it, so other requests do not
        // use up the count.
        if (entry.category == "request" && entry.text.compare(0, start.size(), start) == 0 && n-- == 0) {
            return entry.time;
        }
    }
    return -1.0;
}

const std::vector<std::string>& BattleRoadFixture::storedHistory(const std::string& key) const
{
    // A reference has to be returned even for a key that was not watched, so one lasting empty
    // list serves them all. The lookup must not add the key, since that would mean watching it.
    static const std::vector<std::string> none;
    const auto found = m_history.find(key);
    return found != m_history.end() ? found->second : none;
}

// Keeps the order of the server's records and leaves out every method other than POST.
std::vector<gameserver::RequestRecord> BattleRoadFixture::posted()
{
    std::vector<gameserver::RequestRecord> records;
    for (const gameserver::RequestRecord& record : server().getRecords()) {
        if (record.getMethod() == "POST") {
            records.push_back(record);
        }
    }
    return records;
}

// The path has to be equal as a whole; it is neither a prefix nor a pattern.
std::vector<gameserver::RequestRecord> BattleRoadFixture::posted(const std::string& path)
{
    std::vector<gameserver::RequestRecord> records;
    for (const gameserver::RequestRecord& record : posted()) {
        if (record.getPath() == path) {
            records.push_back(record);
        }
    }
    return records;
}

std::vector<std::string> BattleRoadFixture::postedPaths()
{
    std::vector<std::string> paths;
    for (const gameserver::RequestRecord& record : posted()) {
        paths.push_back(record.getPath());
    }
    return paths;
}

// Flattens the posted JSON into dotted names. If it is missing, broken or not an object, the raw
// text is returned under a name that marks it, so a failed comparison shows what was really sent.
std::map<std::string, std::string> BattleRoadFixture::sentFields(const gameserver::RequestRecord& record)
{
    std::map<std::string, std::string> fields;
    const picojson::value json = parsed(record.getField("json_data"));
    if (!json.is<picojson::object>()) {
        fields["(not an object)"] = record.getField("json_data");
        return fields;
    }
    flatten(json.get<picojson::object>(), "", &fields);
    return fields;
}

// Reads a document from the server's own data for the world that was walked, or for the default
// world before a walk. The result is null when the world is refused or the document cannot be
// read.
picojson::value BattleRoadFixture::worldDocument(const std::string& endpoint)
{
    gameserver::DataDirectory data;
    data.setRoot(server().getDataDir());
    std::string text;
    // The world has to be chosen before the document is read, and the read is not tried when
    // choosing it failed.
    if (!data.setWorld(m_world.empty() ? std::string(gameserver::DataDirectory::kDefaultWorld) : m_world) ||
        !data.readDocument(endpoint, &text)) {
        return picojson::value();
    }
    return parsed(text);
}

picojson::value BattleRoadFixture::questRow(const std::string& questId)
{
    const picojson::value rows = worldDocument("newquest/quest");
    if (rows.is<picojson::array>()) {
        for (const picojson::value& row : rows.get<picojson::array>()) {
            // The check for an object comes first because only an object can be asked for a key.
            // Turning the id into text lets a row match whether it holds the number 12 or the text
            // "12".
            if (row.is<picojson::object>() && row.get("quest_id").to_str() == questId) {
                return row;
            }
        }
    }
    // A null value tells the caller that no row has this id.
    return picojson::value();
}

// The files come in whatever order the file system gives, so a test must not rely on the first
// being the oldest. A file that is not valid JSON still adds a null entry, which keeps the number
// of records equal to the number of files.
std::vector<picojson::value> BattleRoadFixture::keptRecords() const
{
    std::vector<picojson::value> records;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(devicePath() + "s2log", error)) {
        if (entry.is_regular_file()) {
            records.push_back(parsed(fileText(entry.path().string())));
        }
    }
    return records;
}
