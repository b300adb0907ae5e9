/*
 * Starts the application in this process against the test server, drives it frame by frame and
 * reads back what it showed, stored and requested. SetUp prepares the Java settings, the server,
 * the device folder and an empty trace; a scenario then calls start() and moves on through
 * runUntil(), which the title, page and dialog helpers are built on. After the launch and after
 * each frame the scene stack and progress texts are noted, so short-lived states can be checked
 * later. Much of the state sits in process-wide singletons, so scenarios run in checked children
 * and are skipped elsewhere.
 */
#include "e2e/StartUpRoadFixture.h"
#include "support/SourceTree.h"

#include "support/ActivityNatives.h"
#include "support/CheckedRun.h"
#include "support/JavaSideSettings.h"
#include "support/TextFile.h"

#include "jni/AppInit.h"
#include "platform/engine/director/Application.h"
#include "platform/engine/scheduling/Clock.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/input/EventDispatcher.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/engine/input/InputDriver.h"
#include "platform/engine/files/KeyValueStore.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/engine/base/Trace.h"
#include "platform/engine/director/TransitionFade.h"
#include "platform/engine/director/TransitionScene.h"
#include "platform/http/HttpClient.h"
#include "platform/java/JniSupport.h"
#include "platform/ui/Helper.h"
#include "platform/ui/Text.h"
#include "platform/webview/WebView.h"
#include "webview/WebViewScene.h"

#include <openssl/evp.h>
#include <picojson.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

// When set, the folder it names takes the place of the fixture's own writable path in SetUp, so a
// scenario can start on a device that already holds files.
const char* const StartUpRoadFixture::kDeviceVariable = "VELKARIS_E2E_DEVICE";

// These are compared for equality with the paths in the server's records and also name the step a
// fault is set on, so they carry no leading slash and no root address.
const char* const StartUpRoadFixture::kSetting = "setting/get_info";
const char* const StartUpRoadFixture::kTutorial = "tutorial/get_info";
const char* const StartUpRoadFixture::kDeleteImage = "device/api/delete_image_info";
const char* const StartUpRoadFixture::kMission = "newquest/mission";
const char* const StartUpRoadFixture::kQuest = "newquest/quest";
const char* const StartUpRoadFixture::kBundle = "bundle/get_info";
const char* const StartUpRoadFixture::kHeader = "user/json/get_header";

// The dialog texts are compared whole with the trace, so a change of wording, punctuation or error
// code in the application must be repeated here.
const char* const StartUpRoadFixture::kRetryText = "接続に失敗しました。再接続しますか？";
const char* const StartUpRoadFixture::kMaintenanceText = "ただいまメンテナンス中です(ErrorCode:503)";
const char* const StartUpRoadFixture::kForceUpdateText = "バージョンアップが必要です(ErrorCode:412)";
const char* const StartUpRoadFixture::kClosingText = "アプリケーションを終了します";

namespace {

// One JSON object of the key-value store over values: a text sets its key,
// a null deletes it. False when the text is no object.
bool applyStoredObject(const std::string& text, std::map<std::string, std::string>* values)
{
    // picojson's parse returns its error text, so an empty result means success. The values are
    // left untouched when the text is rejected.
    picojson::value root;
    if (!picojson::parse(root, text).empty() || !root.is<picojson::object>()) {
        return false;
    }
    for (const auto& entry : root.get<picojson::object>()) {
        if (entry.second.is<picojson::null>()) {
            values->erase(entry.first);
        } else {
            (*values)[entry.first] = entry.second.to_str();
        }
    }
    return true;
}

// The length of one frame in seconds. It is both the step given to the main loop and the unit in
// which runUntil() counts its limit.
const double kFrame = 1.0 / 60.0;

std::string hexDigest(const EVP_MD* type, const std::string& text)
{
    // Sized for the largest digest OpenSSL knows; length then tells how many bytes were really
    // written, 32 for SHA-256.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // A failed digest gives an empty text, which cannot be mistaken for a real one.
    if (EVP_Digest(text.data(), text.size(), digest, &length, type, nullptr) != 1) {
        return std::string();
    }
    static const char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        // The high half of the byte comes first and small values keep their zero: 0xA7 becomes
        // "a7" and 0x05 becomes "05".
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 0x0F];
    }
    return hex;
}

