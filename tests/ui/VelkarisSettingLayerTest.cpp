/*
 * Drives the settings pop-up through simulated touches and checks its volume sliders, its closing
 * and its hold on touches over a menu. The fixture opens the pop-up in the test scene with a
 * delegate that notes the layer's state at the moment of the call. It keeps its own reference, so
 * a closed layer can still be examined. Slider results are read from the sound manager, the stored
 * cache and the audio engine's call list, which has to be emptied before each new measurement.
 */
#include "VelkarisDialogTestScene.h"

#include "ui/KanvoMenuLayer.h"
#include "ui/KanvoMenuLayerDelegate.h"
#include "ui/VelkarisSettingLayer.h"
#include "ui/VelkarisSettingLayerDelegate.h"

#include "common/store/CommonConfigManager.h"
#include "common/store/SingletonCommonCache.h"
#include "common/ui/CommonAnimationManager.h"
#include "common/ui/CommonSoundManager.h"
#include "platform/engine/audio/AudioEngine.h"
#include "platform/engine/input/InputDriver.h"
#include "platform/ui/Slider.h"

#include <string>
#include <vector>

namespace {

using velkaris::KanvoMenuLayer;
using velkaris::VelkarisSettingLayer;

// Notes whether the pop-up had already left its parent when it was told.
class ClosingDelegate : public velkaris::VelkarisSettingLayerDelegate {
public:
    void onClickClose_VelkarisSettingLayer() override
    {
        // The parent is looked at during the call itself, since a check after the tap could not
        // tell which came first, the removal or the call.
        calls.push_back(layer != nullptr && layer->getParent() == nullptr ? "closed, removed" : "closed, still there");
    }

    VelkarisSettingLayer* layer = nullptr;
    std::vector<std::string> calls;
};

class RecordingMenuDelegate : public velkaris::KanvoMenuLayerDelegate {
public:
    void onClickKanvoMenuButton(velkaris::WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE type,
                                std::string name) override
    {
        calls.push_back(std::to_string(static_cast<int>(type)) + " " + name);
    }

    std::vector<std::string> calls;
};

class VelkarisSettingLayerTest : public VelkarisDialogTestScene {
protected:
    // Opens the pop-up above a menu added at order 10 and takes one reference for the test.
    // m_layer holds a single pointer, so a test that opens a second pop-up must release the first
    // one beforehand.
    VelkarisSettingLayer* openLayer()
    {
        VelkarisSettingLayer* layer = VelkarisSettingLayer::create("", "");
        if (layer != nullptr) {
            m_closing.layer = layer;
            layer->setDelegate(&m_closing);
            scene()->addChild(layer, 20);
            // Kept past its removal, so the test can look at it.
            layer->retain();
            m_layer = layer;
            frame();
        }
        return layer;
    }
    void TearDown() override
    {
        if (m_layer != nullptr) {
            m_layer->release();
        }
        VelkarisDialogTestScene::TearDown();
    }

    // Drags from a quarter to three quarters of the bar's width, at half its height. The name must
    // belong to a slider, as the cast result is used at once. One drag is three touch events:
    // began, moved and ended.
    static void dragSlider(VelkarisSettingLayer* layer, const std::string& name)
    {
        auto* slider = dynamic_cast<ui::Slider*>(widgetIn(layer, name));
        const eng::Size size = slider->getContentSize();
        const eng::Vec2 from = slider->convertToWorldSpace(eng::Vec2(size.width * 0.25f, size.height / 2));
        const eng::Vec2 to = slider->convertToWorldSpace(eng::Vec2(size.width * 0.75f, size.height / 2));
        eng::InputDriver* input = eng::InputDriver::getInstance();
        input->touchBegan(1, from.x, from.y);
        input->touchMoved(1, to.x, to.y);
        input->touchEnded(1, to.x, to.y);
    }
    // Returns the sample names played since the last call and empties the engine's list, so
    // successive calls do not overlap.
    static std::vector<std::string> takeEffects()
    {
        std::vector<std::string> effects;
        for (const std::string& call : eng::AudioEngine::getInstance()->getCalls()) {
            if (call.rfind("playEffect ", 0) == 0) {
                // "playEffect " is 11 characters long, so the name starts at 11. In "playEffect
                // se/click.ogg 1" the next space is at 23, which gives 12 characters,
                // "se/click.ogg". Without a further space the rest of the string is taken.
                effects.push_back(call.substr(11, call.find(' ', 11) - 11));
            }
        }
        eng::AudioEngine::getInstance()->clearCalls();
        return effects;
    }

