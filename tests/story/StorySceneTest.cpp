/*
 * Runs whole story scenes from opening to handover and checks their layout, picture loading, skip
 * dialog and ending. A recording input object notes how often and when the scene asks for the next
 * screen, and most endings are judged by that count. A scene can end because it has no story,
 * because its commands run out or because the player skips, and each way must hand over once.
 * Tests therefore run on for another second after the handover to catch a second one. The last
 * tests use the battle input objects and the base one instead of the recorder.
 */
#include "StorySceneFixture.h"

#include "battle/scene/QuestNormalBattleScene.h"

#include "platform/engine/base/Logging.h"
#include "platform/engine/nodes/ClippingNode.h"
#include "platform/engine/nodes/DrawNode.h"
#include "platform/engine/nodes/Sprite.h"
#include "platform/engine/textures/Texture2D.h"
#include "quest/QuestBattleUserResultScene.h"
#include "story/StorySceneForBeforeBattleInputDto.h"
#include "story/StorySceneForWinBattleInputDto.h"
#include "ui/KanvoSceneDelegate.h"
#include "ui/VelkarisSprite.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using velkaris::StoryScene;
using velkaris::VelkarisDialogTwoBtnLayer;

// One frame at 60 a second, the unit of tolerance for the handover times.
const double kFrame = 1.0 / 60.0;

class StorySceneTest : public StorySceneFixture {};

TEST_F(StorySceneTest, WithoutAStoryTheBlackScreenStaysHalfASecondAndTheNextSceneOpensOnce)
{
    StoryScene* scene = open(nullptr);
    ASSERT_NE(scene, nullptr);
    // Without a story the scene goes straight to its ending, so the getters for the frame and the
    // skip button give null.
    EXPECT_EQ(scene->getStoryFrame(), nullptr) << "nothing built but the curtain and the tap-wait sprite";
    EXPECT_EQ(scene->getSkipButton(), nullptr);
    EXPECT_EQ(scene->getCurtain()->getColor(), eng::Color3B::BLACK);
    EXPECT_TRUE(scene->isEnding());

    const double took = runUntil([this] { return m_handover.replaced > 0; }, 2.0);
    // Measured from just before the scene was created to the moment the input object was asked, so
    // a frame or two of slack is needed.
    EXPECT_NEAR(m_handover.at - m_openedAt, 0.5, 2 * kFrame);
    EXPECT_GE(took, 0.0);
    runFor(1.0);
    EXPECT_EQ(m_handover.replaced, 1);
}

TEST_F(StorySceneTest, AStoryWithoutCommandsEndsRightAfterItsOpeningFade)
{
    // Resource rows load pictures but are not commands to play, so the story is over as soon as it
    // starts.
    StoryScene* scene = open(story(resources()));
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(scene->isReady());
    // The same curtain serves both fades: opaque at the start, partly clear after 0.1 seconds, and
    // opaque again when the next screen is asked for.
    EXPECT_EQ(scene->getCurtain()->getOpacity(), 255);
    EXPECT_FALSE(scene->getSkipButton()->isVisible()) << "not usable during the opening fade";

    runFor(0.1);
    EXPECT_LT(scene->getCurtain()->getOpacity(), 255);
    EXPECT_GT(scene->getCurtain()->getOpacity(), 0);
    EXPECT_GE(runUntil([this] { return m_handover.replaced > 0; }, 2.0), 0.0);
    EXPECT_NEAR(m_handover.at - m_openedAt, 0.7, 3 * kFrame);
    EXPECT_EQ(scene->getCurtain()->getOpacity(), 255) << "faded to black";
    runFor(1.0);
    EXPECT_EQ(m_handover.replaced, 1);
}

