/*
 * Tests the layer that covers a screen while its request runs: it starts the request through a
 * delegate, holds back touches, can show a spinner and turns a failure status into a dialog.
 * startLoading builds the layer with a RequestingScreen that records the delegate calls, and the
 * tests find the spinner and dialogs among the layer's children. From a dialog the path leads to a
 * retry, to giving up, to ending the application or to opening an update address. The remove
 * option decides whether a finished layer leaves the scene or stays there hidden.
 */
#include "VelkarisDialogTestScene.h"
#include "support/JavaCallRecord.h"
#include "support/JniCheckedTest.h"

#include "ui/VelkarisDialogOneBtnLayer.h"
#include "ui/VelkarisDialogTwoBtnLayer.h"
#include "ui/VelkarisLayerUtils.h"
#include "ui/VelkarisLoadingLayer.h"
#include "ui/VelkarisLoadingLayerDelegate.h"

#include "common/store/SingletonCommonCache.h"
#include "common/ui/CommonLoadingLayer.h"
#include "platform/effects/Player.h"
#include "platform/ui/Button.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/ui/Text.h"

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using velkaris::VelkarisDialogOneBtnLayer;
using velkaris::VelkarisDialogTwoBtnLayer;
using velkaris::VelkarisLoadingLayer;

// Shows up in the expected call strings, such as "start 7" and "reconnect 7", so change them
// together.
const int kRequestType = 7;

// A screen that runs its requests through the layer: it notes every call.
class RequestingScreen : public velkaris::VelkarisLoadingLayerDelegate {
public:
    void onStartLoading(int requestType) override { calls.push_back("start " + std::to_string(requestType)); }
    void onStopLoading() override { calls.push_back("stop"); }
    void onReconnectStart(int requestType) override
    {
        calls.push_back("reconnect " + std::to_string(requestType));
        // Calling an empty std::function throws, so the hook is tested first. The call is noted
        // before the hook runs, which keeps the record in order if the hook causes more calls.
        if (onReconnect) {
            onReconnect();
        }
    }
    void onReconnectCancelled(int requestType) override { calls.push_back("cancelled " + std::to_string(requestType)); }

    std::vector<std::string> calls;
    // Lets a test act from inside the reconnect callback, for example by failing the request again
    // at once.
    std::function<void()> onReconnect;
};

// Base selects the plain or the JNI-checked fixture. Since the parent class depends on it,
// inherited members must be reached through this-> or a qualified name inside the template.
template <typename Base>
class LoadingLayerScene : public VelkarisDialogTestSceneOn<Base> {
protected:
    // Set up the way the screens do it.
    VelkarisLoadingLayer* startLoading(bool spinner = true)
    {
        VelkarisLoadingLayer* layer = VelkarisLoadingLayer::create(kRequestType);
        if (layer == nullptr) {
            return nullptr;
        }
        // Must precede startAnimation, which reports the start to the delegate and does nothing
        // without one.
        layer->setDelegate(&m_screen);
        if (spinner) {
            layer->loadingLayerShow(true, true);
        }
        layer->setVisible(true);
        layer->startAnimation();
        this->scene()->addChild(layer, 100);
        this->frame();
        return layer;
    }

    // Looks at direct children only and keeps their order. The result is empty when there is no
    // such dialog, so tests that take at(0) get an exception and not a bad pointer.
    template <typename Dialog>
    static std::vector<Dialog*> dialogsOf(const eng::Node* layer)
    {
        std::vector<Dialog*> found;
        for (eng::Node* child : layer->getChildren()) {
            if (Dialog* dialog = dynamic_cast<Dialog*>(child)) {
                found.push_back(dialog);
            }
        }
        return found;
    }

    static corvane::CommonLoadingLayer* spinnerOf(eng::Node* layer)
    {
        // Casting null gives null, so a layer that never made its spinner yields null here too.
        return dynamic_cast<corvane::CommonLoadingLayer*>(layer->getChildByName("loadingLayer"));
    }