    ClosingDelegate m_closing;
    VelkarisSettingLayer* m_layer = nullptr;
};

// The pop-up's sliders set the playing volumes on every touch event but
// store nothing; effects and voices replay their samples.
TEST_F(VelkarisSettingLayerTest, SlidersSetTheVolumesWithoutStoringThem)
{
    corvane::SingletonCommonCache* cache = corvane::SingletonCommonCache::getInstance();
    // Read before the setters below, so the comparison at the end would also notice a value stored
    // by them.
    const float stored[] = {cache->getBgmVolume(), cache->getSeVolume(), cache->getVoiceVolume()};
    corvane::CommonSoundManager* sound = corvane::CommonSoundManager::getInstance();
    sound->setBgmVolume(1.0f);
    sound->setSeVolume(1.0f);
    sound->setVoiceVolume(1.0f);
    VelkarisSettingLayer* layer = openLayer();
    ASSERT_NE(layer, nullptr);
    // Drops whatever was played while the pop-up opened; the counts below then belong to the drags
    // alone.
    takeEffects();

    dragSlider(layer, "slider_1");
    EXPECT_TRUE(takeEffects().empty());
    dragSlider(layer, "slider_2");
    // One replay for each of the three touch events of the drag.
    EXPECT_EQ(takeEffects(), std::vector<std::string>(3, "se/click.ogg"));
    dragSlider(layer, "slider_3");
    EXPECT_EQ(takeEffects(), std::vector<std::string>(3, "se/damage.ogg"));

    // The three sliders get the same relative drag, so the first one's percent serves as the
    // expected value for all three volumes.
    const float expected = dynamic_cast<ui::Slider*>(widgetIn(layer, "slider_1"))->getPercent() / 100.0f;
    // The volumes started at 1.0, so a lower value shows that the drags really changed them.
    EXPECT_LT(expected, 1.0f);
    EXPECT_FLOAT_EQ(sound->getBgmVolume(), expected);
    EXPECT_FLOAT_EQ(sound->getSeVolume(), expected);
    EXPECT_FLOAT_EQ(sound->getVoiceVolume(), expected);
    // std::to_string writes six decimals: a percent of 75 would be logged as
    // "sliderBar3=0.750000".
    EXPECT_TRUE(logged("sliderBar3=" + std::to_string(expected)));
    EXPECT_EQ(cache->getBgmVolume(), stored[0]);
    EXPECT_EQ(cache->getSeVolume(), stored[1]);
    EXPECT_EQ(cache->getVoiceVolume(), stored[2]);
}

// "close" removes the pop-up and only then tells the delegate; with layout
// animations on, after "dialog2Close" has played.
TEST_F(VelkarisSettingLayerTest, CloseRemovesTheLayerThenTellsTheDelegate)
{
    VelkarisSettingLayer* layer = openLayer();
    ASSERT_NE(layer, nullptr);
    tapWidget(layer, "cutinChange");
    EXPECT_TRUE(m_closing.calls.empty());
    tapWidget(layer, "close");
    EXPECT_EQ(m_closing.calls, std::vector<std::string>{"closed, removed"});

    // openLayer overwrites m_layer, so the first pop-up's reference is given back here. The null
    // keeps TearDown from releasing it again if the second opening fails.
    m_layer->release();
    m_layer = nullptr;
    corvane::CommonAnimationManager::getInstance()->init(true);
    m_closing.calls.clear();
    layer = openLayer();
    ASSERT_NE(layer, nullptr);
    tapWidget(layer, "close");
    // A second tap while the closing animation plays must not lead to a second call; the final
    // comparison expects exactly one.
    tapWidget(layer, "close");
    runFor(0.1);
    EXPECT_EQ(layer->getParent(), scene());
    EXPECT_TRUE(m_closing.calls.empty());
    runFor(0.1);
    EXPECT_EQ(m_closing.calls, std::vector<std::string>{"closed, removed"});
}

// Modal layers stack by priority: over a shown menu (-1) the pop-up (-3)
// takes every touch outside its own widgets, so neither the menu's buttons
// nor the screen hear them, while its own buttons work. Once it has closed
// the menu's buttons work again.
TEST_F(VelkarisSettingLayerTest, PopUpOverTheMenuTakesTheTouchesOfEverythingBelow)
{
    KanvoMenuLayer* menu = KanvoMenuLayer::create();
    ASSERT_NE(menu, nullptr);
    RecordingMenuDelegate footer;
    menu->setKanvoMenuLayerDelegate(&footer);
    menu->setVisible(true);
    scene()->addChild(menu, 10);
    VelkarisSettingLayer* layer = openLayer();
    ASSERT_NE(layer, nullptr);

    // The point is worked out once and tapped twice, under the pop-up and again after it has
    // closed, so the pop-up is the only difference.
    const eng::Vec2 title = centreOf(widgetIn(menu->getLayout(), "title"));
    tap(title);
    tapOutside();
    EXPECT_TRUE(footer.calls.empty());
    EXPECT_EQ(screenPresses(), 0);
    EXPECT_TRUE(logged("VelkarisSettingLayer::onTouchBegan"));
    EXPECT_FALSE(logged("KanvoMenuLayer::onTouchBegan."));

    tapWidget(layer, "close");
    EXPECT_EQ(m_closing.calls.size(), 1u);
    tap(title);
    // "1 " is load type 1, the separating space and an empty name.
    EXPECT_EQ(footer.calls, std::vector<std::string>{"1 "});
    EXPECT_EQ(screenPresses(), 0);
}

} // namespace