TEST_F(StorySceneTest, ThePictureIsBuiltAtOnceFromTheStory)
{
    StoryScene* scene = open(story(resources()));
    ASSERT_NE(scene, nullptr);
    const float width = 640.0f;
    const float height = 1136.0f;
    // The frame picture is 700 high, 1 % of it below the screen.
    const float frameHeight = 700.0f * 0.99f;
    EXPECT_FLOAT_EQ(scene->getFrameHeight(), frameHeight);
    // On a screen 1136 high this leaves 1136 - 693 = 443 points above the frame for backgrounds.
    EXPECT_FLOAT_EQ(scene->getUpperHeight(), height - frameHeight);
    EXPECT_FALSE(scene->isShortScreen());
    EXPECT_EQ(scene->getBalloonViewCount(), 4);

    velkaris::VelkarisSprite* curtain = scene->getCurtain();
    EXPECT_EQ(curtain->getTag(), StoryScene::kCurtainTag);
    // The orders rise from the characters at 20 through the frame at 80, the tap-wait sprite at 98
    // and the skip button at 99 to the curtain at 100. Among siblings the curtain so darkens
    // everything but the skip dialog, which goes in at 120.
    EXPECT_EQ(curtain->getLocalZOrder(), 100);
    // The scale is the screen size itself, which fits a picture one point square, and the anchor
    // at the lower left corner makes it grow across the whole screen.
    EXPECT_EQ(curtain->getScaleX(), width);
    EXPECT_EQ(curtain->getScaleY(), height);
    EXPECT_EQ(curtain->getAnchorPoint(), eng::Vec2(0.0f, 0.0f));
    eng::Sprite* tapWait = scene->getTapWaitSprite();
    EXPECT_EQ(tapWait->getLocalZOrder(), 98);
    EXPECT_EQ(tapWait->getOpacity(), 0);
    EXPECT_FALSE(tapWait->isVisible());

    velkaris::VelkarisSprite* frame = scene->getStoryFrame();
    EXPECT_EQ(frame->getTextureKey(), "ccs/StoryUI/story_bg.png");
    // An anchor at 1 % of the height puts 7 of the picture's 700 points below the screen, which
    // leaves the 693 of the frame height.
    EXPECT_EQ(frame->getAnchorPoint(), eng::Vec2(0.5f, 0.01f));
    EXPECT_EQ(frame->getPosition(), eng::Vec2(width / 2, 0.0f));
    EXPECT_EQ(frame->getLocalZOrder(), 80);
    EXPECT_EQ(scene->getStageNode()->getPosition(), eng::Vec2(width / 2, frameHeight / 2));

    // The stage window: the screen's bottom up to a wavy edge below B.
    eng::ClippingNode* clipping = scene->getClippingNode();
    // Undoes the stage node's offset of (320, 346.5), so the stencil's points count from the
    // screen's lower left corner.
    EXPECT_EQ(clipping->getPosition(), eng::Vec2(-width / 2, -frameHeight / 2));
    EXPECT_FALSE(clipping->isInverted());
    EXPECT_FLOAT_EQ(clipping->getAlphaThreshold(), 1.0f);
    auto* stencil = dynamic_cast<eng::DrawNode*>(clipping->getStencil());
    ASSERT_NE(stencil, nullptr);
    ASSERT_EQ(stencil->getPrimitives().size(), 1u);
    const std::vector<eng::Vec2>& points = stencil->getPrimitives()[0].points;
    // Two bottom corners and 23 points along the wavy edge, which runs from the right side through
    // the middle to the left.
    ASSERT_EQ(points.size(), 25u);
    EXPECT_EQ(points[0], eng::Vec2(0.0f, 0.0f));
    EXPECT_EQ(points[1], eng::Vec2(width, 0.0f));
    // The edge points are products of float fractions, so they are compared within a hundredth of
    // a point.
    const auto near = [](const eng::Vec2& point, float x, float y) {
        return std::fabs(point.x - x) < 0.01f && std::fabs(point.y - y) < 0.01f;
    };
    EXPECT_TRUE(near(points[2], width, frameHeight - 529.5f * 0.118f));
    // The edge is at about 630.5 at the sides and 622.6 in the middle, so it dips by 8 points. The
    // middle belongs to both halves; adding it with each would make 26 points.
    EXPECT_TRUE(near(points[13], width * 0.5f, frameHeight - 529.5f * 0.133f)) << "the middle, once";
    EXPECT_TRUE(near(points[14], width * 0.45f, frameHeight - 529.5f * 0.132f));
    EXPECT_TRUE(near(points[24], 0.0f, frameHeight - 529.5f * 0.118f));

    ui::Button* skip = scene->getSkipButton();
    EXPECT_EQ(skip->getAnchorPoint(), eng::Vec2(1.0f, 1.0f));
    // With the anchor at the upper right, this is the button's own corner: 20 points in from the
    // right and 50 down from the top.
    EXPECT_EQ(skip->getPosition(), eng::Vec2(width - 20.0f, height - 50.0f));
    EXPECT_EQ(skip->getLocalZOrder(), 99);

    // The middle of the space above the frame, 693 + 443 / 2 = 914.5.
    EXPECT_EQ(scene->getBackgroundLayer()->getPosition(),
              eng::Vec2(width / 2, frameHeight + (height - frameHeight) / 2));
    // Characters are anchored at their lower edge, so they stand at 629, which is 64 points below
    // the top of the frame.
    EXPECT_EQ(scene->getCharacterLayer()->getPosition(), eng::Vec2(0.0f, frameHeight - 64.0f));
    EXPECT_EQ(scene->getCharacterLayer()->getLocalZOrder(), 20);

    // Balloon views stacked one step apart from B + 40, unseen.
    ASSERT_EQ(scene->getBalloonViews().size(), 4u);
    for (const StoryScene::MessageBalloonObject& view : scene->getBalloonViews()) {
        SCOPED_TRACE(view.number);
        EXPECT_EQ(view.container->getParent(), clipping);
        // Before any message the views stand upwards from 733: 733, 953, 1173 and 1393. The first
        // message moves the others below the head.
        EXPECT_EQ(view.container->getPosition(), eng::Vec2(width / 2, frameHeight + 40.0f + 220.0f * view.number));
        EXPECT_FALSE(view.container->isVisible());
        EXPECT_EQ(view.nameLabel->getSystemFontName(), "fonts/DF-HeiSeiGothic-W5.ttf");
        EXPECT_EQ(view.nameLabel->getOutlineSize(), 3);
        EXPECT_EQ(view.nameLabel->getPosition(), eng::Vec2(-275.0f, 46.0f));
        EXPECT_EQ(view.textLabel->getPosition(), eng::Vec2(-275.0f, 6.0f));
        // The highest tail and body numbers that a balloon type uses; reaching them shows that the
        // sets were filled to the end.
        EXPECT_NE(view.tails[5], nullptr);
        EXPECT_NE(view.bodies[3], nullptr);
    }
}

