#include "UiTestScene.h"

#include "platform/ui/Helper.h"
#include "platform/ui/LayoutAnimation.h"
#include "platform/ui/LayoutAnimationManager.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Widget.h"

#include <string>

namespace {

class LayoutAnimationTest : public UiTestScene {
protected:
    ui::Widget* readDialog()
    {
        ui::Widget* root = ui::LayoutReader::getInstance()->widgetFromJsonFile("ccs/DialogUi_1/DialogUi_1.json");
        if (root) {
            scene()->addChild(root);
        }
        return root;
    }
    ui::LayoutAnimationManager* manager() { return ui::LayoutAnimationManager::getInstance(); }
};

TEST_F(LayoutAnimationTest, EndCallbackRunsInTheFrameTheDurationPasses)
{
    ui::Widget* root = readDialog();
    ASSERT_NE(root, nullptr);
    int ended = 0;
    ui::LayoutAnimation* open = manager()->playActionByName("DialogUi_1.json", "dialog1Open", [&] { ++ended; });
    ASSERT_NE(open, nullptr);
    EXPECT_FLOAT_EQ(open->getDuration(), 0.2f) << "from the layout file";
    EXPECT_EQ(root->getOpacity(), 0) << "the first key applies at once";
    EXPECT_FLOAT_EQ(root->getScaleX(), 0.8f);

    frames(6);
    EXPECT_EQ(ended, 0);
    EXPECT_NEAR(root->getOpacity(), 128, 1) << "half way";
    frames(5);
    EXPECT_EQ(ended, 0) << "11 frames are short of 0.2 s";
    EXPECT_TRUE(open->isPlaying());
    frame();
    EXPECT_EQ(ended, 1) << "the 12th frame reaches 0.2 s";
    EXPECT_FALSE(open->isPlaying());
    EXPECT_EQ(root->getOpacity(), 255);
    EXPECT_FLOAT_EQ(root->getScaleX(), 1.0f);
    frames(30);
    EXPECT_EQ(ended, 1) << "once";
}

TEST_F(LayoutAnimationTest, StopReplayAndRelease)
{
    ui::Widget* root = readDialog();
    ASSERT_NE(root, nullptr);
    int ended = 0;
    ui::LayoutAnimation* close = manager()->playActionByName("ccs/DialogUi_1/DialogUi_1.json", "dialog1Close",
                                                             [&] { ++ended; });
    ASSERT_NE(close, nullptr) << "a name with its folder finds the same file";
    frames(3);
    close->stop();
    frames(30);
    EXPECT_EQ(ended, 0) << "a stopped animation does not call back";

    close->retain();
    close->play([&] { ++ended; });
    frames(5);
    close->play([&] { ended += 10; });
    frames(8);
    EXPECT_EQ(ended, 0) << "replay starts from the beginning: 0.15 s after the second play";
    frame();
    EXPECT_EQ(ended, 10) << "only the latest callback";

    close->play([&] { ++ended; });
    manager()->releaseActions();
    frames(30);
    EXPECT_EQ(ended, 10) << "release stops what plays";
    EXPECT_FALSE(close->isPlaying());
    EXPECT_EQ(manager()->getActionByName("DialogUi_1.json", "dialog1Close"), nullptr);

    // A kept animation can still play after the manager let it go.
    close->play([&] { ++ended; });
    frames(9);
    EXPECT_EQ(ended, 11);
    close->release();
}

TEST_F(LayoutAnimationTest, ReplayFromTheEndCallbackAndLoops)
{
    ui::Widget* root = ui::LayoutReader::getInstance()->widgetFromJsonFile("ccs/TitleLoopEffect/TitleLoopEffect.json");
    ASSERT_NE(root, nullptr);
    scene()->addChild(root);
    root->setCascadeOpacityEnabled(true);
    root->setOpacity(0);
    ui::LayoutAnimation* loop = manager()->playActionByName("TitleLoopEffect.json", "TitleLoop", [] { FAIL(); });
    ASSERT_NE(loop, nullptr);
    EXPECT_TRUE(loop->isLoop());
    EXPECT_EQ(root->getOpacity(), 255) << "the loop brings the layout in";
    ui::Widget* next = ui::Helper::seekWidgetByName(root, "next");
    frames(60);
    EXPECT_NEAR(next->getOpacity(), 90, 2) << "one second in";
    frames(60 * 4);
    EXPECT_TRUE(loop->isPlaying()) << "a loop never ends by itself";
    EXPECT_NEAR(next->getOpacity(), 90, 2) << "still on the beat";
    loop->stop();

    ui::Widget* dialog = readDialog();
    ASSERT_NE(dialog, nullptr);
    int runs = 0;
    std::function<void()> again;
    again = [&] {
        if (++runs < 3) {
            manager()->playActionByName("DialogUi_1.json", "dialog1Open", again);
        }
    };
    manager()->playActionByName("DialogUi_1.json", "dialog1Open", again);
    frames(12 * 3 + 2);
    EXPECT_EQ(runs, 3);
}

TEST_F(LayoutAnimationTest, UnknownNamesPlayNothing)
{
    ASSERT_NE(readDialog(), nullptr);
    bool called = false;
    EXPECT_EQ(manager()->playActionByName("DialogUi_1.json", "nope", [&] { called = true; }), nullptr);
    EXPECT_EQ(manager()->playActionByName("Missing.json", "dialog1Open"), nullptr);
    frames(30);
    EXPECT_FALSE(called);
    EXPECT_TRUE(eng::Log::getInstance()->contains("LayoutAnimationManager: no animation nope in DialogUi_1.json"));
}

TEST_F(LayoutAnimationTest, KeysInterpolateWithTheirEase)
{
    ui::LayoutAnimation::Track track;
    track.property = ui::LayoutAnimation::Property::POSITION;
    ui::LayoutAnimation::Key a;
    a.time = 1.0f;
    a.value[0] = 10.0f;
    ui::LayoutAnimation::Key b;
    b.time = 2.0f;
    b.value[0] = 20.0f;
    b.value[1] = 40.0f;
    b.ease = ui::LayoutAnimation::Ease::IN;
    track.keys = {a, b};
    struct Case {
        float time;
        float x;
        float y;
    };
    for (const Case& c : {Case{0.0f, 10, 0}, Case{1.0f, 10, 0}, Case{1.5f, 12.5f, 10}, Case{2.0f, 20, 40},
                          Case{5.0f, 20, 40}}) {
        SCOPED_TRACE(c.time);
        const ui::LayoutAnimation::Key value = ui::LayoutAnimation::valueAt(track, c.time);
        EXPECT_FLOAT_EQ(value.value[0], c.x);
        EXPECT_FLOAT_EQ(value.value[1], c.y);
    }
    track.property = ui::LayoutAnimation::Property::VISIBLE;
    EXPECT_FLOAT_EQ(ui::LayoutAnimation::valueAt(track, 1.9f).value[0], 10.0f) << "visibility steps";
}

} // namespace
