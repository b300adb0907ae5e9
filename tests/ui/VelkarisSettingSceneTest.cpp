#include "KanvoScreenTestScene.h"

#include "ui/KanvoHeaderLayer.h"
#include "ui/VelkarisDialogTwoBtnLayer.h"
#include "ui/VelkarisLoadingLayer.h"
#include "ui/VelkarisSettingScene.h"
#include "ui/VelkarisSettingUpdateNetworkManager.h"

#include "api/requests/HttpJsonSettingGetAppSettings.h"
#include "common/store/SingletonCommonCache.h"
#include "platform/engine/input/InputDriver.h"
#include "platform/engine/files/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace {

using velkaris::VelkarisSettingScene;

const char* const kRead = "setting/get_app_settings";
const char* const kUpdate = "setting/update_app_settings";

class VelkarisSettingSceneTest : public KanvoScreenTestScene {
protected:
    // Pushes the screen as the web view scene does for load type 8.
    VelkarisSettingScene* openScreen()
    {
        eng::Scene* scene = VelkarisSettingScene::createScene(&m_webView);
        push(scene);
        if (HasFatalFailure()) {
            return nullptr;
        }
        m_screenScene = scene;
        return dynamic_cast<VelkarisSettingScene*>(scene->getChildren().front());
    }
    // Until the screen's loading layer has gone, after a success.
    static bool waitForLoaded(const VelkarisSettingScene* screen)
    {
        return pumpUntil([screen] { return screen->getLoadingLayer()->getParent() == nullptr; });
    }
    static eng::Node* layout(const VelkarisSettingScene* screen)
    {
        return screen->getChildByTag(VelkarisSettingScene::kLayoutTag);
    }
    static ui::Slider* slider(const VelkarisSettingScene* screen, const std::string& name)
    {
        return dynamic_cast<ui::Slider*>(layout(screen)->getChildByName(name));
    }
    // "current_cutin" and the title of "cutinChange".
    static std::string labels(const VelkarisSettingScene* screen)
    {
        return dynamic_cast<ui::Text*>(layout(screen)->getChildByName("current_cutin"))->getString() + " / " +
               dynamic_cast<ui::Button*>(layout(screen)->getChildByName("cutinChange"))->getTitleText();
    }
    std::vector<std::string> drawTypesSent()
    {
        std::vector<std::string> sent;
        for (const gameserver::RequestRecord& record : server().getRecords(kUpdate)) {
            sent.push_back(record.getField("json_data"));
        }
        return sent;
    }
    // A point on the slider's bar at the percentage, in world space.
    static eng::Vec2 along(const ui::Slider* bar, float percent)
    {
        const eng::Size size = bar->getContentSize();
        return bar->convertToWorldSpace(eng::Vec2(size.width * percent / 100.0f, size.height / 2));
    }
    // Began at one percentage, moved to another, ended there: the slider's
    // percent after each of the three events.
    static std::vector<int> drag(ui::Slider* bar, float from, float to)
    {
        eng::InputDriver* input = eng::InputDriver::getInstance();
        std::vector<int> percents;
        const eng::Vec2 start = along(bar, from);
        const eng::Vec2 end = along(bar, to);
        input->touchBegan(1, start.x, start.y);
        percents.push_back(bar->getPercent());
        input->touchMoved(1, end.x, end.y);
        percents.push_back(bar->getPercent());
        input->touchEnded(1, end.x, end.y);
        percents.push_back(bar->getPercent());
        return percents;
    }
    static std::string volumeText(int percent)
    {
        char text[16];
        std::snprintf(text, sizeof(text), "%.2f", percent / 100.0);
        return text;
    }

    eng::Scene* m_screenScene = nullptr;
};