TEST_F(StorySceneTest, PicturesShowAtTheirOwnSizeOnceLoadedAndAFailedOneKeepsThePlaceholder)
{
    // The two "none.png" pictures are not cached on the device, so they have to be fetched, and
    // the fetch fails.
    StoryScene* scene = open(story({{"bgImgData", "bg/tall.png,bg/short.png,bg/none.png", "", "", ""},
                                    {"charaImgData", "chara/a.png,chara/none.png", "", "", ""}}));
    ASSERT_NE(scene, nullptr);
    const float upper = scene->getUpperHeight();

    const StoryScene::StoryObject* tall = scene->getBackground("bg/tall.png");
    ASSERT_NE(tall, nullptr);
    EXPECT_EQ(tall->index, 0);
    EXPECT_FALSE(tall->sprite->isVisible());
    EXPECT_EQ(tall->sprite->getBoundingBox().size, eng::Size(640.0f, 960.0f));
    // Taller than the space above the frame: its top edge at the screen's top.
    EXPECT_FLOAT_EQ(tall->sprite->getAnchorPoint().y, (960.0f - upper * 0.5f) / 960.0f);
    EXPECT_FLOAT_EQ(scene->getBackgroundLayer()->convertToWorldSpace(tall->sprite->getBoundingBox().origin).y +
                        960.0f,
                    1136.0f);
    const StoryScene::StoryObject* shortOne = scene->getBackground("bg/short.png");
    ASSERT_NE(shortOne, nullptr);
    // At 200 points it is lower than the 443 available, so it stays centred.
    EXPECT_EQ(shortOne->sprite->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));

    ASSERT_EQ(scene->getCharacters().size(), 2u);
    const StoryScene::StoryObject& chara = scene->getCharacters()[0];
    EXPECT_EQ(chara.sprite->getBoundingBox().size, eng::Size(200.0f, 300.0f));
    EXPECT_EQ(chara.sprite->getAnchorPoint(), eng::Vec2(0.5f, 0.0f));
    EXPECT_FALSE(chara.node->isVisible());
    // With cascading on, a colour set on the node also reaches the sprite inside it.
    EXPECT_TRUE(chara.node->isCascadeColorEnabled());

    // Not on the media host: the fitting call runs when the fetch fails.
    const StoryScene::StoryObject& missing = scene->getCharacters()[1];
    // The fetch runs outside the test's own steps, so the loop pumps until no fetch is pending
    // before looking at what the sprite shows.
    EXPECT_TRUE(pumpUntil([&missing] { return missing.sprite->getFetchCount() == 0; }));
    EXPECT_TRUE(pumpUntil([scene] { return scene->getBackground("bg/none.png")->sprite->getFetchCount() == 0; }));
    EXPECT_EQ(missing.sprite->getTextureKey(), "images/common_whiteDot.png");
    EXPECT_EQ(missing.sprite->getBoundingBox().size, eng::Size(1.0f, 1.0f));
    // One record means that a failed picture is asked for once and not tried again.
    EXPECT_EQ(server().getRecords("media/ios_velka/chara/none.png").size(), 1u);
}