std::string textOf(eng::Node* root, const char* name)
{
    // The cast of a null pointer is null again, so a missing widget and one that is no text both
    // end as an empty string.
    const ui::Text* text = dynamic_cast<ui::Text*>(ui::Helper::seekWidgetByName(root, name));
    return text != nullptr ? text->getString() : std::string();
}

// The front-most visible node of that name below node.
eng::Node* findShown(eng::Node* node, const std::string& name)
{
    // A hidden node hides its whole subtree, so a visible button inside a hidden dialog is not
    // found.
    if (node == nullptr || !node->isVisible()) {
        return nullptr;
    }
    const std::vector<eng::Node*>& children = node->getChildren();
    // Children are tried from last to first, and the node's own name only after all of them. Among
    // several nodes of the same name the one in the latest child wins, and a descendant wins over
    // its ancestor.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (eng::Node* found = findShown(*child, name)) {
            return found;
        }
    }
    return node->getName() == name ? node : nullptr;
}

void tapCentre(const eng::Node* node)
{
    // The centre is taken in the node's own space and then converted: a node of 200 by 100 gives
    // (100, 50) before its position and its parents' are applied.
    const eng::Size size = node->getContentSize();
    const eng::Vec2 centre = node->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2));
    eng::InputDriver::getInstance()->tap(centre.x, centre.y);
}

} // namespace

const std::vector<std::string>& StartUpRoadFixture::startUpPaths()
{
    // The order is part of the meaning: tests cut this list before or after a failed step and
    // compare the pieces with the recorded requests. A step added to the start-up belongs at its
    // place in the sequence.
    static const std::vector<std::string> paths = {kSetting, kTutorial, kDeleteImage, kMission, kQuest, kBundle};
    return paths;
}

std::vector<StartUpRoadFixture::BundleFile> StartUpRoadFixture::bundleFiles()
{
    // Reads the same list from the server's data folder, so expectations follow the data. A text
    // that is no JSON array yields no files, and a test looping over the result would then check
    // nothing.
    const std::string text =
        testsupport::readTextFile(gameserver::GameServer::defaultDataDir() + "/api/bundle/get_info.json");
    picojson::value rows;
    std::vector<BundleFile> files;
    if (!picojson::parse(rows, text).empty() || !rows.is<picojson::array>()) {
        return files;
    }
    for (const picojson::value& row : rows.get<picojson::array>()) {
        // The path column has to end with its own slash, as the file name is appended directly,
        // while the dir column gets one added. With host type "web", path "a/" and name "b.json"
        // the file is served as "staticjson/a/b.json"; with dir "d" it is stored as "d/b.json".
        const std::string path = row.get("path").to_str();
        const std::string name = row.get("file_name").to_str();
        BundleFile file;
        // Rows of host type "web" come from the static JSON root, the others
        // from the bundle root.
        file.served = (row.get("host_type").to_str() == "web" ? "staticjson/" : "media/ios_velka/") + path + name;
        file.stored = row.get("dir").to_str() + "/" + name;
        // Going through text accepts the version as a JSON number or as a string: 12 and "12" both
        // give 12. A text that does not start with a number gives 0.
        file.version = std::atoi(row.get("last_version_no").to_str().c_str());
        files.push_back(file);
    }
    return files;
}

std::string StartUpRoadFixture::runScenario(const std::string& filter)
{
    return javatest::runCheckedChild({"--gtest_filter=" + filter});
}

void StartUpRoadFixture::SetUp()
{
    if (!javatest::isCheckedChild()) {
        GTEST_SKIP() << "runs in a child started with -Xcheck:jni";
    }
    // Static, so the settings are loaded once per process and a failure is reported again by every
    // later SetUp.
    static const std::string javaError = javatest::loadJavaSideSettings();
    ASSERT_TRUE(javaError.empty()) << javaError;
    ServerFixture::SetUp();
    // A failed ASSERT in the base only returns from the base's SetUp, so it has to be asked for
    // here before going on.
    if (HasFatalFailure()) {
        return;
    }
    m_devicePath = writablePath();
    if (const char* device = std::getenv(kDeviceVariable)) {
        m_devicePath = device;
        // File names are appended to this path without a separator, as in storedValues():
        // "/tmp/device" must become "/tmp/device/" before "keyvalue.json" is added.
        if (m_devicePath.empty() || m_devicePath.back() != '/') {
            m_devicePath += "/";
        }
        eng::FileUtils::getInstance()->setWritablePath(m_devicePath);
        // What the device kept from its last start.
        eng::KeyValueStore::purgeInstance();
    }
    eng::FileUtils::getInstance()->setResourceRoot(testsupport::sourcePath("Resources/"));
    eng::FileUtils::getInstance()->setSearchPaths({});
    // Cleared last, so that what the preparation traced does not count as part of the scenario.
    eng::Trace::getInstance()->clear();
}