// The screen opens on the stored volumes, reads the draw type behind its
// loading layer and shows what the server holds ("draw_type" "1": type A).
TEST_F(VelkarisSettingSceneTest, OpensOnTheStoredVolumesAndTheServersDrawType)
{
    corvane::CommonSoundManager* sound = corvane::CommonSoundManager::getInstance();
    sound->setBgmVolume(0.7f);
    sound->setSeVolume(0.5f);
    sound->setVoiceVolume(0.29f);
    hold(kRead);
    VelkarisSettingScene* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(slider(screen, "slider_1")->getPercent(), 70);
    EXPECT_EQ(slider(screen, "slider_2")->getPercent(), 50);
    EXPECT_EQ(slider(screen, "slider_3")->getPercent(), 29);
    EXPECT_FALSE(screen->getHeader()->getLayout()->getChildByName("back")->isVisible());
    EXPECT_NE(screen->getFooter(), nullptr);

    // While the request runs the loading layer takes the sliders' touches.
    ASSERT_NE(screen->getLoadingLayer(), nullptr);
    EXPECT_EQ(screen->getLoadingLayer()->getParent(), screen);
    drag(slider(screen, "slider_2"), 10.0f, 20.0f);
    EXPECT_EQ(slider(screen, "slider_2")->getPercent(), 50);

    // The layout itself says type A: start from B to see the answer's.
    screen->updateDrawType(0);
    release(kRead);
    ASSERT_TRUE(waitForLoaded(screen));
    EXPECT_EQ(labels(screen), "TypeA / TypeBに変更");
    EXPECT_EQ(screen->getCurrentDrawType(), 1);
    ASSERT_EQ(server().getRecords(kRead).size(), 1u);
    EXPECT_EQ(server().getRecords(kRead).front().getField("json_data"), "{}");
}

// Only "draw_type" "1" is type A; any other text, or none, is type B.
TEST_F(VelkarisSettingSceneTest, ReadAnswerChoosesTheLabels)
{
    VelkarisSettingScene* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(waitForLoaded(screen));
    const struct {
        const char* answer;
        const char* shown;
        int drawType;
    } rows[] = {
        {"{\"draw_type\":\"1\"}", "TypeA / TypeBに変更", 1}, {"{\"draw_type\":\"0\"}", "TypeB / TypeAに変更", 0},
        {"{\"draw_type\":\"2\"}", "TypeB / TypeAに変更", 0}, {"{\"draw_type\":\"\"}", "TypeB / TypeAに変更", 0},
        {"{}", "TypeB / TypeAに変更", 0},
    };
    for (const auto& row : rows) {
        screen->updateDrawType(row.drawType == 1 ? 0 : 1);
        velkaris::HttpDataSettingGetAppSettingsNormalResponse response;
        response.init(row.answer);
        screen->onHttpJsonRequestCompletedDidFinished_VelkarisSettingInitNetworkManager(&response);
        EXPECT_EQ(labels(screen), row.shown) << row.answer;
        EXPECT_EQ(screen->getCurrentDrawType(), row.drawType) << row.answer;
    }
}

// Each slider sets and stores its volume on every touch event; effects and
// voices replay a sample at the new volume each time, the music none.
TEST_F(VelkarisSettingSceneTest, SlidersWriteTheThreeVolumesAndReplayTheSample)
{
    VelkarisSettingScene* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(waitForLoaded(screen));
    corvane::CommonSoundManager* sound = corvane::CommonSoundManager::getInstance();
    corvane::SingletonCommonCache* cache = corvane::SingletonCommonCache::getInstance();
    takePlays();

    const std::vector<int> music = drag(slider(screen, "slider_1"), 30.0f, 80.0f);
    EXPECT_TRUE(takePlays().empty());
    EXPECT_FLOAT_EQ(sound->getBgmVolume(), music.back() / 100.0f);
    EXPECT_EQ(eng::AudioEngine::getInstance()->getBackgroundMusicVolume(), music.back() / 100.0f);

    const std::vector<int> effects = drag(slider(screen, "slider_2"), 20.0f, 60.0f);
    EXPECT_NE(effects.front(), effects.back());
    EXPECT_EQ(takePlays(), (std::vector<std::string>{"se/click.ogg " + volumeText(effects[0]),
                                                     "se/click.ogg " + volumeText(effects[1]),
                                                     "se/click.ogg " + volumeText(effects[2])}));
    EXPECT_FLOAT_EQ(sound->getSeVolume(), effects.back() / 100.0f);

    const std::vector<int> voices = drag(slider(screen, "slider_3"), 90.0f, 40.0f);
    const std::vector<std::string> voicePlays = takePlays();
    ASSERT_EQ(voicePlays.size(), 3u);
    for (size_t i = 0; i < voicePlays.size(); ++i) {
        const std::string tail = ".ogg " + volumeText(voices[i]);
        EXPECT_TRUE(voicePlays[i] == "voice/attack1_1" + tail || voicePlays[i] == "voice/attack1_2" + tail)
            << voicePlays[i];
    }
    EXPECT_FLOAT_EQ(sound->getVoiceVolume(), voices.back() / 100.0f);

    // Stored at once: a restart reads them back.
    eng::KeyValueStore::purgeInstance();
    EXPECT_FLOAT_EQ(cache->getBgmVolume(), music.back() / 100.0f);
    EXPECT_FLOAT_EQ(cache->getSeVolume(), effects.back() / 100.0f);
    EXPECT_FLOAT_EQ(cache->getVoiceVolume(), voices.back() / 100.0f);
}

