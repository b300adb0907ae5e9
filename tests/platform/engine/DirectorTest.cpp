/*
 * Checks how the director carries its scene stack, its fades and its frame loop from one frame to
 * the next. A helper builds scenes around a layer that journals its life cycle and counts ticks
 * and taps. A test hands such scenes to the director, steps a set number of fixed frames, and
 * compares the journal, the scene trace and the stack description with exact lists. A scene change
 * takes effect only within a frame, so a request must be followed by one before its result can be
 * checked. The engine objects are shared singletons, which is why the fixture resets them around
 * each test.
 */
#include "platform/engine/director/Application.h"
#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/scheduling/Clock.h"
#include "platform/engine/base/Color3B.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/input/EventDispatcher.h"
#include "platform/engine/input/EventListenerTouchOneByOne.h"
#include "platform/engine/input/InputDriver.h"
#include "platform/engine/nodes/Layer.h"
#include "platform/engine/scheduling/MainThreadQueue.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/engine/base/Trace.h"
#include "platform/engine/director/TransitionFade.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {

// A screen layer that notes its life cycle, counts its ticks and taps, and
// tells when it is destroyed.
class ScreenLayer : public eng::Layer {
public:
    // Must be set before the layer enters, since the life-cycle methods write through it without a
    // null check. The list belongs to the fixture and has to outlive the layer.
    std::vector<std::string>* journal = nullptr;
    std::string label;
    int ticks = 0;
    int taps = 0;
    // May stay null. When set, the destructor writes through it, so the bool must outlive the
    // layer: tests pass locals and expect the watched layer to die within the test body.
    bool* destroyed = nullptr;

    ~ScreenLayer() override
    {
        if (destroyed) {
            *destroyed = true;
        }
    }
    void onEnter() override
    {
        journal->push_back(label + ".enter");
        Layer::onEnter();
    }
    void onEnterTransitionDidFinish() override
    {
        journal->push_back(label + ".didFinish");
        Layer::onEnterTransitionDidFinish();
    }
    void onExit() override
    {
        journal->push_back(label + ".exit");
        Layer::onExit();
    }
};

// These types differ in nothing but their type name, which the expected trace texts and stack
// descriptions spell in place of that of the plain eng::Scene around the layer.
class TitleScene : public ScreenLayer {};
class QuestMapScene : public ScreenLayer {};
class SettingScene : public ScreenLayer {};

} // namespace game

namespace {

const double kFrame = 1.0 / 60.0;

class DirectorTest : public ::testing::Test {
protected:
    // The trace is compared as a whole list and the clock once as an absolute value, so leftovers
    // of an earlier test would upset both.
    void SetUp() override
    {
        eng::Director::getInstance()->reset();
        eng::Clock::getInstance()->reset();
        eng::Trace::getInstance()->clear();
    }
    void TearDown() override
    {
        // The director lets go first and the pool second, while m_journal, a member of the
        // fixture, is still there for any exit to write to.
        eng::Director::getInstance()->reset();
        eng::AutoreleasePool::getInstance()->clear();
    }
    static void frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            eng::Director::getInstance()->mainLoop(kFrame);
        }
    }
    // A scene holding one screen layer of type T that ticks every frame and
    // counts taps.
    template <typename T>
    eng::Scene* screen(const std::string& label, T** layerOut = nullptr, bool* destroyed = nullptr)
    {
        // No reference is kept here, so the caller has to hand the scene on before a frame drains
        // the autorelease pool.
        eng::Scene* scene = eng::Scene::create();
        T* layer = eng::createObject<T>();
        layer->journal = &m_journal;
        layer->label = label;
        layer->destroyed = destroyed;
        layer->schedule([layer](float) { ++layer->ticks; }, "tick");
        auto* listener = eng::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [layer](eng::Touch*, eng::Event*) {
            // Claims each touch it is asked about, so one tap adds one to taps, and a count of 0
            // means the layer was not asked.
            ++layer->taps;
            return true;
        };
        eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
        scene->addChild(layer);
        // The pointer handed out carries no reference: it dangles once the scene is destroyed,
        // unless the test retains the layer.
        if (layerOut) {
            *layerOut = layer;
        }
        return scene;
    }
    std::vector<std::string> takeJournal()
    {
        // Swapping with an empty list starts the journal afresh, so the next call returns only
        // what came after this one.
        std::vector<std::string> journal;
        journal.swap(m_journal);
        return journal;
    }

    std::vector<std::string> m_journal;
};