    // A missing widget and one that is neither text nor button both give "(none)", so a wrong
    // layout shows up as a failed comparison and not as a crash.
    static std::string textOf(eng::Node* dialog, const std::string& name)
    {
        ui::Widget* widget = VelkarisDialogTestSceneOn<Base>::widgetIn(dialog, name);
        if (ui::Text* text = dynamic_cast<ui::Text*>(widget)) {
            return text->getString();
        }
        if (ui::Button* button = dynamic_cast<ui::Button*>(widget)) {
            return button->getTitleText();
        }
        return "(none)";
    }

    // Part of the fixture, so it is still there during TearDown, when layers left on the scene may
    // hold a pointer to it.
    RequestingScreen m_screen;
};

using VelkarisLoadingLayerTest = LoadingLayerScene<::testing::Test>;

TEST_F(VelkarisLoadingLayerTest, StartsTheScreensRequestAndBlocksTheScreenUntilRemoved)
{
    // Without a spinner the layer itself receives the tap, as the log check below shows. With one,
    // the spinner's own handler takes it, as in the next test.
    VelkarisLoadingLayer* layer = startLoading(false);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(m_screen.calls, std::vector<std::string>({"start 7"}));

    tapOutside();
    EXPECT_EQ(screenPresses(), 0);
    EXPECT_TRUE(logged("VelkarisLoadingLayer::onTouchBegan"));

    layer->removeLoadingWindow();
    frame();
    EXPECT_TRUE(logged("VelkarisLoadingLayer destructor"));
    // Removing the layer tells the delegate nothing: no stop or cancel joins the first start.
    EXPECT_EQ(m_screen.calls, std::vector<std::string>({"start 7"}));
    tapOutside();
    EXPECT_EQ(screenPresses(), 1);
}

TEST_F(VelkarisLoadingLayerTest, KeptLayerOnlyHidesAndLetsTouchesThroughPastItsSpinner)
{
    VelkarisLoadingLayer* layer = startLoading();
    ASSERT_NE(layer, nullptr);
    layer->setRemoveOption(VelkarisLoadingLayer::REMOVE_OPTION_HIDE);
    tapOutside();
    EXPECT_TRUE(logged("CommonLoadingLayer::onTouchBegan touch enable"));
    EXPECT_EQ(screenPresses(), 0);

    // With the hide option the layer keeps its parent and only becomes invisible. Its spinner is
    // still inside it, yet neither may hold back the next tap.
    layer->removeLoadingWindow();
    frame();
    EXPECT_EQ(layer->getParent(), scene());
    EXPECT_FALSE(layer->isVisible());
    tapOutside();
    EXPECT_EQ(screenPresses(), 1);

    // The next request of the screen shows it again, spinner and all.
    layer->setVisible(true);
    layer->startAnimation();
    EXPECT_TRUE(spinnerOf(layer)->isVisible());
    tapOutside();
    // Still 1 from the tap made while the layer was hidden: shown again, it blocks as before.
    EXPECT_EQ(screenPresses(), 1);
    EXPECT_EQ(m_screen.calls, std::vector<std::string>({"start 7", "start 7"}));
}

