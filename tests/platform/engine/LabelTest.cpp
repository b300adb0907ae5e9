/*
 * Checks text labels of two kinds: system-font labels, whose size is estimated from the text, and
 * TTF labels, which also hand out a child sprite for each letter. The expected numbers rest on one
 * rule: an ASCII letter advances half the font size, other letters the full size, and a line is
 * one font size high. The plain fixture only empties the autorelease pool, while the TTF fixture
 * writes a font file and runs a scene, so that actions on letters move on with each mainLoop call.
 * Clock, director, log and pool are shared singletons, so tests reset or clear the ones they
 * depend on.
 */
#include "FileTestFolder.h"

#include "platform/engine/actions/DelayTime.h"
#include "platform/engine/actions/FadeOut.h"
#include "platform/engine/actions/JumpBy.h"
#include "platform/engine/actions/RemoveSelf.h"
#include "platform/engine/actions/Sequence.h"
#include "platform/engine/actions/Spawn.h"
#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/engine/nodes/SceneDump.h"
#include "platform/engine/nodes/Sprite.h"
#include "platform/engine/scheduling/Clock.h"
#include "platform/engine/textures/Label.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class LabelTest : public ::testing::Test {
protected:
    // Tests keep the raw pointers from the create calls without retaining them, so no label may be
    // used after this.
    void TearDown() override { eng::AutoreleasePool::getInstance()->clear(); }
};

TEST_F(LabelTest, TextAndSettingsAreRecorded)
{
    eng::Label* label = eng::Label::createWithSystemFont("はい", "Arial", 24.0f, eng::Size(200.0f, 50.0f),
                                                         eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER);
    EXPECT_EQ(label->getString(), "はい");
    // Counts characters, not bytes: the two kana take six bytes in UTF-8.
    EXPECT_EQ(label->getStringLength(), 2);
    EXPECT_FALSE(label->isTTF());
    // Without the dimensions the estimate would be 48 x 24: two full-width letters of size 24 on
    // one line.
    EXPECT_EQ(label->getContentSize(), eng::Size(200.0f, 50.0f)) << "the dimensions win";
    label->enableOutline(eng::Color4B(0, 0, 0, 255), 2);
    label->enableShadow();
    EXPECT_TRUE(label->isOutlineEnabled());
    // Called without arguments, enableShadow uses a default offset of 2 to the right and 2 down.
    EXPECT_EQ(label->getShadowOffset(), eng::Size(2.0f, -2.0f));
    EXPECT_EQ(label->describe(), "text=\"はい\" font=Arial fontSize=24 align=center/center outline=2 shadow");
    // One call without arguments clears the outline and the shadow together.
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
    // At size 20 an ASCII letter is 10 wide. "ab\nabcdef" is as wide as its six-letter line, 60,
    // and two lines high, 40. With a limit of 50, five letters fit on a line, so twelve letters
    // wrap as 5 + 5 + 2 and give 50 x 60.
    const Case cases[] = {
        {"", 0.0f, eng::Size(0.0f, 0.0f)},
        {"abcd", 0.0f, eng::Size(40.0f, 20.0f)},            // ASCII: half the size each
        {"接続に失敗", 0.0f, eng::Size(100.0f, 20.0f)},      // others: the full size
        {"ab\nabcdef", 0.0f, eng::Size(60.0f, 40.0f)},      // widest line, one size per line
        {"abcdefghijkl", 50.0f, eng::Size(50.0f, 60.0f)},   // wrapped into three lines
    };
    for (const Case& c : cases) {
        eng::Label* label = eng::Label::createWithSystemFont(c.text, "", 20.0f);
        // A limit of 0 means no wrapping, which the cases before the last one rely on.
        label->setMaxLineWidth(c.maxWidth);
        EXPECT_EQ(label->getContentSize(), c.expected) << c.text;
    }
}