TEST_F(DirectorTest, TheFirstSceneEntersWithTheNextFrameAndIsTraced)
{
    eng::Director* director = eng::Director::getInstance();
    director->runWithScene(screen<game::TitleScene>("title"));
    // runWithScene only books the scene; the next frame makes it the running one.
    EXPECT_EQ(director->getRunningScene(), nullptr);
    frames(1);
    ASSERT_NE(director->getRunningScene(), nullptr);
    EXPECT_EQ(takeJournal(), (std::vector<std::string>{"title.enter", "title.didFinish"}));
    EXPECT_EQ(eng::Trace::getInstance()->getTexts("scene"), std::vector<std::string>{"TitleScene"});
    EXPECT_EQ(director->getSceneStackDescription(), "[TitleScene]");
    // A second first scene is refused.
    director->runWithScene(eng::Scene::create());
    EXPECT_EQ(director->getSceneStack().size(), 1u);
}

TEST_F(DirectorTest, PushKeepsTheSceneBelowAndPopAndReplaceCleanUp)
{
    eng::Director* director = eng::Director::getInstance();
    game::TitleScene* title = nullptr;
    game::SettingScene* setting = nullptr;
    bool titleDestroyed = false;
    bool settingDestroyed = false;
    director->runWithScene(screen<game::TitleScene>("title", &title, &titleDestroyed));
    frames(1);
    director->pushScene(screen<game::SettingScene>("setting", &setting, &settingDestroyed));
    frames(1);
    EXPECT_EQ(director->getSceneStackDescription(), "[TitleScene, SettingScene]");
    // Taken after the frame that pushed, so the five frames below must add nothing for the two
    // counts to match.
    const int titleTicks = title->ticks;
    frames(5);
    EXPECT_EQ(title->ticks, titleTicks) << "paused under the pushed scene";
    eng::InputDriver::getInstance()->tap(10.0f, 10.0f);
    EXPECT_EQ(title->taps, 0);
    EXPECT_EQ(setting->taps, 1);

    director->popScene();
    frames(1);
    EXPECT_TRUE(settingDestroyed);
    EXPECT_FALSE(titleDestroyed);
    // The popping frame changes scenes after its callbacks have run, so the title is back but has
    // not ticked yet. This second frame gives the single tick expected.
    frames(1);
    EXPECT_EQ(title->ticks, titleTicks + 1) << "runs again after the pop";

    director->replaceScene(screen<game::QuestMapScene>("map"));
    frames(1);
    EXPECT_TRUE(titleDestroyed);
    EXPECT_EQ(director->getSceneStackDescription(), "[QuestMapScene]");
    // The title enters twice, once when run and once when uncovered: being covered by a push
    // counts as an exit although the scene is kept.
    EXPECT_EQ(takeJournal(), (std::vector<std::string>{"title.enter", "title.didFinish", "title.exit",
                                                       "setting.enter", "setting.didFinish", "setting.exit",
                                                       "title.enter", "title.didFinish", "title.exit", "map.enter",
                                                       "map.didFinish"}));
    // An entry is added whenever a scene becomes the running one, so the return to the title shows
    // as a second TitleScene.
    EXPECT_EQ(eng::Trace::getInstance()->getTexts("scene"),
              (std::vector<std::string>{"TitleScene", "SettingScene", "TitleScene", "QuestMapScene"}));
}

TEST_F(DirectorTest, TwoReplacesInOneFrameLeaveTheLastAndReleaseTheFirstUnentered)
{
    eng::Director* director = eng::Director::getInstance();
    bool firstDestroyed = false;
    director->runWithScene(screen<game::TitleScene>("title"));
    frames(1);
    director->replaceScene(screen<game::SettingScene>("first", nullptr, &firstDestroyed));
    // This request displaces the pending one before a frame could enter it, so "first" is let go
    // and never reaches the journal.
    director->replaceScene(screen<game::QuestMapScene>("last"));
    frames(1);
    EXPECT_TRUE(firstDestroyed);
    EXPECT_EQ(director->getSceneStackDescription(), "[QuestMapScene]");
    EXPECT_EQ(takeJournal(), (std::vector<std::string>{"title.enter", "title.didFinish", "title.exit", "last.enter",
                                                       "last.didFinish"}));
}

