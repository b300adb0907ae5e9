#pragma once

#include "support/ServerFixture.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

// The start-up road as a player meets it, in this process: the game-server
// stand-in on 127.0.0.1 as the settings' server roots, the packaged
// resources, the activity's natives bound, then the app-init hook and launch
// finished as the platform calls them, and frames of 1/60 s on the virtual
// clock. The road reaches the Java side (device headers), so these tests run
// only in the child started with the JVM's JNI checks on (CheckedRun.h); the
// parent starts one child per scenario, as every scenario launches the one
// application of a process.
//
// A child given VELKARIS_E2E_DEVICE=DIR uses DIR as the device's writable
// folder (kept afterwards) instead of a fresh one, so that two children in
// turn are two starts of one device.
class StartUpRoadFixture : public ServerFixture {
public:
    static const char* const kDeviceVariable;

    // The six start-up endpoints, in road order, and the home screen's own.
    static const char* const kSetting;
    static const char* const kTutorial;
    static const char* const kDeleteImage;
    static const char* const kMission;
    static const char* const kQuest;
    static const char* const kBundle;
    static const char* const kHeader;
    static const std::vector<std::string>& startUpPaths();

    static const char* const kRetryText;
    static const char* const kMaintenanceText;
    static const char* const kForceUpdateText;
    static const char* const kClosingText;

    // One row of the bundle list document: the stand-in's path of the file
    // and where the device keeps it (below the writable folder).
    struct BundleFile {
        std::string served;
        std::string stored;
        int version = 0;
    };
    // The rows of the stand-in's bundle list, in order.
    static std::vector<BundleFile> bundleFiles();

    // The gtest filter of a scenario run in a child with the checks on; the
    // empty text when it passed, else what went wrong.
    static std::string runScenario(const std::string& filter);

protected:
    void SetUp() override;
    void TearDown() override;

    // The app-init hook with the activity's natives bound, then launch
    // finished with a 1080x1920 frame.
    void start();
    // Runs frames until done() holds or seconds of virtual time have passed,
    // noting each change of the scene stack and of the download screen's
    // progress texts. While a transfer is on the wire frames go no faster
    // than real time (ServerFixture::waitOnTheWire), as the device's clock
    // would.
    bool runUntil(const std::function<bool()>& done, double seconds = 30.0);
    bool runUntilTitle();
    // Taps the title's "next" button and runs until the home screen shows
    // the page below the game server root with nothing over it.
    bool tapTitleUntilPage(const std::string& page);
    // Runs until a dialog's button of that name shows and touches are taken
    // (no fade runs), then taps it.
    bool answerDialog(const std::string& button);

    static std::string stack();
    // False while a scene transition holds the touches back.
    static bool takesTouches();
    // The address the home screen shows, "" while none or while it loads.
    static std::string shownPage();
    // Texts of the trace entries of that category, in order.
    static std::vector<std::string> traced(const std::string& category);
    // When each screen entered (trace "scene"), in order.
    static std::vector<std::pair<std::string, double>> sceneEntries();
    // The stacks seen, each with the virtual time it began; a fade shows as
    // "[TransitionFade] through R,G,B".
    const std::vector<std::pair<std::string, double>>& stacks() const { return m_stacks; }
    // The download screen's (message, percentage) texts as they changed.
    const std::vector<std::pair<std::string, std::string>>& progress() const { return m_progress; }

    // The stand-in's records of the start-up endpoints, in arrival order.
    std::vector<gameserver::RequestRecord> startUpRecords();
    std::vector<std::string> startUpRecordPaths();
    // The device's key-value store as flushed to its file.
    std::map<std::string, std::string> storedValues() const;

    // The device's writable folder, ending with "/".
    const std::string& devicePath() const { return m_devicePath; }

    static std::string sha1Hex(const std::string& text);
    static std::string sha256Hex(const std::string& text);

private:
    void noteFrame();

    std::string m_devicePath;
    std::vector<std::pair<std::string, double>> m_stacks;
    std::vector<std::pair<std::string, std::string>> m_progress;
};
