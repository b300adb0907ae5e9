/*
 * Plays narration groups on a staged screen and checks what is shown, when it changes and who
 * receives the touches. SetUp builds a new scene for each test, with a screen-wide button at the
 * bottom that counts touches getting past the narration, and play() opens the layer under test
 * above it. The tests then alternate tap() with runFor(), since a panel follows its tap only after
 * 0.1 s. The delegate notes the time of its callback, so closing can be checked for its delay and
 * for happening once.
 */
#include "support/ScreenStage.h"

#include "platform/engine/audio/AudioEngine.h"
#include "platform/engine/nodes/LayerColor.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/engine/nodes/Sprite.h"
#include "platform/engine/scheduling/Clock.h"
#include "platform/engine/textures/Label.h"
#include "platform/ui/Button.h"
#include "story/TutorialNarrationLayer.h"
#include "story/TutorialNarrationLayerDelegate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using velkaris::TutorialNarrationLayer;

// Serves as the unit of tolerance: a callback due after 0.1 s can only run on a frame, so its time
// is not exact.
const double kFrame = 1.0 / 60.0;

class RecordingBattle : public velkaris::TutorialNarrationLayerDelegate {
public:
    // Keeping times rather than a flag lets the size tell how often the layer called and the entry
    // tell when.
    void narrationEndCallBack() override { times.push_back(eng::Clock::getInstance()->now()); }
    std::vector<double> times;
};

// A running battle stand-in: a layer for the narration over a button that
// covers the whole screen, so that a touch that gets past the narration is
// seen.
class TutorialNarrationLayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        screentest::setUpStage();
        eng::Scene* scene = eng::Scene::create();
        ui::Button* below = ui::Button::create();
        below->setContentSize(eng::Size(640.0f, 1136.0f));
        below->setPosition(eng::Vec2(320.0f, 568.0f));
        below->addTouchEventListener([this](eng::Ref*, ui::Widget::TouchEventType type) {
            // Counts the press alone, so one tap adds one and its release adds nothing.
            if (type == ui::Widget::TouchEventType::BEGAN) {
                ++m_touchesBelow;
            }
        });
        // The negative order keeps the button under m_battle, which is added without an order, so
        // the narration gets the first chance at a touch.
        scene->addChild(below, -10);
        m_battle = eng::Node::create();
        scene->addChild(m_battle);
        eng::Director::getInstance()->runWithScene(scene);
        screentest::frame();
    }

    void TearDown() override { screentest::tearDownStage(); }

    // As the wave model and the battle scene open a group.
    TutorialNarrationLayer* play(int group)
    {
        TutorialNarrationLayer* layer = TutorialNarrationLayer::create();
        EXPECT_NE(layer, nullptr);
        layer->setTutorialNarrationLayerDelegate(&m_delegate);
        m_battle->addChild(layer, 60);
        layer->playTutorialNarration(static_cast<TutorialNarrationLayer::E_BATTLE_NARRATION_ORDER>(group));
        return layer;
    }

    static double now() { return eng::Clock::getInstance()->now(); }
    static void tap() { screentest::tap(eng::Vec2(320.0f, 300.0f)); }
    // The text the layer shows now; "" when none.
    static std::string shownText(const eng::Node* node)
    {
        // Goes depth first in child order. A label that is a direct child ends the search even
        // when its text is empty, while an empty result from deeper down lets the next child be
        // tried.
        for (eng::Node* child : node->getChildren()) {
            if (auto* label = dynamic_cast<eng::Label*>(child)) {
                return label->getString();
            }
            const std::string inner = shownText(child);
            if (!inner.empty()) {
                return inner;
            }
        }
        return std::string();
    }
    // The same walk as shownText, but it hands out the label itself so that font, colour and
    // position can be checked. The node passed in is not considered, only what is below it; null
    // when there is no label.
    static eng::Label* shownLabel(const eng::Node* node)
    {
        for (eng::Node* child : node->getChildren()) {
            if (auto* label = dynamic_cast<eng::Label*>(child)) {
                return label;
            }
            if (eng::Label* inner = shownLabel(child)) {
                return inner;
            }
        }
        return nullptr;
    }
    static bool isAt(const eng::Node* node, float x, float y)
    {
        // Compares with a tolerance because positions such as 908.8 have no exact float value.
        return std::fabs(node->getPositionX() - x) < 0.01f && std::fabs(node->getPositionY() - y) < 0.01f;
    }
    // Counts the sound calls recorded since the audio engine was last reset, so a test that wants
    // the count for one group has to reset it first.
    static int closingSounds()
    {
        int count = 0;
        for (const std::string& call : eng::AudioEngine::getInstance()->getCalls()) {
            count += call.find("se/details") != std::string::npos ? 1 : 0;
        }
        return count;
    }

    eng::Node* m_battle = nullptr;
    // Belongs to the fixture, so it is still there when a layer calls back some frames after
    // play() has returned.
    RecordingBattle m_delegate;
    int m_touchesBelow = 0;
};