TEST_F(DirectorTest, PopToRootDropsEverySceneAbove)
{
    eng::Director* director = eng::Director::getInstance();
    bool mapDestroyed = false;
    bool settingDestroyed = false;
    director->runWithScene(screen<game::TitleScene>("title"));
    frames(1);
    director->pushScene(screen<game::QuestMapScene>("map", nullptr, &mapDestroyed));
    frames(1);
    director->pushScene(screen<game::SettingScene>("setting", nullptr, &settingDestroyed));
    frames(1);
    director->popToRootScene();
    frames(1);
    // The map was already covered when the call came, yet it has to go together with the scene
    // above it.
    EXPECT_TRUE(mapDestroyed);
    EXPECT_TRUE(settingDestroyed);
    EXPECT_EQ(director->getSceneStackDescription(), "[TitleScene]");
    EXPECT_EQ(director->getRunningScene()->getContentName(), "TitleScene");
}

TEST_F(DirectorTest, PoppingTheLastSceneEndsWithoutLeavingItRunning)
{
    eng::Director* director = eng::Director::getInstance();
    bool destroyed = false;
    director->runWithScene(screen<game::TitleScene>("title", nullptr, &destroyed));
    frames(1);
    director->popScene();
    frames(1);
    // Popping from a stack of one empties it, and the director then counts as ended.
    EXPECT_TRUE(director->isEnded());
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(director->getRunningScene(), nullptr);
    EXPECT_EQ(director->getSceneStackDescription(), "[]");
}

TEST_F(DirectorTest, PushedFadeRunsItsDurationWithTouchesSuspended)
{
    eng::Director* director = eng::Director::getInstance();
    game::TitleScene* title = nullptr;
    game::SettingScene* setting = nullptr;
    director->runWithScene(screen<game::TitleScene>("title", &title));
    frames(1);
    takeJournal();
    eng::TransitionFade* fade =
        eng::TransitionFade::create(0.5f, screen<game::SettingScene>("setting", &setting), eng::Color3B::WHITE);
    director->pushScene(fade);
    // This frame starts the fade and uses up none of its 0.5 s, so the 30 frames that follow (15,
    // 14 and 1) run it to its end.
    frames(1);
    EXPECT_EQ(director->getRunningScene(), fade);
    EXPECT_FALSE(director->getEventDispatcher()->isEnabled());
    // Only the incoming scene has entered; title.exit waits for the end of the fade.
    EXPECT_EQ(takeJournal(), std::vector<std::string>{"setting.enter"});

    frames(15); // half-way: all colour, the incoming scene shows
    EXPECT_EQ(fade->getFadeOpacity(), 255);
    EXPECT_TRUE(setting->getParent()->isVisible());
    EXPECT_FALSE(title->getParent()->isVisible());
    eng::InputDriver::getInstance()->tap(10.0f, 10.0f);
    EXPECT_EQ(title->taps + setting->taps, 0);

    frames(14); // one frame short of 0.5 s
    EXPECT_EQ(director->getRunningScene(), fade);
    frames(1);
    // The fade gives way to the scene it carried, which takes its place in the stack, so the
    // description below shows two scenes and no fade.
    EXPECT_EQ(director->getRunningScene(), setting->getParent());
    EXPECT_TRUE(director->getEventDispatcher()->isEnabled());
    EXPECT_EQ(takeJournal(), (std::vector<std::string>{"title.exit", "setting.didFinish"}));
    EXPECT_EQ(director->getSceneStackDescription(), "[TitleScene, SettingScene]");
    eng::InputDriver::getInstance()->tap(10.0f, 10.0f);
    EXPECT_EQ(setting->taps, 1);

    // Back down: the scene below is whole again.
    director->popScene();
    frames(1);
    // The fade had hidden the title's scene at half-way. It must be shown again, or the pop would
    // lead back to a scene that is not drawn.
    EXPECT_TRUE(title->getParent()->isVisible());
    EXPECT_EQ(takeJournal(), (std::vector<std::string>{"setting.exit", "title.enter", "title.didFinish"}));
}

TEST_F(DirectorTest, ReplacingWithAFadeDropsTheOldScene)
{
    eng::Director* director = eng::Director::getInstance();
    bool titleDestroyed = false;
    director->runWithScene(screen<game::TitleScene>("title", nullptr, &titleDestroyed));
    frames(1);
    director->replaceScene(eng::TransitionFade::create(0.25f, screen<game::QuestMapScene>("map")));
    // One frame starts the fade, then 15 frames of 1/60 s make up its 0.25 s.
    frames(1 + 15);
    EXPECT_TRUE(titleDestroyed);
    EXPECT_EQ(director->getSceneStackDescription(), "[QuestMapScene]");
    EXPECT_EQ(eng::Trace::getInstance()->getTexts("scene"),
              (std::vector<std::string>{"TitleScene", "QuestMapScene"}));
}

