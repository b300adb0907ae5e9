/*
 * Plays narration lines one after another, a sprite panel with a label for each, inside a
 * container layer of their own. The helper start() turns display times into a summary, initialises
 * the shared model and runs it; panels() then finds what the model put on the layer. The tests
 * step virtual time and read the panels' opacity and the finished flag. A line lasts its display
 * time plus 0.2 s of fade at either end, and the expected times are built on that sum.
 */
#include "PlaybackStage.h"

#include "battle/playback/LineNarrationAnimationModel.h"
#include "platform/engine/nodes/Layer.h"
#include "platform/engine/textures/Label.h"

namespace {

using velkaris::LineNarrationAnimationModel;

class LineNarrationAnimationTest : public PlaybackStage {
protected:
    LineNarrationAnimationModel* start(const std::vector<float>& displayTimes)
    {
        velkaris::LineNarrationLogSummary* summary = newNarration();
        for (std::size_t i = 0; i < displayTimes.size(); ++i) {
            summary->addLineNarrationLog(static_cast<int>(i + 1), "line " + std::to_string(i + 1), displayTimes[i]);
        }
        LineNarrationAnimationModel* model = LineNarrationAnimationModel::getInstance();
        EXPECT_TRUE(model->init(m_layer, summary));
        model->executeAnimation();
        return model;
    }

    std::vector<eng::Sprite*> panels() const
    {
        // A container stays on the layer after its lines are done, so the last one in the child
        // list is taken.
        const std::vector<eng::Layer*> containers = childrenAt<eng::Layer>(50);
        return containers.empty() ? std::vector<eng::Sprite*>() : childrenAt<eng::Sprite>(0, containers.back());
    }
};

TEST_F(LineNarrationAnimationTest, NoLineIsFinishedAtOnceAndAddsNothing)
{
    const std::size_t children = m_layer->getChildrenCount();
    LineNarrationAnimationModel* model = start({});
    // With no line to wait for, the flag is expected without stepping a single frame.
    EXPECT_TRUE(model->isAnimationFinished());
    EXPECT_EQ(m_layer->getChildrenCount(), children);
}

TEST_F(LineNarrationAnimationTest, LinesFadeInOneAfterAnotherAndTheLastFadeOutFinishes)
{
    LineNarrationAnimationModel* model = start({1.0f, 2.0f, 3.0f});
    const std::vector<eng::Sprite*> shown = panels();
    ASSERT_EQ(shown.size(), 3u);
    for (eng::Sprite* panel : shown) {
        EXPECT_EQ(panel->getTextureKey(), "images/narration_bg.png");
        EXPECT_EQ(panel->getPosition(), eng::Vec2(320.0f, 568.0f));
        EXPECT_EQ(panel->getOpacity(), 0);
    }
    eng::Label* text = childrenAt<eng::Label>(0, shown[1])[0];
    EXPECT_EQ(text->getString(), "line 2");
    EXPECT_EQ(text->getSystemFontName(), "Arial");
    EXPECT_FLOAT_EQ(text->getSystemFontSize(), 27.0f);
    EXPECT_EQ(text->getHorizontalAlignment(), eng::TextHAlignment::LEFT);
    EXPECT_EQ(text->getPosition(),
              eng::Vec2(shown[1]->getContentSize().width / 2.0f, shown[1]->getContentSize().height / 2.0f));

    // Each fades in once the one before has faded out: at 0, 1.4 and 3.8 s.
    const double starts[3] = {0.0, 1.4, 3.8};
    double elapsed = 0.0;
    for (int i = 0; i < 3; ++i) {
        elapsed += timeUntil([&shown, i]() { return shown[static_cast<std::size_t>(i)]->getOpacity() > 0; });
        // The opacity leaves 0 one frame after the fade begins, hence the extra 1/60 s; the
        // tolerance is little more than one frame.
        EXPECT_NEAR(elapsed, starts[i] + 1.0 / 60.0, 0.02) << i;
        // The state reads idle even while a panel is fading in, so the end is told by
        // isAnimationFinished() instead.
        EXPECT_EQ(model->getState(), LineNarrationAnimationModel::STATE_IDLE);
    }
    elapsed += timeUntil([model]() { return model->isAnimationFinished(); });
    // The third line starts at 3.8 s: 3.8 + 0.2 + 3.0 + 0.2 = 7.2 s.
    EXPECT_NEAR(elapsed, 7.2, 0.02);
    for (eng::Sprite* panel : shown) {
        EXPECT_EQ(panel->getOpacity(), 0);
    }
    // The container stays where it was.
    EXPECT_EQ(childrenAt<eng::Layer>(50).size(), 1u);
}

TEST_F(LineNarrationAnimationTest, ALineOfNoTimeStillFadesInAndOut)
{
    LineNarrationAnimationModel* model = start({0.0f});
    EXPECT_FALSE(model->isAnimationFinished());
    // Two fades of 0.2 s with nothing between them.
    EXPECT_NEAR(timeUntil([model]() { return model->isAnimationFinished(); }), 0.4, 0.02);
}

TEST_F(LineNarrationAnimationTest, OneLineOfTwoSecondsIsFullyShownFromThePointTwoMark)
{
    LineNarrationAnimationModel* model = start({2.0f});
    eng::Sprite* panel = panels()[0];
    runFor(0.2);
    EXPECT_EQ(panel->getOpacity(), 255);
    // At 0.2 + 2.0 = 2.2 s the panel is about to fade out, which ends at 2.4 s.
    runFor(2.0);
    EXPECT_EQ(panel->getOpacity(), 255);
    EXPECT_FALSE(model->isAnimationFinished());
    EXPECT_NEAR(timeUntil([model]() { return model->isAnimationFinished(); }), 0.2, 0.02);
}

} // namespace