// The screens' one set-up: what each option changes, and a kept layer
// replaced by the next request's.
TEST_F(VelkarisLoadingLayerTest, TheScreensSetUpShowsTheLayerAsItsOptionsSay)
{
    using Options = velkaris::VelkarisLayerUtils::LoadingLayerOptions;
    // options goes into the set-up call and the three flags are what it should lead to: whether
    // the delegate hears a start, whether a spinner shows, and whether the layer keeps its parent
    // after removeLoadingWindow.
    struct Case {
        const char* name;
        Options options;
        bool started;
        bool spinner;
        bool staysWhenDone;
    };
    Options spinner;
    spinner.zOrder = 40;
    spinner.spinner = true;
    Options hides;
    hides.zOrder = 1100;
    hides.hideWhenDone = true;
    Options unstarted;
    // The layer is then shown and blocks touches, but the delegate is not asked to start.
    unstarted.start = false;
    const Case cases[] = {
        {"spinner", spinner, true, true, false},
        {"hides when done", hides, true, false, true},
        {"not started", unstarted, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The screen is shared by the cases, so calls from the previous one must go first.
        m_screen.calls.clear();
        VelkarisLoadingLayer* kept = nullptr;
        VelkarisLoadingLayer* layer =
            velkaris::VelkarisLayerUtils::showLoadingLayer(scene(), &m_screen, kRequestType, &kept, c.options);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(kept, layer);
        EXPECT_EQ(layer->getParent(), scene());
        EXPECT_EQ(layer->getLocalZOrder(), c.options.zOrder);
        EXPECT_TRUE(layer->isVisible());
        EXPECT_EQ(m_screen.calls, c.started ? std::vector<std::string>({"start 7"}) : std::vector<std::string>());
        EXPECT_EQ(spinnerOf(layer) != nullptr && spinnerOf(layer)->isVisible(), c.spinner);
        tapOutside();
        // Stays 0 in every round, because this loop taps only while a layer is up.
        EXPECT_EQ(screenPresses(), 0) << "the layer claims the screen's touches";

        layer->removeLoadingWindow();
        // Checked without stepping a frame, so the layer must leave its parent within the call
        // itself.
        EXPECT_EQ(layer->getParent() == scene(), c.staysWhenDone);
        if (c.staysWhenDone) {
            EXPECT_FALSE(layer->isVisible());
            // Takes the hidden layer off by hand, so the next case starts without it.
            layer->removeFromParent();
        }
        frame();
    }

    // Retained: the next request's layer takes the place of the one kept,
    // which no longer hears the screen; letting go leaves nothing kept.
    Options retained;
    retained.retained = true;
    VelkarisLoadingLayer* kept = nullptr;
    VelkarisLoadingLayer* first =
        velkaris::VelkarisLayerUtils::showLoadingLayer(scene(), &m_screen, kRequestType, &kept, retained);
    ASSERT_NE(first, nullptr);
    first->removeLoadingWindow();
    frame();
    // The layer has left the scene, so it is the reference behind kept that keeps the pointer
    // usable for the delegate check below.
    EXPECT_EQ(kept, first) << "held past its removal";
    EXPECT_EQ(first->getDelegate(), &m_screen);
    // Earlier cases destroyed layers too. Clearing the log means the destructor line below can
    // only come from the first retained layer.
    eng::Log::getInstance()->clear();
    VelkarisLoadingLayer* second =
        velkaris::VelkarisLayerUtils::showLoadingLayer(scene(), &m_screen, kRequestType, &kept, retained);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(kept, second);
    EXPECT_TRUE(logged("VelkarisLoadingLayer destructor")) << "the first one's last reference was the screen's";
    // Taken before letting go, so the last check can show that exactly one reference was dropped.
    // The scene still holds the layer, which is why it can be read after kept is cleared.
    const unsigned int held = second->getReferenceCount();
    velkaris::VelkarisLayerUtils::keepLoadingLayer(&kept, nullptr);
    EXPECT_EQ(kept, nullptr);
    EXPECT_EQ(second->getDelegate(), nullptr);
    EXPECT_EQ(second->getReferenceCount(), held - 1);
}

TEST_F(VelkarisLoadingLayerTest, StartWithoutADelegateDoesNothing)
{
    VelkarisLoadingLayer* layer = VelkarisLoadingLayer::create(kRequestType);
    ASSERT_NE(layer, nullptr);
    // Must return normally with no delegate set. The fixture's screen was not attached, so it
    // hears nothing.
    layer->startAnimation();
    EXPECT_TRUE(m_screen.calls.empty());
}

TEST_F(VelkarisLoadingLayerTest, SpinnerIsMadeOnceAndPlaysTheChosenCircle)
{
    for (const bool black : {true, false}) {
        VelkarisLoadingLayer* layer = VelkarisLoadingLayer::create(kRequestType);
        ASSERT_NE(layer, nullptr);
        // Hiding a spinner that does not exist yet must not create one.
        layer->loadingLayerShow(false, true);
        EXPECT_EQ(layer->getChildByName("loadingLayer"), nullptr);

        if (!black) {
            // Set before the first showing, because the spinner is made then. The other round
            // leaves the default, which plays the black circle.
            layer->setShowLoadingBg(false);
        }
        layer->loadingLayerShow(true, true);
        corvane::CommonLoadingLayer* spinner = spinnerOf(layer);
        ASSERT_NE(spinner, nullptr);
        layer->loadingLayerShow(false, true);
        EXPECT_FALSE(spinner->isVisible());
        layer->loadingLayerShow(true, true);
        // Hiding and showing reuse the same object, and the child count of 1 confirms that no
        // second spinner was added.
        EXPECT_EQ(spinnerOf(layer), spinner);
        EXPECT_TRUE(spinner->isVisible());
        EXPECT_EQ(layer->getChildrenCount(), 1u);

        fx::Player* player = nullptr;
        for (eng::Node* child : spinner->getChildren()) {
            // Keeps the first player found and passes over the rest.
            player = player != nullptr ? player : dynamic_cast<fx::Player*>(child);
        }
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->getPlayAnimeName(),
                  black ? "loading_circle/loading_circle_black" : "loading_circle/loading_circle");
    }
}