TEST_F(StorySceneTest, TheSkipDialogAsksAndEachAnswerFollowsItsButton)
{
    struct Case {
        const char* name;
        // The finger leaves the skip button before it is lifted.
        bool slideOff;
        const char* button;
        bool skips;
    };
    // Both answers are tried with the finger lifted on the button and lifted elsewhere, because
    // the dialog opens under a finger that is still down.
    const Case cases[] = {
        {"cancel", false, "button1", false},
        {"skip", false, "button2", true},
        {"cancel after sliding off", true, "button1", false},
        {"skip after sliding off", true, "button2", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The handover count must start from 0 for each answer.
        restartStage();
        StoryScene* scene = openPlaying(withResources({{"talk", "right", "", "", "one"}, {"talk", "right", "", "", "two"}}));
        ASSERT_NE(scene, nullptr);
        ASSERT_TRUE(waitForTap(scene));
        ASSERT_TRUE(scene->getSkipButton()->isVisible());

        const eng::Vec2 skip = skipButtonCentre(scene);
        // The dialog must be there on touch down, before any lift. A full tap here would hide
        // whether the press or the release opened it.
        eng::InputDriver::getInstance()->touchBegan(1, skip.x, skip.y);
        ASSERT_EQ(skipDialogs(scene).size(), 1u);
        VelkarisDialogTwoBtnLayer* dialog = skipDialogs(scene)[0];
        EXPECT_EQ(dialog->getLocalZOrder(), 120);
        EXPECT_EQ(dynamic_cast<ui::Text*>(ui::Helper::seekWidgetByName(dialog, "label"))->getString(),
                  "ストーリーをスキップしますか？");
        EXPECT_EQ(dynamic_cast<ui::Button*>(ui::Helper::seekWidgetByName(dialog, "button1"))->getTitleText(),
                  "キャンセル");
        EXPECT_EQ(dynamic_cast<ui::Button*>(ui::Helper::seekWidgetByName(dialog, "button2"))->getTitleText(),
                  "スキップ");
        EXPECT_TRUE(scene->getCurtain()->isVisible());
        EXPECT_EQ(scene->getCurtain()->getOpacity(), 128) << "half dark behind the dialog";
        EXPECT_FALSE(scene->getTapWaitSprite()->isVisible()) << "no tap goes on meanwhile";
        if (c.slideOff) {
            // The finger ends over the story area, where a lift could pass for a tap. The log
            // sizes checked later show that it brought no message.
            eng::InputDriver::getInstance()->touchMoved(1, 320.0f, 400.0f);
            eng::InputDriver::getInstance()->touchEnded(1, 320.0f, 400.0f);
        } else {
            eng::InputDriver::getInstance()->touchEnded(1, skip.x, skip.y);
        }
        answer(dialog, c.button);

        EXPECT_FALSE(scene->getCurtain()->isVisible());
        if (c.skips) {
            EXPECT_TRUE(scene->isEnding());
            EXPECT_GE(runUntil([this] { return m_handover.replaced > 0; }, 1.0), 0.0);
            runFor(1.0);
            EXPECT_EQ(m_handover.replaced, 1);
            EXPECT_FALSE(scene->getCurtain()->isVisible()) << "the closing fade is not seen";
            // Skipping drops the second talk instead of playing it on the way out.
            EXPECT_EQ(scene->getMessageLog().size(), 1u);
        } else {
            runFor(1.0);
            EXPECT_EQ(m_handover.replaced, 0) << "the story waits where it was";
            EXPECT_TRUE(scene->getTapWaitSprite()->isVisible());
            // The tap brings the second talk, so the cancelled dialog neither lost the story's
            // position nor used up a command.
            tapStory();
            EXPECT_EQ(scene->getMessageLog().size(), 2u);
        }
    }
}

TEST_F(StorySceneTest, TheStoryEndsOnceWhateverIsTappedDuringItsClosingFade)
{
    StoryScene* scene = openPlaying(withResources({{"talk", "right", "", "", "last"}}));
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(waitForTap(scene));
    // No command follows the last talk, so this tap starts the closing fade.
    tapStory();
    ASSERT_TRUE(scene->isEnding());
    runFor(0.1);

    // The skip button still shows during the fade; it does nothing now.
    const eng::Vec2 skip = skipButtonCentre(scene);
    eng::InputDriver::getInstance()->tap(skip.x, skip.y);
    EXPECT_TRUE(skipDialogs(scene).empty());
    tapStory();
    // The advance and the end are also called directly, past the button and touch checks, since
    // the scene itself must refuse a second ending.
    scene->nextAction();
    scene->StoryEnd();
    EXPECT_GE(runUntil([this] { return m_handover.replaced > 0; }, 1.0), 0.0);
    runFor(1.0);
    EXPECT_EQ(m_handover.replaced, 1);
}

TEST_F(StorySceneTest, ASkipConfirmedDuringAWaitIsTheOnlyEnd)
{
    // The answer helper presses the button after 0.3 seconds and lets 0.2 more pass, so the skip
    // is confirmed shortly before the 0.6 seconds are up. The end of the wait then meets a story
    // that is already closing.
    StoryScene* scene = openPlaying(withResources({{"wait", "0.6", "", "", ""}, {"talk", "right", "", "", "late"}}));
    ASSERT_NE(scene, nullptr);
    const eng::Vec2 skip = skipButtonCentre(scene);
    eng::InputDriver::getInstance()->tap(skip.x, skip.y);
    ASSERT_EQ(skipDialogs(scene).size(), 1u);
    answer(skipDialogs(scene)[0], "button2");
    ASSERT_TRUE(scene->isEnding());
    // The wait ends inside the closing fade: it plays nothing.
    runFor(2.0);
    // The talk after the wait would be in the log if the finished wait had gone on to the next
    // command.
    EXPECT_TRUE(scene->getMessageLog().empty());
    EXPECT_EQ(m_handover.replaced, 1);
}

// Its callback does nothing; the test compares its address to see that the delegate is passed on
// unchanged.
class RecordingWebView : public velkaris::KanvoSceneDelegate {
public:
    void onCallbackFromKanvoSceneToWebView(velkaris::WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE,
                                           std::string) override
    {
    }
};

TEST_F(StorySceneTest, TheBattleInputObjectsOpenTheBattleOrTheFirstResultPage)
{
    RecordingWebView webView;
    // Without a story each ends at once.
    {
        restartStage();
        auto* before = new velkaris::StorySceneForBeforeBattleInputDto(&webView, nullptr, nullptr, nullptr);
        EXPECT_EQ(before->getDelegate(), &webView);
        StoryScene* scene = openWith(before);
        ASSERT_NE(scene, nullptr);
        EXPECT_TRUE(scene->isEnding());
        // Just past the half second that the black screen stays when there is no story.
        runFor(0.55);
        eng::Scene* running = eng::Director::getInstance()->getRunningScene();
        ASSERT_NE(running, nullptr);
        ASSERT_FALSE(running->getChildren().empty());
        EXPECT_NE(dynamic_cast<velkaris::QuestNormalBattleScene*>(running->getChildren()[0]), nullptr)
            << "the battle screen follows the story told before the battle";
    }
    {
        restartStage();
        auto* win = new velkaris::StorySceneForWinBattleInputDto(&webView, nullptr, nullptr, nullptr);
        EXPECT_EQ(win->getDelegate(), &webView);
        StoryScene* scene = openWith(win);
        ASSERT_NE(scene, nullptr);
        EXPECT_TRUE(scene->isEnding());
        // Gives null while the story scene is still running, because the cast to the result page
        // fails for it. The same check can thus be made before and after the change.
        auto firstResultPage = [] {
            eng::Scene* running = eng::Director::getInstance()->getRunningScene();
            return running != nullptr && !running->getChildren().empty()
                       ? dynamic_cast<velkaris::QuestBattleUserResultScene*>(running->getChildren()[0])
                       : nullptr;
        };
        // The two checks, at 0.45 and 0.55 seconds, enclose the half second at which the screen
        // changes.
        runFor(0.45);
        EXPECT_EQ(firstResultPage(), nullptr);
        runFor(0.1);
        velkaris::QuestBattleUserResultScene* result = firstResultPage();
        ASSERT_NE(result, nullptr) << "the first result page follows the story told after the win";
        EXPECT_EQ(result->getBattle().sceneDelegate, &webView);
        // With no battle given, all six waves hold 2 instead of being left unset.
        EXPECT_EQ(result->getBattle().waveResults.waves, (std::array<int, 6>{{2, 2, 2, 2, 2, 2}}))
            << "no battle, no wave";
    }
}

TEST_F(StorySceneTest, TheBaseInputObjectPlaysAnEmptyStoryAndGoesNowhere)
{
    velkaris::StorySceneInputDto input;
    EXPECT_EQ(input.getDelegate(), nullptr);
    velkaris::QuestStorySummary* empty = input.getQuestStorySummary();
    ASSERT_NE(empty, nullptr);
    // The empty story is kept by the input object, so a pointer taken earlier still matches on the
    // second call.
    EXPECT_EQ(input.getQuestStorySummary(), empty) << "the same one each time";
    EXPECT_TRUE(empty->getStoryActionList().empty());
    // There is no next screen to open here; the call just has to return.
    input.replaceScene();
}

} // namespace