TEST_F(LabelTest, ATtfLabelWithAMissingFontIsLoggedAndStillWorks)
{
    // The log is shared, so it is emptied first; a match below can then only come from this label.
    eng::Log::getInstance()->clear();
    eng::Label* label = eng::Label::createWithTTF("OK", "fonts/none.ttf", 30.0f);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(eng::Log::getInstance()->contains("fonts/none.ttf"));
    EXPECT_TRUE(label->isTTF());
    EXPECT_EQ(label->getFontSize(), 30.0f);
    label->setString("OKOK");
    // The new text is measured again, from the font size alone: four letters of 15 make 60.
    EXPECT_EQ(label->getContentSize(), eng::Size(60.0f, 30.0f));
}

// A TTF label on a running scene, its font file in a temporary resource root.
class TtfLabelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The content is no real font. The tests need only that the file exists; the metrics
        // follow from the size in the config.
        FileTestFolder::put(m_folder.resources() + "fonts/DFP-FutoKaiSho-W9.ttf", "placeholder font");
        eng::Clock::getInstance()->reset();
        eng::Director::getInstance()->reset();
        m_scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(m_scene);
        // A frame of zero length lets the director take up the scene without any time passing for
        // actions.
        eng::Director::getInstance()->mainLoop(0.0);
    }
    void TearDown() override
    {
        eng::Director::getInstance()->reset();
        eng::AutoreleasePool::getInstance()->clear();
        eng::Clock::getInstance()->reset();
    }
    static eng::Label* numberLabel(const std::string& text)
    {
        return eng::Label::createWithTTF(eng::TTFConfig("fonts/DFP-FutoKaiSho-W9.ttf", 36.0f), text);
    }
    static void runFor(double seconds, double dt)
    {
        // Adding 0.5 rounds to the nearest frame count. Plain truncation could lose a frame when
        // the quotient lands just under a whole number; 0.2 / 0.005 has to give 40.
        const int frames = static_cast<int>(seconds / dt + 0.5);
        for (int i = 0; i < frames; ++i) {
            eng::Director::getInstance()->mainLoop(dt);
        }
    }

    // As a member it is built before SetUp and destroyed after TearDown, so the font file is there
    // for the whole test.
    FileTestFolder m_folder;
    eng::Scene* m_scene = nullptr;
};