// One status with the dialog it should bring up. With oneButton set, button2 stays empty and is
// not compared.
struct ReconnectCase {
    int status;
    bool oneButton;
    std::string text;
    std::string button1;
    std::string button2;
};

class VelkarisLoadingLayerStatusTest : public VelkarisLoadingLayerTest,
                                       public ::testing::WithParamInterface<ReconnectCase> {};

TEST_P(VelkarisLoadingLayerStatusTest, StatusChoosesTheDialogAndHidesTheSpinner)
{
    const ReconnectCase& expected = GetParam();
    VelkarisLoadingLayer* layer = startLoading();
    ASSERT_NE(layer, nullptr);
    layer->showReconnectDialog(expected.status);
    frame();

    EXPECT_FALSE(spinnerOf(layer)->isVisible());
    const std::vector<VelkarisDialogOneBtnLayer*> ones = dialogsOf<VelkarisDialogOneBtnLayer>(layer);
    const std::vector<VelkarisDialogTwoBtnLayer*> twos = dialogsOf<VelkarisDialogTwoBtnLayer>(layer);
    // Both kinds are counted, so a dialog of the wrong kind fails the test as surely as a missing
    // one.
    ASSERT_EQ(ones.size(), expected.oneButton ? 1u : 0u);
    ASSERT_EQ(twos.size(), expected.oneButton ? 0u : 1u);
    // The two pointer types are unrelated as far as the conditional is concerned, so one side is
    // cast to the shared base to give it a common type.
    eng::Node* dialog = expected.oneButton ? static_cast<eng::Node*>(ones[0]) : twos[0];
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(textOf(dialog, "label"), expected.text);
    EXPECT_EQ(textOf(dialog, "button1"), expected.button1);
    if (!expected.oneButton) {
        EXPECT_EQ(textOf(dialog, "button2"), expected.button2);
    }
    EXPECT_EQ(dialogTrace(), std::vector<std::string>({expected.text}));
    // Showing the dialog makes no delegate call; the screen hears more only after a button is
    // pressed.
    EXPECT_EQ(m_screen.calls, std::vector<std::string>({"start 7"}));
}

