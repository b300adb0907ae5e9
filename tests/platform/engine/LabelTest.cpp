#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/textures/Label.h"
#include "platform/engine/base/Log.h"

#include <gtest/gtest.h>

namespace {

class LabelTest : public ::testing::Test {
protected:
    void TearDown() override { eng::AutoreleasePool::getInstance()->clear(); }
};

TEST_F(LabelTest, TextAndSettingsAreRecorded)
{
    eng::Label* label = eng::Label::createWithSystemFont("はい", "Arial", 24.0f, eng::Size(200.0f, 50.0f),
                                                         eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER);
    EXPECT_EQ(label->getString(), "はい");
    EXPECT_EQ(label->getStringLength(), 2);
    EXPECT_FALSE(label->isTTF());
    EXPECT_EQ(label->getContentSize(), eng::Size(200.0f, 50.0f)) << "the dimensions win";
    label->enableOutline(eng::Color4B(0, 0, 0, 255), 2);
    label->enableShadow();
    EXPECT_TRUE(label->isOutlineEnabled());
    EXPECT_EQ(label->getShadowOffset(), eng::Size(2.0f, -2.0f));
    EXPECT_EQ(label->describe(), "text=\"はい\" font=Arial fontSize=24 align=center/center outline=2 shadow");
    label->disableEffect();
    EXPECT_FALSE(label->isOutlineEnabled());
    EXPECT_FALSE(label->isShadowEnabled());
}

TEST_F(LabelTest, ContentSizeIsEstimatedFromTheTextWithoutDimensions)
{
    struct Case {
        const char* text;
        float maxWidth;
        eng::Size expected;
    };
    const Case cases[] = {
        {"", 0.0f, eng::Size(0.0f, 0.0f)},
        {"abcd", 0.0f, eng::Size(40.0f, 20.0f)},            // ASCII: half the size each
        {"接続に失敗", 0.0f, eng::Size(100.0f, 20.0f)},      // others: the full size
        {"ab\nabcdef", 0.0f, eng::Size(60.0f, 40.0f)},      // widest line, one size per line
        {"abcdefghijkl", 50.0f, eng::Size(50.0f, 60.0f)},   // wrapped into three lines
    };
    for (const Case& c : cases) {
        eng::Label* label = eng::Label::createWithSystemFont(c.text, "", 20.0f);
        label->setMaxLineWidth(c.maxWidth);
        EXPECT_EQ(label->getContentSize(), c.expected) << c.text;
    }
}

TEST_F(LabelTest, ATtfLabelWithAMissingFontIsLoggedAndStillWorks)
{
    eng::Log::getInstance()->clear();
    eng::Label* label = eng::Label::createWithTTF("OK", "fonts/none.ttf", 30.0f);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(eng::Log::getInstance()->contains("fonts/none.ttf"));
    EXPECT_TRUE(label->isTTF());
    EXPECT_EQ(label->getFontSize(), 30.0f);
    label->setString("OKOK");
    EXPECT_EQ(label->getContentSize(), eng::Size(60.0f, 30.0f));
}

} // namespace