// Runs the ten groups one after another in the same scene, so each row must leave the screen free
// and the counters at zero for the next.
TEST_F(TutorialNarrationLayerTest, EachGroupShowsItsPanelsOnePerTapAndClosesOnce)
{
    struct Case {
        int group;
        int panels;
        const char* first;
    };
    // The panel count includes the first one, which needs no tap: group 1 with 4 panels takes
    // three taps to page through and a fourth to close.
    const Case cases[] = {
        {1, 4, "バトル操作説明"},
        {2, 2, "今私の周りに見えた赤いマスが\n私の【攻撃範囲】だゾ！"},
        {3, 2, "【攻撃範囲】の中に複数の敵がいる場合は\n全ての敵を同時に攻撃するのよ。"},
        {4, 1, "攻撃の準備が整ったのダ!!\n全軍、とつげきぃ～!!"},
        {5, 1, "画面左上に表示された順番で\n連続攻撃を仕掛けますわ!!"},
        {6, 2, "【ターンスキル】を持ったユニットは\n攻撃時にスキルを発動させる\n場合があるわよ。"},
        {7, 2, "次は敵の番【ENEMY PHASE】なのダ。"},
        {8, 3, "ぐぬぬ…こいつ、手強いゾ。"},
        {9, 2, "私は移動する必要が無いので\n【フェイズ終了】を選択して下さい。"},
        {10, 2, "では、今度は自由に戦ってみましょう"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        m_delegate.times.clear();
        eng::AudioEngine::getInstance()->reset();
        TutorialNarrationLayer* layer = play(c.group);
        ASSERT_NE(layer, nullptr);
        // Closing takes the layer out of its parent, which may drop the last reference; this one
        // keeps it valid for the getParent() check below and is given back by release().
        layer->retain();
        EXPECT_EQ(shownText(layer), "");
        screentest::runFor(0.1);
        EXPECT_EQ(shownText(layer), c.first) << "the first panel 0.1 s after the start";

        std::vector<std::string> shown = {shownText(layer)};
        for (int panel = 1; panel < c.panels; ++panel) {
            EXPECT_FALSE(layer->isNarrationEnd());
            tap();
            // One frame is about 0.017 s, well short of the 0.1 s delay, so the old panel must
            // still be showing.
            screentest::frame();
            EXPECT_EQ(shownText(layer), shown.back()) << "not before 0.1 s";
            screentest::runFor(0.1);
            // Only a change of text is asked for, so this relies on neighbouring panels having
            // different texts.
            EXPECT_NE(shownText(layer), shown.back());
            shown.push_back(shownText(layer));
        }
        // The end is already reported while the last panel is on the screen, before the tap that
        // closes it.
        EXPECT_TRUE(layer->isNarrationEnd());
        EXPECT_EQ(layer->getNarrationStep(), 0);
        EXPECT_EQ(closingSounds(), 0) << "taps between panels are silent";

        // This tap starts the closing. The sound comes at once, but the delegate hears of it only
        // after the delay, so a second tap right away must add neither a sound nor a call.
        tap();
        const double closedAt = now();
        tap();
        EXPECT_EQ(closingSounds(), 1);
        EXPECT_TRUE(m_delegate.times.empty());
        tap();
        screentest::runFor(0.05);
        tap();
        screentest::runFor(0.03);
        // Falls about 0.08 s into the closing. If a tap restarted the delay, the callback would
        // come at about 0.18 s and miss the window checked below.
        tap();
        screentest::runFor(0.3);
        ASSERT_EQ(m_delegate.times.size(), 1u) << "once, whatever is tapped meanwhile";
        // Two frames of tolerance accept roughly 0.067 to 0.133 s.
        EXPECT_NEAR(m_delegate.times[0] - closedAt, 0.1, 2 * kFrame);
        EXPECT_EQ(closingSounds(), 1);
        EXPECT_EQ(layer->getParent(), nullptr) << "gone from the battle";
        EXPECT_EQ(m_touchesBelow, 0) << "nothing reached the battle meanwhile";
        layer->release();
        tap();
        EXPECT_EQ(m_touchesBelow, 1) << "afterwards the battle takes touches again";
        // Clears the one touch just let through, as the next row expects zero again.
        m_touchesBelow = 0;
    }
}

TEST_F(TutorialNarrationLayerTest, TheLayerOpensWithAFadeAndAScaleAndDimsTheBattle)
{
    TutorialNarrationLayer* layer = play(2);
    ASSERT_NE(layer, nullptr);
    // Checked before any time is run, so these are the starting values; 0.25 s later both must
    // have reached their full size and opacity.
    EXPECT_EQ(layer->getOpacity(), 0);
    EXPECT_FLOAT_EQ(layer->getScale(), 0.7f);
    EXPECT_NE(layer->getActionByTag(TutorialNarrationLayer::kOpenActionTag), nullptr);
    eng::LayerColor* backdrop = layer->getBackdrop();
    EXPECT_EQ(backdrop->getColor4B(), eng::Color4B(0, 0, 0, 100));
    EXPECT_EQ(backdrop->getContentSize(), eng::Size(640.0f, 1136.0f));
    tap();
    EXPECT_EQ(m_touchesBelow, 0) << "claimed during the opening too";
    screentest::runFor(0.25);
    EXPECT_EQ(layer->getOpacity(), 255);
    EXPECT_FLOAT_EQ(layer->getScale(), 1.0f);
    EXPECT_EQ(layer->getDisplayedOpacity(), 255);
}

// Uses group 1 because its panels differ most: a title without dimming, then portraits on the left
// and on the right. Going from one to the next also shows that the dimming is set anew for each
// panel.
TEST_F(TutorialNarrationLayerTest, PanelsPlaceTheirPortraitBalloonAndText)
{
    TutorialNarrationLayer* layer = play(1);
    ASSERT_NE(layer, nullptr);
    eng::LayerColor* backdrop = layer->getBackdrop();
    // Step 1: the title on an undimmed screen.
    screentest::runFor(0.1);
    EXPECT_EQ(backdrop->getOpacity(), 0);
    ASSERT_EQ(backdrop->getChildrenCount(), 1u);
    auto* title = dynamic_cast<eng::Sprite*>(backdrop->getChildren()[0]);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getTextureKey(), "images/narration_bg.png");
    EXPECT_EQ(title->getPosition(), eng::Vec2(320.0f, 568.0f));
    eng::Label* label = shownLabel(title);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getSystemFontName(), "Arial");
    EXPECT_FLOAT_EQ(label->getSystemFontSize(), 27.0f);
    EXPECT_EQ(label->getColor(), eng::Color3B::WHITE);
    EXPECT_EQ(label->getHorizontalAlignment(), eng::TextHAlignment::LEFT);

    // Step 2: portrait 1 on the left, dimmed again.
    tap();
    screentest::runFor(0.1);
    EXPECT_EQ(backdrop->getOpacity(), 100);
    // Exactly two children means that the title of step 1 was removed, not covered.
    ASSERT_EQ(backdrop->getChildrenCount(), 2u);
    auto* portrait = dynamic_cast<eng::Sprite*>(backdrop->getChildren()[0]);
    auto* balloon = dynamic_cast<eng::Sprite*>(backdrop->getChildren()[1]);
    ASSERT_NE(portrait, nullptr);
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(portrait->getTextureKey(), "images/tutorial/tutorial_cara_k124.png");
    // The place is a share of the 640x1136 screen: 0.2 * 640 = 128 and 0.8 * 1136 = 908.8. The
    // balloon sits at half the width and 0.6 of the height.
    EXPECT_TRUE(isAt(portrait, 128.0f, 908.8f));
    EXPECT_EQ(balloon->getTextureKey(), "images/tutorial/tutorial_serif_left.png");
    EXPECT_TRUE(isAt(balloon, 320.0f, 681.6f));
    label = shownLabel(balloon);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "バトルには2つのPHASEがあるわ。\n私達の番【PLAYER PHASE】と\n敵の番【ENEMY PHASE】よ。");
    EXPECT_FLOAT_EQ(label->getSystemFontSize(), 22.0f);
    EXPECT_EQ(label->getColor(), eng::Color3B::BLACK);
    EXPECT_EQ(label->getPosition(), eng::Vec2(280.0f, 100.0f)) << "the middle of the 560x200 balloon";

    // Step 4: portrait 0 on the right.
    tap();
    screentest::runFor(0.1);
    tap();
    screentest::runFor(0.1);
    // Looked up again, since the earlier pointers were taken from the panel of step 2.
    portrait = dynamic_cast<eng::Sprite*>(backdrop->getChildren()[0]);
    balloon = dynamic_cast<eng::Sprite*>(backdrop->getChildren()[1]);
    EXPECT_EQ(portrait->getTextureKey(), "images/tutorial/tutorial_chara_212.png");
    // Mirrors the left portrait: 0.8 * 640 = 512 at the same height.
    EXPECT_TRUE(isAt(portrait, 512.0f, 908.8f));
    EXPECT_EQ(balloon->getTextureKey(), "images/tutorial/tutorial_serif_right.png");
}