// Only 412 and 503 have a dialog of their own, with the code in its text. The other statuses here,
// including 0 and -1, lead to the same retry question.
INSTANTIATE_TEST_SUITE_P(
    Statuses, VelkarisLoadingLayerStatusTest,
    ::testing::Values(ReconnectCase{412, true, "バージョンアップが必要です(ErrorCode:412)", "バージョンアップ", ""},
                      ReconnectCase{503, true, "ただいまメンテナンス中です(ErrorCode:503)", "終了", ""},
                      ReconnectCase{500, false, "接続に失敗しました。再接続しますか？", "はい", "いいえ"},
                      ReconnectCase{404, false, "接続に失敗しました。再接続しますか？", "はい", "いいえ"},
                      // A transfer that never reached the server.
                      ReconnectCase{0, false, "接続に失敗しました。再接続しますか？", "はい", "いいえ"},
                      ReconnectCase{-1, false, "接続に失敗しました。再接続しますか？", "はい", "いいえ"}),
    [](const ::testing::TestParamInfo<ReconnectCase>& info) {
        // A minus sign is not allowed in a test name, so -1 becomes Minus1 while 412 becomes
        // Status412. A second negative status would get the same name and needs a branch of its
        // own.
        return info.param.status < 0 ? std::string("Minus1") : "Status" + std::to_string(info.param.status);
    });

TEST_F(VelkarisLoadingLayerTest, YesRetriesWithTheSameTypeAndAFreshQuestionComesOnTheNextFailure)
{
    VelkarisLoadingLayer* layer = startLoading();
    ASSERT_NE(layer, nullptr);
    // The screen's request fails again.
    m_screen.onReconnect = [layer] { layer->showReconnectDialog(500); };
    // The test reports the first failure itself. The second comes from the hook, inside the
    // reconnect callback, while the first dialog is still delivering its answer.
    layer->showReconnectDialog(500);
    runFor(0.3);

    VelkarisDialogTwoBtnLayer* first = dialogsOf<VelkarisDialogTwoBtnLayer>(layer).at(0);
    tapWidget(first, "button1");
    runFor(0.3);
    EXPECT_EQ(m_screen.calls, std::vector<std::string>({"start 7", "reconnect 7"}));
    EXPECT_TRUE(layer->isVisible());
    EXPECT_EQ(layer->getParent(), scene());
    const std::vector<VelkarisDialogTwoBtnLayer*> again = dialogsOf<VelkarisDialogTwoBtnLayer>(layer);
    // Exactly one dialog means the answered one has left the layer without taking its replacement
    // along. The layer's getter must already point to the new one.
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(layer->getDialogTwoBtnLayer(), again[0]);

    // Without the hook the next retry does not fail, so the layer is left waiting for it.
    m_screen.onReconnect = nullptr;
    tapWidget(again[0], "button1");
    runFor(0.3);
    EXPECT_EQ(m_screen.calls, std::vector<std::string>({"start 7", "reconnect 7", "reconnect 7"}));
    // Waiting for the retried request: still modal, no dialog left.
    EXPECT_TRUE(dialogsOf<VelkarisDialogTwoBtnLayer>(layer).empty());
    tapOutside();
    EXPECT_EQ(screenPresses(), 0);
}

TEST_F(VelkarisLoadingLayerTest, NoGivesUpAndEndsTheLoadingByTheRemoveOption)
{
    // The first round lets the layer be removed, the second keeps it hidden.
    for (const bool kept : {false, true}) {
        m_screen.calls.clear();
        VelkarisLoadingLayer* layer = startLoading();
        ASSERT_NE(layer, nullptr);
        if (kept) {
            layer->setRemoveOption(VelkarisLoadingLayer::REMOVE_OPTION_HIDE);
        }
        layer->showReconnectDialog(500);
        runFor(0.3);
        // The first round logs a destructor line of its own. Clearing here ties the check below to
        // the layer of this round.
        eng::Log::getInstance()->clear();
        tapWidget(dialogsOf<VelkarisDialogTwoBtnLayer>(layer).at(0), "button2");
        runFor(0.3);

        EXPECT_EQ(m_screen.calls, std::vector<std::string>({"start 7", "cancelled 7"}));
        EXPECT_EQ(logged("VelkarisLoadingLayer destructor"), !kept);
        if (kept) {
            EXPECT_FALSE(layer->isVisible());
            layer->removeFromParent();
        }
        // The count carries over from round to round, so the tap is measured against the value
        // just before it.
        const int before = screenPresses();
        tapOutside();
        EXPECT_EQ(screenPresses(), before + 1);
    }
}

