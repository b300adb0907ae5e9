#pragma once

#include "support/ServerFixture.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace velkaris {
class DownloadScene;
} // namespace velkaris

// The start-up downloads against the game-server stand-in, as at start-up:
// the configuration's roots on the stand-in, both caches set up, the
// application frame of an Android phone (search paths with the writable
// path), the packaged resources, layout animations off. The requests carry
// the device headers, which come from the Java side, so the tests run only in
// the child with the JVM's JNI checks on (see JniCheckedTest).
class DownloadFixture : public ServerFixture {
public:
    // The left and right texts of the progress layout.
    static std::pair<std::string, std::string> progressTexts(velkaris::DownloadScene* scene);

    static const char* const kRetryText;
    static const char* const kMaintenanceText;
    static const char* const kForceUpdateText;

protected:
    void SetUp() override;
    void TearDown() override;

    // Runs a download screen on the road to the title as the first scene.
    velkaris::DownloadScene* runDownloadScene();

    // Runs frames until done() holds, noting every change of the progress
    // texts; true when done() came to hold.
    static bool pumpNotingProgress(velkaris::DownloadScene* scene, const std::function<bool()>& done,
                                   std::vector<std::pair<std::string, std::string>>* seen, double seconds = 20.0);
    // Holds the bundle's last file until the bar stands at all but that one
    // ("99.07％" under heading), noting the progress as pumpNotingProgress
    // does, then lets it go; true when the bar came there.
    bool pumpHoldingTheLastFile(velkaris::DownloadScene* scene, const std::string& heading,
                                std::vector<std::pair<std::string, std::string>>* seen);
    // The start-up endpoints requested so far, in order (the home screen's
    // own requests and the files left out).
    std::vector<std::string> apiPaths();
    // True once the web view scene lies under the title.
    static bool isHandedOver();
    // The dialog texts shown so far, in order.
    static std::vector<std::string> dialogs();
    // Runs frames until the loading layer shows a dialog, then taps its
    // button ("button1" is "はい" or the one button, "button2" is "いいえ").
    static bool answerDialog(velkaris::DownloadScene* scene, const std::string& button);
    // Runs frames until every request has been delivered.
    static bool waitForClient();
    // Some virtual seconds more, for completions that should not come.
    static void settle(double seconds);
    // The only record of path; a failure when there is not exactly one.
    gameserver::RequestRecord onlyRecord(const std::string& path);
};