void StartUpRoadFixture::TearDown()
{
    // googletest calls TearDown after a skip too, and in that case the server fixture was never
    // set up.
    if (!javatest::isCheckedChild()) {
        return;
    }
    // Transfers are run to their end while the server still answers. This is an EXPECT, so the
    // server is taken down even when one hangs.
    EXPECT_TRUE(runUntil([] { return eng::HttpClient::getInstance()->getPendingCount() == 0; }))
        << "a transfer never ended";
    ServerFixture::TearDown();
}

void StartUpRoadFixture::start()
{
    JNIEnv* env = eng::JniSupport::getEnv();
    ASSERT_NE(env, nullptr) << "no Java side";
    // The native methods are bound before the application's init and launch, which follow in that
    // order; a failed check leaves the later steps undone.
    const std::string bound = javatest::bindActivityNatives(env);
    ASSERT_TRUE(bound.empty()) << bound;
    velkaris_app_init(env, nullptr);
    eng::Director::getInstance()->setFrameSize(1080, 1920);
    ASSERT_TRUE(eng::Application::getInstance()->launch());
    // Notes the state right after the launch, which runUntil() would miss because it notes only
    // after a frame has run.
    noteFrame();
}

bool StartUpRoadFixture::runUntil(const std::function<bool()>& done, double seconds)
{
    // The limit counts frames, not wall-clock time: 2 seconds are 120 frames. Adding 0.5 rounds to
    // the nearest frame, so a quotient just below 120 is not cut to 119.
    const int frames = static_cast<int>(seconds / kFrame + 0.5);
    // The condition is asked before each frame and once more after the last. One that already
    // holds costs no frame, and one that comes true in the final frame still counts.
    for (int frame = 0; !done(); ++frame) {
        if (frame >= frames) {
            return false;
        }
        waitOnTheWire();
        eng::Director::getInstance()->mainLoop(kFrame);
        noteFrame();
    }
    return true;
}

void StartUpRoadFixture::noteFrame()
{
    const double now = eng::Clock::getInstance()->now();
    std::string current = stack();
    // The fade's colour becomes part of the description, so a fade through black appears as its
    // own entry, the stack followed by " through 0,0,0".
    if (const auto* fade = dynamic_cast<const eng::TransitionFade*>(eng::Director::getInstance()->getRunningScene())) {
        const eng::Color3B colour = fade->getFadeColor();
        current += " through " + std::to_string(colour.r) + "," + std::to_string(colour.g) + "," +
                   std::to_string(colour.b);
    }
    // Only changes are kept, with the time of the first frame that showed them: the states A, A,
    // B, A give three entries.
    if (m_stacks.empty() || m_stacks.back().first != current) {
        m_stacks.emplace_back(current, now);
    }
    eng::Scene* running = eng::Director::getInstance()->getRunningScene();
    // Also while the screen fades in.
    if (const auto* fade = dynamic_cast<const eng::TransitionScene*>(running)) {
        // During a transition the running scene is the transition itself, so the texts are looked
        // for in the scene it brings in.
        running = fade->getInScene();
    }
    // The progress bar marks the screen whose texts are wanted; without it, labels of the same
    // names on other screens are not noted.
    if (running == nullptr || ui::Helper::seekWidgetByName(running, "progress_bar") == nullptr) {
        return;
    }
    const std::pair<std::string, std::string> texts(textOf(running, "left_text"), textOf(running, "right_text"));
    // The two texts are compared as a pair, so a change in either one adds a new entry.
    if (m_progress.empty() || m_progress.back() != texts) {
        m_progress.push_back(texts);
    }
}

bool StartUpRoadFixture::runUntilTitle()
{
    // The whole description is compared, so the title must lie directly on the web view scene with
    // nothing above it.
    return runUntil([] { return stack() == "[WebViewScene, TitleScene]"; });
}