TEST_F(VelkarisLoadingLayerTest, MaintenanceButtonEndsTheApplication)
{
    VelkarisLoadingLayer* layer = startLoading();
    ASSERT_NE(layer, nullptr);
    layer->showReconnectDialog(503);
    frame();
    EXPECT_FALSE(eng::Director::getInstance()->isEnded());
    tapWidget(dialogsOf<VelkarisDialogOneBtnLayer>(layer).at(0), "button1");
    // No time is stepped after the tap, so this button acts at once, unlike those of the
    // two-button dialog, which wait for the close.
    EXPECT_TRUE(eng::Director::getInstance()->isEnded());
    EXPECT_TRUE(dialogsOf<VelkarisDialogOneBtnLayer>(layer).empty());
    EXPECT_EQ(m_screen.calls, std::vector<std::string>({"start 7"}));
}

TEST_F(VelkarisLoadingLayerTest, DialogsSwallowBeforeTheLayerAndTheirButtonsStillWork)
{
    VelkarisLoadingLayer* layer = startLoading();
    ASSERT_NE(layer, nullptr);
    layer->showReconnectDialog(503);
    frame();
    // Forgets the lines logged so far, so the two checks below tell which handler took this one
    // tap.
    eng::Log::getInstance()->clear();
    tapOutside();
    // The dialog (-2) takes it before the layer (-1) and the screen.
    EXPECT_TRUE(logged("VelkarisDialogOneBtnLayer::onTouchBegan"));
    EXPECT_FALSE(logged("VelkarisLoadingLayer::onTouchBegan"));
    EXPECT_EQ(screenPresses(), 0);

    // Holding back touches outside must not stop the dialog's own button from getting its tap.
    tapWidget(dialogsOf<VelkarisDialogOneBtnLayer>(layer).at(0), "button1");
    EXPECT_TRUE(eng::Director::getInstance()->isEnded());

    // With the dialog gone the layer itself claims the touch.
    eng::Log::getInstance()->clear();
    tapOutside();
    EXPECT_TRUE(logged("VelkarisLoadingLayer::onTouchBegan"));
    EXPECT_EQ(screenPresses(), 0);
}

// The force-update button reaches the Java side's browser launch.
class VelkarisLoadingLayerJavaTest : public LoadingLayerScene<javatest::JniCheckedTest>,
                                     public ::testing::WithParamInterface<std::pair<std::string, bool>> {
protected:
    void SetUp() override
    {
        LoadingLayerScene<javatest::JniCheckedTest>::SetUp();
        // A skip in the base SetUp returns only from that function, so this one has to stop by
        // itself. m_writable then stays empty and TearDown has nothing to put back.
        if (IsSkipped()) {
            return;
        }
        char pattern[] = "/tmp/velkaris-ui-XXXXXX";
        const char* dir = mkdtemp(pattern);
        ASSERT_NE(dir, nullptr);
        m_writable = std::string(dir) + "/";
        // Saved before the temporary folder takes its place, so TearDown can restore it.
        m_previousWritable = eng::FileUtils::getInstance()->getWritablePath();
        eng::FileUtils::getInstance()->setWritablePath(m_writable);
        // Discards the Java calls recorded during set-up, so the test sees only those its own taps
        // cause.
        javatest::takeCalls();
    }

    void TearDown() override
    {
        if (!m_writable.empty()) {
            // The old path is put back first, so the engine is not left pointing to a folder that
            // is being deleted.
            eng::FileUtils::getInstance()->setWritablePath(m_previousWritable);
            eng::FileUtils::getInstance()->removeDirectory(m_writable);
        }
        LoadingLayerScene<javatest::JniCheckedTest>::TearDown();
    }

    std::string m_writable;
    std::string m_previousWritable;
};