TEST_F(TutorialNarrationLayerTest, TheCaptionPanelKeepsTheScreenDimmed)
{
    TutorialNarrationLayer* layer = play(9);
    ASSERT_NE(layer, nullptr);
    screentest::runFor(0.1);
    tap();
    screentest::runFor(0.1);
    eng::LayerColor* backdrop = layer->getBackdrop();
    EXPECT_EQ(backdrop->getOpacity(), 100);
    // The second panel of group 9 is a bare label, with no portrait or balloon, placed straight on
    // the backdrop; unlike the title of group 1 it leaves the opacity at 100.
    ASSERT_EQ(backdrop->getChildrenCount(), 1u);
    auto* caption = dynamic_cast<eng::Label*>(backdrop->getChildren()[0]);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getString(), "誰もいないマスを長押ししましょう");
    EXPECT_EQ(caption->getPosition(), eng::Vec2(320.0f, 568.0f));
    EXPECT_EQ(caption->getColor(), eng::Color3B::WHITE);
}

TEST_F(TutorialNarrationLayerTest, ATapWhileAPanelIsPendingSkipsNothing)
{
    TutorialNarrationLayer* layer = play(8);
    ASSERT_NE(layer, nullptr);
    // Before the first panel: still one panel, the first.
    screentest::runFor(0.05);
    tap();
    // Brings the total to about 0.15 s, enough for the first panel but also for noticing if the
    // early tap had moved the narration on.
    screentest::runFor(0.1);
    EXPECT_EQ(shownText(layer), "ぐぬぬ…こいつ、手強いゾ。");
    EXPECT_EQ(layer->getNarrationStep(), 16);
    // Two taps within 0.1 s: one panel follows.
    tap();
    screentest::runFor(0.05);
    tap();
    screentest::runFor(0.1);
    EXPECT_EQ(shownText(layer), "強敵を倒すには【スキルチェイン】\nの出番ね。");
    // Leaves ample time for a panel wrongly queued by the second tap; the step staying at 17 shows
    // that none came.
    screentest::runFor(0.5);
    EXPECT_EQ(layer->getNarrationStep(), 17);
    EXPECT_FALSE(layer->isNarrationEnd());
}

} // namespace
