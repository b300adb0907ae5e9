#pragma once

#include "common/http/CommonHttpBinaryDelegate.h"
#include "common/http/CommonHttpJsonDelegate.h"
#include "common/ui/CommonLoadingLayerDelegate.h"
#include "common/ui/CommonXTLayer.h"

#include <string>

namespace eng {
class Event;
class Ref;
class Scene;
class Touch;
} // namespace eng

namespace corvane {
class CommonHttpBinary;
class CommonHttpJson;
} // namespace corvane

namespace velkaris {

// The developer test page: built, it runs a fixed series of small tests of
// the library and the engine (the Java method signature, the digests and
// encodings, a string-keyed node map, a file written to the writable folder,
// three test requests, a remote sprite) and leaves the results in the log
// and on the page. The debug sprite can be dragged onto the placeholder
// picture, which blows it away. Its buttons replace it with the collision,
// volume, layout, tile-map and scroll test scenes; its close button ends
// the application.
class DebugScene : public corvane::CommonXTLayer,
                   public corvane::CommonHttpJsonDelegate,
                   public corvane::CommonHttpBinaryDelegate,
                   public corvane::CommonLoadingLayerDelegate {
public:
    // Tags in the page.
    static constexpr int kBrowserTag = 30;
    static constexpr int kSpriteTag = 100;
    static constexpr int kLabelTag = 101;
    static constexpr int kPictureTag = 102;
    // The file the page checks for and writes in the writable folder.
    static const char* const kTestFileName;

    // A new scene holding create().
    static eng::Scene* createScene();
    // Autoreleased; null when init fails.
    static DebugScene* create();

    DebugScene();
    // Logs "DebugScene destructor"; the test requests still under way no
    // longer reach the page.
    ~DebugScene() override;

    void onEnter() override;
    void onExit() override;
    // Builds the page and runs the series. False only when the gesture
    // layer's init fails.
    bool init() override;
    // "bgm/battle_boss1".
    std::string getPlayDefaultBgm() override;

    // Pops the running scene, then ends the application.
    void clickClose(eng::Ref* sender);
    // Each replaces the running scene with its test scene.
    void clickNext1(eng::Ref* sender);
    void clickNext2(eng::Ref* sender);
    void clickNextKanvostudio1(eng::Ref* sender);
    void clickNextMap1(eng::Ref* sender);
    void clickNextQuest(eng::Ref* sender);
    // Nothing.
    void clickBrowser(eng::Ref* sender);

    // count C strings follow: each printed to standard output as
    // "return=%s", then the Java signature of a method taking that many
    // Strings and giving one logged as "ssParam s=%s".
    void funcTest(int count, ...);
    // Nothing.
    void funcJson();
    // Resets the user cache and the common cache. Not part of the series.
    void funcCache();
    // Every CryptoUtils function on fixed texts, each result logged.
    void funcCrypto();
    // The sprite's picture "212x129.png" from the media host.
    void updateOnce(float dt);
    // "se/damage" as a voice; the end of the blow-away.
    void test();

    // The drag of the debug sprite.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;
    // Logs the direction's name, the distance and the speed.
    void xtSwipeGesture(corvane::XTTouchDirection direction, float distance, float speed) override;

    // "tagtest001" shows the answer, "tagtest002" logs it.
    void onHttpJsonRequestCompleted(eng::HttpRequest* request, eng::HttpResponse* response, int statusCode,
                                    bool succeeded, std::string json, eng::Ref* parsed) override;
    // The placeholder picture, tag 102.
    void onHttpBinaryRequestCompleted(eng::HttpRequest* request, eng::HttpResponse* response, int statusCode,
                                      bool succeeded, unsigned char* bytes, long length) override;
    // Log only; the page makes no loading layer, so nothing calls them.
    void onStartLoading(int requestType) override;
    void onStopLoading() override;

    // The name of a swipe direction as logged: "LEFT", "RIGHT", "UP",
    // "DOWN", or "" for any other value.
    static std::string directionName(corvane::XTTouchDirection direction);
    // The two touch flags, kept for the whole process.
    static bool isSpriteHeld();
    static bool isSpriteHit();
    static void resetTouchFlags();

private:
    void checkTestFile();
    void nodeMapTest();
    void startTestRequests();

    // The test requests, retained until the page goes.
    corvane::CommonHttpJson* m_infoRequest = nullptr;
    corvane::CommonHttpJson* m_appliRequest = nullptr;
    corvane::CommonHttpBinary* m_imageRequest = nullptr;
};

} // namespace velkaris