TEST_P(VelkarisLoadingLayerJavaTest, ForceUpdateOpensOnlyAWebAddressThenSaysTheAppEnds)
{
    const std::string address = GetParam().first;
    corvane::SingletonCommonCache::getInstance()->setForceUpdateUrl(address);
    VelkarisLoadingLayer* layer = startLoading();
    ASSERT_NE(layer, nullptr);
    layer->showReconnectDialog(412);
    frame();
    // The address is read when the dialog is made.
    corvane::SingletonCommonCache::getInstance()->setForceUpdateUrl("https://example.com/later");

    tapWidget(dialogsOf<VelkarisDialogOneBtnLayer>(layer).at(0), "button1");
    // An accepted address gives one launchUrl call carrying the address held when the dialog was
    // made, not the later one. A refused address gives no call at all.
    const std::vector<std::vector<std::string>> opened =
        GetParam().second ? std::vector<std::vector<std::string>>{{"launchUrl", address}}
                          : std::vector<std::vector<std::string>>{};
    EXPECT_EQ(javatest::takeCalls(), opened);
    EXPECT_EQ(logged("VelkarisLoadingLayer force update address refused"), !GetParam().second);
    // Whether or not the address was accepted, the first button only leads on to the notice. The
    // application ends with the second button.
    EXPECT_FALSE(eng::Director::getInstance()->isEnded());

    frame();
    const std::vector<VelkarisDialogOneBtnLayer*> notices = dialogsOf<VelkarisDialogOneBtnLayer>(layer);
    // Both dialogs are of the one-button kind, so a count of one shows that the update dialog has
    // made way for the notice.
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(textOf(notices[0], "label"), "アプリケーションを終了します");
    EXPECT_EQ(textOf(notices[0], "button1"), "終了");
    EXPECT_EQ(dialogTrace(),
              std::vector<std::string>({"バージョンアップが必要です(ErrorCode:412)", "アプリケーションを終了します"}));

    tapWidget(notices[0], "button1");
    EXPECT_TRUE(eng::Director::getInstance()->isEnded());
    // Kept, hidden: the application is ending.
    EXPECT_EQ(notices[0]->getParent(), layer);
    EXPECT_FALSE(notices[0]->isVisible());
    // The earlier check emptied the record, so this covers the second button alone: ending the
    // application launches nothing.
    EXPECT_TRUE(javatest::takeCalls().empty());
    EXPECT_EQ(m_screen.calls, std::vector<std::string>({"start 7"}));
}

// The flag says whether a launch is expected. Both http and https pass, while an empty address,
// other schemes and a bare path are refused.
INSTANTIATE_TEST_SUITE_P(
    Addresses, VelkarisLoadingLayerJavaTest,
    ::testing::Values(std::make_pair(std::string("https://play.google.com/store/apps/details?id=jp.kanvo.velkaris"),
                                     true),
                      std::make_pair(std::string("http://example.com/update"), true),
                      // What the cache holds when the server sent nothing.
                      std::make_pair(std::string(""), false),
                      std::make_pair(std::string("market://details?id=jp.kanvo.velkaris"), false),
                      std::make_pair(std::string("javascript:alert(1)"), false),
                      std::make_pair(std::string("/update"), false)));

TEST(VelkarisLoadingLayerJniChecks, ForceUpdatePassesWithTheJniChecksOn)
{
    // Selects the suite above by its instantiation prefix and class name, so the text must follow
    // if either is renamed.
    javatest::expectCleanCheckedRun("Addresses/VelkarisLoadingLayerJavaTest.*");
}

} // namespace
