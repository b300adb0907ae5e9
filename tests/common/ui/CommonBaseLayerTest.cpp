/*
 * Checks two things the base layer does for every screen: playing the configured click sound when
 * a button's touch begins, and storing the window geometry during init. Small subclasses stand in
 * for real screens, one with a wired button and one that exposes the stored geometry. The sound is
 * judged by the audio engine's call record, the geometry by changing the director after the layer
 * exists.
 */
#include "CommonBaseLayerTestScene.h"

#include "common/ui/CommonBaseLayer.h"
#include "platform/ui/Button.h"

#include <string>
#include <vector>

namespace {

// A screen with one button wired as every screen wires its buttons.
class ButtonScreen : public corvane::CommonBaseLayer {
public:
    static ButtonScreen* create() { return eng::createObject<ButtonScreen>(); }

    bool init() override
    {
        // The base init comes first, and a failure there stops the screen before its button is
        // built.
        if (!corvane::CommonBaseLayer::init()) {
            return false;
        }
        ui::Button* button = ui::Button::create();
        button->setContentSize(eng::Size(200.0f, 80.0f));
        button->setPosition(eng::Vec2(320.0f, 568.0f));
        button->addTouchEventListener([this](eng::Ref*, ui::Widget::TouchEventType type) {
            if (type == ui::Widget::TouchEventType::BEGAN) {
                onClickButtonCommonFuncBegan();
            } else if (type == ui::Widget::TouchEventType::ENDED) {
                onClickButtonCommonFuncEnded();
                // Counted on ENDED only, so a touch that is cancelled is no press.
                ++m_presses;
            }
        });
        addChild(button);
        return true;
    }

    int m_presses = 0;
};

// Reads the geometry the base stored, and answers the release question.
class GeometryLayer : public corvane::CommonBaseLayer {
public:
    static GeometryLayer* create() { return eng::createObject<GeometryLayer>(); }

    bool isInitKanvostudioActionRelease() override
    {
        // Counts the questions, so the test can tell that creating a layer asks exactly once.
        ++m_asked;
        return true;
    }

    eng::Size winSize() const { return m_winSize; }
    eng::Size frameSize() const { return m_frameSize; }
    eng::Size visibleSize() const { return m_visibleSize; }
    eng::Vec2 visibleOrigin() const { return m_visibleOrigin; }

    int m_asked = 0;
};

class CommonBaseLayerTest : public CommonBaseLayerTestScene {};

TEST_F(CommonBaseLayerTest, ButtonsPlayTheConfiguredClickSoundWhenTheirTouchBegins)
{
    // The last row has a path but the sound turned off, so the path alone must not be enough to
    // play.
    struct Case {
        bool clickSound;
        const char* path;
        std::vector<std::string> afterBegan;
    };
    const Case cases[] = {
        {true, "se/click", {"playEffect se/click.ogg 1.00"}},
        {true, "se/decide", {"playEffect se/decide.ogg 1.00"}},
        {false, "se/click", {}},
    };
    for (const Case& c : cases) {
        corvane::CommonConfigManager::getInstance()->setClickButtonSound(c.clickSound);
        corvane::CommonConfigManager::getInstance()->setClickButtonSoundPath(c.path);
        ButtonScreen* screen = ButtonScreen::create();
        scene()->addChild(screen);
        // Cleared once the screen is in place, so each row compares only the calls its own touch
        // causes.
        eng::AudioEngine::getInstance()->clearCalls();
        eng::InputDriver* input = eng::InputDriver::getInstance();

        input->touchBegan(1, 320.0f, 568.0f);
        EXPECT_EQ(playsAndStops(), c.afterBegan) << c.path << " " << c.clickSound;
        // The finger moves 10 right and 2 up, which stays on the 200 x 80 button, so lifting it
        // still counts as a press.
        input->touchMoved(1, 330.0f, 570.0f);
        input->touchEnded(1, 330.0f, 570.0f);
        EXPECT_EQ(playsAndStops(), c.afterBegan) << "moving and releasing add nothing";
        EXPECT_EQ(screen->m_presses, 1);
        // Every row puts its button at the same point; a screen left behind could take the next
        // row's touch.
        screen->removeFromParent();
    }
}

TEST_F(CommonBaseLayerTest, InitKeepsTheGeometryOfThatMoment)
{
    eng::Director* director = eng::Director::getInstance();
    director->setFrameSize(1080.0f, 1776.0f);
    director->setDesignResolutionSize(640.0f, 960.0f, eng::ResolutionPolicy::EXACT_FIT);
    GeometryLayer* layer = GeometryLayer::create();
    ASSERT_NE(layer, nullptr) << "the release answer changes nothing";
    EXPECT_EQ(layer->m_asked, 1);

    // Both sizes change after the layer was made. Values read from the director on demand would
    // now give 1136 for the height instead of 960.
    director->setFrameSize(720.0f, 1280.0f);
    director->setDesignResolutionSize(640.0f, 1136.0f, eng::ResolutionPolicy::EXACT_FIT);
    EXPECT_EQ(layer->winSize(), eng::Size(640.0f, 960.0f)) << "design units, not refreshed";
    EXPECT_EQ(layer->visibleSize(), eng::Size(640.0f, 960.0f));
    EXPECT_EQ(layer->frameSize(), eng::Size(1080.0f, 1776.0f)) << "the view's pixels";
    // EXACT_FIT stretches the design area over the whole frame, so there is no offset.
    EXPECT_EQ(layer->visibleOrigin(), eng::Vec2(0.0f, 0.0f));
}

} // namespace
