#include "StorySceneFixture.h"
#include "support/CheckedRun.h"
#include "support/JavaSideSettings.h"
#include "support/JniCheckedTest.h"

#include "common/app/CommonAppManager.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/engine/nodes/ClippingNode.h"
#include "platform/engine/nodes/DrawNode.h"
#include "ui/VelkarisSprite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using velkaris::StoryScene;

// A phone sorted into the short "iPhone4" class (1080x1800 on Android, laid
// out on 640x960). The start-up frame reaches the Java side, so this runs in
// the child started with the JVM's JNI checks on.
class StoryShortScreenTest : public StorySceneFixture {
protected:
    void SetUp() override
    {
        if (!javatest::isCheckedChild()) {
            GTEST_SKIP() << "runs in the child started with -Xcheck:jni";
        }
        static const std::string javaSide = javatest::loadJavaSideSettings();
        ASSERT_TRUE(javaSide.empty()) << javaSide;
        StorySceneFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        eng::Director::getInstance()->setFrameSize(1080.0f, 1800.0f);
        ASSERT_TRUE(corvane::CommonAppManager::getInstance()->init(false));
        eng::FileUtils::getInstance()->setSearchPaths({});
    }
};

TEST_F(StoryShortScreenTest, TheFrameSitsLowerAndOnlyThreeBalloonViewsExist)
{
    ASSERT_EQ(corvane::CommonAppManager::getInstance()->getResolutionName(), "iPhone4");
    StoryScene* scene = openPlaying(withResources({{"talk", "right", "", "", "one"}}));
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->isShortScreen());
    EXPECT_EQ(scene->getBalloonViewCount(), 3);
    ASSERT_EQ(scene->getBalloonViews().size(), 3u);
    const float frameHeight = 700.0f * 0.74f;
    EXPECT_FLOAT_EQ(scene->getFrameHeight(), frameHeight);
    EXPECT_FLOAT_EQ(scene->getUpperHeight(), 960.0f - frameHeight);
    EXPECT_EQ(scene->getStoryFrame()->getAnchorPoint(), eng::Vec2(0.5f, 0.26f));
    const auto* stencil = dynamic_cast<eng::DrawNode*>(scene->getClippingNode()->getStencil());
    ASSERT_NE(stencil, nullptr);
    EXPECT_NEAR(stencil->getPrimitives()[0].points[13].y, frameHeight - 529.5f * 0.133f, 0.01f);

    // The first message: the new view at the top, the other two in their
    // places below, unseen.
    const float top = scene->getTopY();
    EXPECT_EQ(scene->getBalloonViews()[0].shownIndex, 0);
    EXPECT_FLOAT_EQ(scene->getBalloonViews()[0].container->getPositionY(), top);
    EXPECT_EQ(scene->getBalloonViews()[1].shownIndex, -2);
    EXPECT_FLOAT_EQ(scene->getBalloonViews()[1].container->getPositionY(), top - 440.0f);
    EXPECT_EQ(scene->getBalloonViews()[2].shownIndex, -1);
    EXPECT_FLOAT_EQ(scene->getBalloonViews()[2].container->getPositionY(), top - 220.0f);
    EXPECT_EQ(scene->getHeadView(), 1);
}

TEST(StoryShortScreenChecks, TheJavaTestsPassWithTheJniChecksOn)
{
    javatest::expectCleanCheckedRun("StoryShortScreenTest.*");
}

} // namespace