// "cutinChange" sends the other draw type; the labels change only when the
// server has taken it.
TEST_F(VelkarisSettingSceneTest, CutInChangeIsStoredOnTheServerThenShown)
{
    VelkarisSettingScene* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(waitForLoaded(screen));
    hold(kUpdate);
    tapWidget(layout(screen), "cutinChange");
    runFor(0.2);
    EXPECT_EQ(labels(screen), "TypeA / TypeBに変更") << "until the answer";
    release(kUpdate);
    ASSERT_TRUE(waitForLoaded(screen));
    EXPECT_EQ(drawTypesSent(), std::vector<std::string>{"{\"draw_type\":\"0\"}"});
    EXPECT_EQ(labels(screen), "TypeB / TypeAに変更");

    tapWidget(layout(screen), "cutinChange");
    ASSERT_TRUE(waitForLoaded(screen));
    EXPECT_EQ(drawTypesSent(), (std::vector<std::string>{"{\"draw_type\":\"0\"}", "{\"draw_type\":\"1\"}"}));
    EXPECT_EQ(labels(screen), "TypeA / TypeBに変更");
    EXPECT_TRUE(dialogTrace().empty());
}

// A refused update keeps the labels and asks once per failure; "はい"
// re-sends the same draw type, "いいえ" leaves for my page.
TEST_F(VelkarisSettingSceneTest, RefusedUpdateAsksAgainAndGivingUpReturnsToMyPage)
{
    VelkarisSettingScene* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(waitForLoaded(screen));
    server().setFault(kUpdate, gameserver::Fault::emptyArray());
    tapWidget(layout(screen), "cutinChange");
    ASSERT_TRUE(pumpUntil([screen] { return screen->getLoadingLayer()->getDialogTwoBtnLayer() != nullptr; }));
    EXPECT_EQ(dialogTrace(), std::vector<std::string>{"接続に失敗しました。再接続しますか？"});
    EXPECT_EQ(labels(screen), "TypeA / TypeBに変更");

    tapWidget(screen->getLoadingLayer()->getDialogTwoBtnLayer(), "button1");
    runFor(0.2);
    ASSERT_TRUE(pumpUntil([screen] { return screen->getLoadingLayer()->getDialogTwoBtnLayer() != nullptr; }));
    EXPECT_EQ(dialogTrace().size(), 2u);
    EXPECT_EQ(drawTypesSent(), std::vector<std::string>(2, "{\"draw_type\":\"0\"}"));
    EXPECT_EQ(labels(screen), "TypeA / TypeBに変更");

    tapWidget(screen->getLoadingLayer()->getDialogTwoBtnLayer(), "button2");
    runFor(0.2);
    EXPECT_EQ(m_webView.calls, std::vector<std::string>{"2 "});
    EXPECT_TRUE(isBackOnWebView());
    EXPECT_EQ(drawTypesSent().size(), 2u);
}

// Only an answer object whose "result_type" is 1 is an accepted update.
TEST_F(VelkarisSettingSceneTest, UpdateIsAcceptedOnlyWithResultTypeOne)
{
    const struct {
        const char* answer;
        bool accepted;
    } rows[] = {
        {"{\"result_type\":\"1\"}", true}, {"{\"result_type\":\"2\"}", false}, {"{\"result_type\":\"0\"}", false},
        {"{}", false},                     {"[]", false},                      {"", false},
    };
    for (const auto& row : rows) {
        velkaris::HttpDataSettingUpdateAppSettingsNormalResponse response;
        response.init(row.answer);
        EXPECT_EQ(velkaris::VelkarisSettingUpdateNetworkManager::isAccepted(response), row.accepted) << row.answer;
    }
}

// A screen taken away while its request runs is not called back, nor is its
// loading layer.
TEST_F(VelkarisSettingSceneTest, ScreenGoneMidRequestHearsNothing)
{
    hold(kRead);
    VelkarisSettingScene* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    eng::Director::getInstance()->popScene();
    frame();
    frame();
    EXPECT_TRUE(logged("VelkarisSettingScene destructor"));
    release(kRead);
    EXPECT_TRUE(waitForClient());
    runFor(0.2);
    EXPECT_EQ(server().getRecords(kRead).size(), 1u);
    EXPECT_TRUE(dialogTrace().empty());
    EXPECT_TRUE(m_webView.calls.empty());
}

} // namespace