bool StartUpRoadFixture::tapTitleUntilPage(const std::string& page)
{
    // There is no waiting for the button: call this once runUntilTitle() has succeeded. If the
    // button is missing, the failure is recorded and no tap is sent.
    eng::Node* next = findShown(eng::Director::getInstance()->getRunningScene(), "next");
    if (next == nullptr) {
        ADD_FAILURE() << "no title button in " << stack();
        return false;
    }
    tapCentre(next);
    const std::string address = rootUrl() + page;
    // shownPage() is empty while a page loads, so this waits for the finished page and not merely
    // for the change of address.
    return runUntil([&] { return stack() == "[WebViewScene]" && shownPage() == address; });
}

bool StartUpRoadFixture::answerDialog(const std::string& button)
{
    eng::Node* found = nullptr;
    // A dialog may come up while the screen still fades in, when no touch is
    // taken: the player taps once the fade is over.
    const bool shown = runUntil([&] {
        // Looked up anew in each round, because a frame may replace the nodes. The tap follows the
        // successful round with no frame between, so the pointer is still good; on a timeout
        // nothing is tapped.
        found = findShown(eng::Director::getInstance()->getRunningScene(), button);
        return found != nullptr && takesTouches();
    });
    if (shown) {
        tapCentre(found);
    }
    return shown;
}

bool StartUpRoadFixture::takesTouches() { return eng::Director::getInstance()->getEventDispatcher()->isEnabled(); }

std::string StartUpRoadFixture::stack() { return eng::Director::getInstance()->getSceneStackDescription(); }

std::string StartUpRoadFixture::shownPage()
{
    velkaris::WebViewScene* home = velkaris::WebViewScene::getInstance();
    const web::WebView* view = home != nullptr ? home->getWebView() : nullptr;
    // Without a scene, without a view or during loading the address is empty, so a caller never
    // takes a half-loaded page for the one shown.
    return view == nullptr || view->isLoading() ? std::string() : view->getCurrentUrl();
}

std::vector<std::string> StartUpRoadFixture::traced(const std::string& category)
{
    return eng::Trace::getInstance()->getTexts(category);
}

std::vector<std::pair<std::string, double>> StartUpRoadFixture::sceneEntries()
{
    std::vector<std::pair<std::string, double>> entries;
    for (const eng::Trace::Entry& entry : eng::Trace::getInstance()->getEntries()) {
        if (entry.category == "scene") {
            entries.emplace_back(entry.text, entry.time);
        }
    }
    return entries;
}

std::vector<gameserver::RequestRecord> StartUpRoadFixture::startUpRecords()
{
    std::vector<gameserver::RequestRecord> records;
    // The order of the server's records is kept, and repeated requests stay repeated. Since
    // startUpPaths() names each path once, a record is added at most once; requests for other
    // paths are dropped.
    for (const gameserver::RequestRecord& record : server().getRecords()) {
        for (const std::string& path : startUpPaths()) {
            if (record.getPath() == path) {
                records.push_back(record);
            }
        }
    }
    return records;
}

std::vector<std::string> StartUpRoadFixture::startUpRecordPaths()
{
    std::vector<std::string> paths;
    for (const gameserver::RequestRecord& record : startUpRecords()) {
        paths.push_back(record.getPath());
    }
    return paths;
}

std::map<std::string, std::string> StartUpRoadFixture::storedValues() const
{
    // The store's file, then each whole line of its journal over it.
    std::map<std::string, std::string> values;
    // The result is ignored on purpose of the replay: if the file holds no object, the journal is
    // applied to an empty map.
    applyStoredObject(testsupport::readTextFile(m_devicePath + "keyvalue.json"), &values);
    std::istringstream journal(testsupport::readTextFile(m_devicePath + "keyvalue.journal"));
    std::string line;
    // Replay stops at the first line that is no complete object, and the lines behind it are not
    // read. With {"a":"1","b":"2"} in the file, the journal lines {"a":null} and {"b":"3"} leave
    // just b with "3".
    while (std::getline(journal, line) && applyStoredObject(line, &values)) {
    }
    return values;
}


// Gives 40 lower-case hex characters, so a text to compare with must be lower-case too;
// sha256Hex() gives 64.
std::string StartUpRoadFixture::sha1Hex(const std::string& text) { return hexDigest(EVP_sha1(), text); }

std::string StartUpRoadFixture::sha256Hex(const std::string& text) { return hexDigest(EVP_sha256(), text); }