TEST_F(TtfLabelTest, LettersAreChildSpritesPlacedByTheStatedAdvance)
{
    eng::Label* label = numberLabel("1234");
    EXPECT_EQ(label->getContentSize(), eng::Size(72.0f, 36.0f)) << "ASCII advances half the font size";
    ASSERT_EQ(label->getLetterCount(), 4);
    EXPECT_EQ(label->getChildrenCount(), 0u) << "letters are made when asked for";
    for (int i = 0; i < 4; ++i) {
        eng::Sprite* letter = label->getLetter(i);
        ASSERT_NE(letter, nullptr) << i;
        EXPECT_EQ(letter->getParent(), label);
        // A letter is 18 wide and its position is its centre, so letter 2 sits at 9 + 36 = 45,
        // half a line up at 18.
        EXPECT_EQ(letter->getPosition(), eng::Vec2(9.0f + 18.0f * i, 18.0f)) << i;
        EXPECT_EQ(letter->getContentSize(), eng::Size(18.0f, 36.0f));
        EXPECT_EQ(letter->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
        EXPECT_EQ(label->getLetter(i), letter) << "the same sprite each time";
    }
    EXPECT_EQ(eng::SceneDump::line(label->getLetter(2)),
              "LabelLetter pos=(45,18) size=(18,36) visible=1 opacity=255 letter=\"3\"");
    // An index outside the text gives null rather than an error, so callers may probe past the
    // end.
    EXPECT_EQ(label->getLetter(4), nullptr);
    EXPECT_EQ(label->getLetter(-1), nullptr);

    // Other letters advance the whole size; lines are aligned in the box.
    struct Case {
        const char* text;
        eng::Size dimensions;
        eng::TextHAlignment align;
        float maxLineWidth;
        // Counted over the whole string, line breaks included: in "123456\n12" the final 2 has
        // index 8.
        int index;
        eng::Vec2 expected;
    };
    // The centred case: the lines are 108 and 36 wide, so the second starts at 36 and its second
    // letter is centred at 36 + 18 + 9 = 63. The right-aligned case: a text 36 wide starts at 164
    // in the box of 200, which puts the first centre at 173, and the top line is centred at 100 -
    // 18 = 82.
    const Case cases[] = {
        {"ダメ", eng::Size(0.0f, 0.0f), eng::TextHAlignment::LEFT, 0.0f, 1, eng::Vec2(54.0f, 18.0f)},
        // Second line, centred under a wider first one.
        {"123456\n12", eng::Size(0.0f, 0.0f), eng::TextHAlignment::CENTER, 0.0f, 8, eng::Vec2(63.0f, 18.0f)},
        // Right-aligned in a 200 x 100 box, top line.
        {"12", eng::Size(200.0f, 100.0f), eng::TextHAlignment::RIGHT, 0.0f, 0, eng::Vec2(173.0f, 82.0f)},
        // Wrapped before the letter that would pass 50: "12" then "3".
        {"123", eng::Size(0.0f, 0.0f), eng::TextHAlignment::LEFT, 50.0f, 2, eng::Vec2(9.0f, 18.0f)},
    };
    for (const Case& c : cases) {
        eng::Label* other = eng::Label::createWithTTF(eng::TTFConfig("fonts/DFP-FutoKaiSho-W9.ttf", 36.0f), c.text,
                                                      c.align, c.maxLineWidth);
        // Dimensions of 0 x 0 leave the box to fit the text; only the right-aligned case fixes it.
        other->setDimensions(c.dimensions.width, c.dimensions.height);
        ASSERT_NE(other->getLetter(c.index), nullptr) << c.text;
        EXPECT_EQ(other->getLetter(c.index)->getPosition(), c.expected) << c.text;
    }
    EXPECT_EQ(numberLabel("1\n2")->getLetter(1), nullptr) << "a line break has no letter";
    EXPECT_EQ(eng::Label::createWithSystemFont("1234", "Arial", 36.0f)->getLetter(0), nullptr)
        << "system-font labels have no letters";
}

TEST_F(TtfLabelTest, DamageNumberLettersJumpOneByOneAndLeaveTheLabel)
{
    // Each letter i waits 0.035 x i s, then jumps 90 high while it fades, then
    // removes itself.
    eng::Label* label = numberLabel("357");
    label->setPosition(320.0f, 568.0f);
    label->setOpacity(128);
    m_scene->addChild(label);
    std::vector<float> startY;
    for (int i = 0; i < 4; ++i) {
        eng::Sprite* letter = label->getLetter(i);
        if (!letter) {
            continue; // the label has only three
        }
        startY.push_back(letter->getPositionY());
        // Both create calls take a list closed by nullptr. For i = 2 the letter waits until 0.07
        // s, lands at 0.47 s and is then removed.
        letter->runAction(eng::Sequence::create(
            eng::DelayTime::create(0.035f * i),
            eng::Spawn::create(eng::JumpBy::create(0.4f, eng::Vec2(20.0f, 0.0f), 90.0f, 1), eng::FadeOut::create(0.4f),
                               nullptr),
            eng::RemoveSelf::create(), nullptr));
    }
    ASSERT_EQ(startY.size(), 3u);
    // The stagger of 0.035 s is seven of these steps, so each jump starts on a frame boundary.
    const double dt = 0.005;
    runFor(0.2, dt);
    // A jump is a parabola, 90 x 4 x t x (1 - t), with t the share of its 0.4 s that has passed.
    // At 0.2 s letter 0 has t = 0.5, letter 1 has 0.165 / 0.4 = 0.4125 and letter 2 has 0.13 / 0.4
    // = 0.325.
    const float heights[] = {90.0f, 90.0f * 4.0f * 0.4125f * 0.5875f, 90.0f * 4.0f * 0.325f * 0.675f};
    for (int i = 0; i < 3; ++i) {
        eng::Sprite* letter = label->getLetter(i);
        ASSERT_NE(letter, nullptr);
        EXPECT_NEAR(letter->getPositionY() - startY[static_cast<std::size_t>(i)], heights[i], 1e-2) << i;
    }
    EXPECT_NEAR(label->getLetter(0)->getPositionX(), 9.0f + 10.0f, 1e-3);
    // The label's own opacity cascades onto the fading letters.
    EXPECT_EQ(label->getLetter(0)->getOpacity(), 128);
    // Half faded, the letter's own opacity is 128; times the label's 128 / 255 that shows as 64.
    EXPECT_EQ(label->getLetter(0)->getDisplayedOpacity(), 64);

    // Now at 0.45 s: letter 0 ended at 0.4 s, letter 2 flies until 0.47 s.
    runFor(0.25, dt);
    EXPECT_EQ(label->getLetter(0), nullptr) << "the first letter is gone";
    EXPECT_NE(label->getLetter(2), nullptr) << "the last one still flies";
    runFor(0.03, dt);
    EXPECT_EQ(label->getChildrenCount(), 0u);
    // A removed letter is not made again on request while the text stays the same.
    EXPECT_EQ(label->getLetter(2), nullptr);
    EXPECT_EQ(label->getParent(), m_scene) << "the label itself stays";

    // A new text brings new letters.
    label->setString("12");
    ASSERT_NE(label->getLetter(1), nullptr);
    EXPECT_EQ(label->getLetter(1)->getPosition(), eng::Vec2(27.0f, 18.0f));
}

TEST_F(TtfLabelTest, TheConfigAnswersWhetherItsFontIsThereAndEffectsAreRecorded)
{
    eng::Label* label = eng::Label::create();
    eng::TTFConfig config("fonts/DFP-FutoKaiSho-W9.ttf", 36.0f, eng::GlyphCollection::DYNAMIC, nullptr, false, 0);
    EXPECT_TRUE(label->setTTFConfig(config));
    EXPECT_FALSE(label->getTTFConfig().distanceFieldEnabled);
    eng::Log::getInstance()->clear();
    // A failed call still replaces the font name and size, as the description further down shows.
    EXPECT_FALSE(label->setTTFConfig(eng::TTFConfig("fonts/Marker Felt.ttf", 32.0f))) << "no such font";
    EXPECT_TRUE(eng::Log::getInstance()->contains("fonts/Marker Felt.ttf"));
    EXPECT_TRUE(label->isTTF()) << "still usable";

    label->setString("WAVE");
    label->setTextColor(eng::Color4B::WHITE);
    label->enableGlow(eng::Color4B::RED);
    label->enableShadow(eng::Color4B(255, 255, 255, 128), eng::Size(1.0f, -1.0f), 0);
    label->enableOutline(eng::Color4B::BLACK, 2);
    EXPECT_TRUE(label->isGlowEnabled());
    EXPECT_EQ(label->getGlowColor(), eng::Color4B::RED);
    EXPECT_EQ(label->getShadowColor(), eng::Color4B(255, 255, 255, 128));
    EXPECT_EQ(label->getShadowOffset(), eng::Size(1.0f, -1.0f));
    // Effects are listed in a fixed order, not in the order they were enabled: glow came first
    // above but is printed last.
    EXPECT_EQ(label->describe(),
              "text=\"WAVE\" font=fonts/Marker Felt.ttf fontSize=32 align=left/top outline=2 shadow glow");
    label->disableEffect();
    EXPECT_FALSE(label->isGlowEnabled());
}

} // namespace