TEST_F(DirectorTest, AFadeCutShortLeavesNoSceneHalfEntered)
{
    eng::Director* director = eng::Director::getInstance();
    game::QuestMapScene* map = nullptr;
    director->runWithScene(screen<game::TitleScene>("title"));
    frames(1);
    director->replaceScene(eng::TransitionFade::create(1.0f, screen<game::QuestMapScene>("map", &map)));
    frames(10);
    // Keeps the layer alive past the replacement so that its state can still be asked; the release
    // at the end balances it.
    map->retain();
    director->replaceScene(screen<game::SettingScene>("setting"));
    frames(1);
    EXPECT_FALSE(map->isRunning());
    EXPECT_FALSE(map->isScheduled("tick"));
    // The fade had suspended touches and never reaches its normal end, so cutting it short has to
    // bring them back.
    EXPECT_TRUE(director->getEventDispatcher()->isEnabled());
    EXPECT_EQ(director->getSceneStackDescription(), "[SettingScene]");
    map->release();
}

TEST_F(DirectorTest, OneFrameDrainsTheQueueRunsCallbacksThenChangesSceneThenDrainsThePool)
{
    eng::Director* director = eng::Director::getInstance();
    game::TitleScene* title = nullptr;
    director->runWithScene(screen<game::TitleScene>("title", &title));
    frames(1);
    std::vector<std::string> order;
    eng::Node* orphan = eng::Node::create();
    // The count is now 2, one for the test and one for the autorelease pool. Draining the pool
    // takes it to 1, the value checked below.
    orphan->retain();
    eng::MainThreadQueue::getInstance()->post([&] { order.push_back("queue"); });
    title->scheduleOnce(
        [&](float) {
            order.push_back("callback");
            // Asked for inside a callback, the change waits until the callbacks are done, so the
            // title is still running on the next line.
            director->replaceScene(screen<game::QuestMapScene>("map"));
            EXPECT_EQ(director->getRunningScene()->getContentName(), "TitleScene");
        },
        0.0f, "once");
    const double before = eng::Clock::getInstance()->now();
    frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"queue", "callback"}));
    EXPECT_EQ(director->getRunningScene()->getContentName(), "QuestMapScene");
    EXPECT_NEAR(eng::Clock::getInstance()->now() - before, kFrame, 1e-9);
    EXPECT_EQ(orphan->getReferenceCount(), 1u) << "the pool drained";
    orphan->release();
}

TEST_F(DirectorTest, AStoppedLoopRunsNoFramesWhileTheClockStillMoves)
{
    eng::Director* director = eng::Director::getInstance();
    game::TitleScene* title = nullptr;
    director->runWithScene(screen<game::TitleScene>("title", &title));
    frames(1);
    const unsigned int framesBefore = director->getTotalFrames();
    const int ticks = title->ticks;
    director->stopAnimation();
    eng::Application::getInstance()->runFor(1.0);
    EXPECT_EQ(director->getTotalFrames(), framesBefore);
    EXPECT_EQ(title->ticks, ticks);
    // One kFrame from the single frame before the stop, plus the second that passed while stopped.
    EXPECT_NEAR(eng::Clock::getInstance()->now(), 1.0 + kFrame, 1e-6);
    director->startAnimation();
    eng::Application::getInstance()->runFrames(2);
    EXPECT_EQ(title->ticks, ticks + 2);
}

TEST_F(DirectorTest, ExactFitShowsTheWholeDesignStretchedToTheFrame)
{
    eng::Director* director = eng::Director::getInstance();
    EXPECT_EQ(director->getWinSize(), eng::Size(1080.0f, 1920.0f));
    director->setFrameSize(1080.0f, 1920.0f);
    director->setDesignResolutionSize(640.0f, 1136.0f, eng::ResolutionPolicy::EXACT_FIT);
    EXPECT_EQ(director->getVisibleSize(), eng::Size(640.0f, 1136.0f));
    EXPECT_EQ(director->getVisibleOrigin(), eng::Vec2(0.0f, 0.0f));
    EXPECT_EQ(director->getWinSize(), eng::Size(640.0f, 1136.0f));
    // The axes scale separately: 1080 / 640 is 1.6875 and 1920 / 1136 about 1.6901, so the design
    // fills the frame at the price of a slight distortion.
    EXPECT_FLOAT_EQ(director->getScaleX(), 1080.0f / 640.0f);
    EXPECT_FLOAT_EQ(director->getScaleY(), 1920.0f / 1136.0f);
    EXPECT_EQ(eng::Layer::create()->getContentSize(), eng::Size(640.0f, 1136.0f));
}

} // namespace
