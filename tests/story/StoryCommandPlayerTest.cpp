/*
 * Plays short stories in a real scene, steps time forward and checks the nodes, the sounds and the
 * message log. Commands run one after another until a talk stops for a tap or a wait stops for its
 * time; fades, moves, scales and shakes run beside the story and do not hold it. A story therefore
 * often ends in a talk, which keeps the scene in place while its animations are watched. Running
 * animations are found through action tags on a character's node, for place and fade, or on its
 * sprite, for scale and shake.
 */
#include "StorySceneFixture.h"

#include "platform/engine/actions/Sequence.h"
#include "platform/engine/audio/AudioEngine.h"
#include "platform/engine/base/Logging.h"
#include "ui/VelkarisSprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using velkaris::StoryScene;

// Serves as the tolerance of the timing checks, since a change can only be seen at the end of a
// frame.
const double kFrame = 1.0 / 60.0;
// The colour of a character who is not speaking, about a quarter of full brightness on each
// channel (63 of 255).
const eng::Color3B kDimmed(63, 63, 63);

class StoryCommandPlayerTest : public StorySceneFixture {
protected:
    // Returns a reference into the scene's own list, so it must not outlive the scene. at() throws
    // on an index outside the list, and a negative one becomes a huge number in the cast and
    // throws as well.
    static const StoryScene::StoryObject& character(StoryScene* scene, int index)
    {
        return scene->getCharacters().at(static_cast<std::size_t>(index));
    }
    // Positions come from float arithmetic over many frames, so each axis may be off by just under
    // 0.01.
    static bool isAt(const eng::Node* node, float x, float y)
    {
        return std::fabs(node->getPositionX() - x) < 0.01f && std::fabs(node->getPositionY() - y) < 0.01f;
    }
    // Compares the full text of a call, with its path, volume and loop mark, against everything
    // recorded so far. It does not tell when or how often the call was made.
    static bool played(const std::string& call)
    {
        const std::vector<std::string> calls = eng::AudioEngine::getInstance()->getCalls();
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
};

TEST_F(StoryCommandPlayerTest, CommandsThatGoStraightOnAllPlayInOneFrameAndTheStoryEnds)
{
    StoryScene* scene = open(story(withResources({
        {"setBg", "0", "", "", ""},
        {"startBgm", "1", "", "", ""},
        {"charaSet", "right", "0", "", ""},
        {"charaSet", "center", "1", "", ""},
        {"charaSet", "leftOut", "2", "", ""},
        {"charaDisp", "1", "0", "", ""},
        {"charaDisp", "1", "1", "", ""},
        {"charaDisp", "true", "2", "", ""},
        {"setBg", "1", "", "", ""},
        {"moveTo", "left,right,1.0", "0", "", ""},
    })));
    ASSERT_NE(scene, nullptr);
    ASSERT_GE(runUntil([scene] { return scene->isReady(); }, 1.0), 0.0);

    // The index counts commands played and equals the number of commands once the story has run
    // out. The resource rows added by withResources make no commands and are not counted.
    EXPECT_EQ(scene->getCommandIndex(), 10);
    EXPECT_TRUE(scene->isEnding()) << "no command waited";
    EXPECT_EQ(scene->getCurrentBackground(), "bg/short.png");
    // The first setBg showed this picture and the second one replaced it, so the old sprite is
    // hidden and not just covered.
    EXPECT_FALSE(scene->getBackground("bg/tall.png")->sprite->isVisible());
    EXPECT_TRUE(scene->getBackground("bg/short.png")->sprite->isVisible());
    EXPECT_TRUE(played("playBackgroundMusic bgm/quest3.ogg 1.00 loop"));
    EXPECT_FLOAT_EQ(character(scene, 0).node->getPositionX(), 480.0f);
    EXPECT_FLOAT_EQ(character(scene, 1).node->getPositionX(), 320.0f);
    EXPECT_FLOAT_EQ(character(scene, 2).node->getPositionX(), -300.0f) << "its 200 wide picture and 100 more";
    EXPECT_TRUE(character(scene, 0).node->isVisible());
    EXPECT_TRUE(character(scene, 1).node->isVisible());
    // Only the text "1" shows a character, so "true" leaves this one hidden.
    EXPECT_FALSE(character(scene, 2).node->isVisible());
    EXPECT_TRUE(logged("↓↓↓↓↓↓↓[10]↓↓↓↓↓↓"));
    EXPECT_TRUE(logged("14"));
    runFor(1.2);
    EXPECT_FLOAT_EQ(character(scene, 0).node->getPositionX(), 480.0f) << "moveTo plays nothing";
}

TEST_F(StoryCommandPlayerTest, StagePositionsByTag)
{
    StoryScene* scene = open(story(resources()));
    ASSERT_NE(scene, nullptr);
    struct Case {
        int tag;
        float x;
    };
    // Tags 10 to 12 are three quarters, half and a quarter of a 640 wide stage. The two outside
    // places depend on the picture's width: 640 + 200 + 100 = 940 on the right and -(200 + 100) =
    // -300 on the left. An unknown tag such as 99 returns the x passed in, here 33, so the
    // character stays where it is.
    const Case cases[] = {{10, 480.0f}, {11, 320.0f}, {12, 160.0f}, {13, 940.0f}, {14, -300.0f}, {99, 33.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        EXPECT_FLOAT_EQ(scene->getStagePositionX(200.0f, 33.0f, c.tag), c.x);
    }
}

TEST_F(StoryCommandPlayerTest, TheSpeakerIsLitAndBroughtToTheFrontEveryOtherCharacterDimmed)
{
    StoryScene* scene = openPlaying(withResources({
        {"charaDisp", "1", "0", "", ""},
        {"charaDisp", "1", "1", "", ""},
        {"charaDisp", "1", "2", "", ""},
        {"talk", "right", "1", "b", "1"},
        {"talk", "other", "", "", "narration"},
        {"charaDisp", "0", "-2", "", ""},
        {"talk", "left", "-2", "x", "3"},
        {"talk", "left", "7", "y", "4"},
    }));
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(character(scene, 1).node->getColor(), eng::Color3B::WHITE);
    EXPECT_EQ(character(scene, 1).node->getLocalZOrder(), 2);
    // The order of the children decides what is drawn last, so the speaker has to be at the back
    // of this list to appear in front.
    EXPECT_EQ(scene->getCharacterLayer()->getChildren().back(), character(scene, 1).node);
    EXPECT_EQ(character(scene, 1).sprite->getDisplayedColor(), eng::Color3B::WHITE);
    // The colour is set on the node and reaches the picture through it, so the sprite's displayed
    // colour is checked as well as the node's own.
    for (int dimmed : {0, 2}) {
        EXPECT_EQ(character(scene, dimmed).node->getColor(), kDimmed);
        EXPECT_EQ(character(scene, dimmed).node->getLocalZOrder(), 0);
        EXPECT_EQ(character(scene, dimmed).sprite->getDisplayedColor(), kDimmed);
    }
    // Without a chara id, with -2 (no character either) and past the list:
    // every character is dimmed and the -2 charaDisp touches nobody.
    for (int talk = 2; talk <= 4; ++talk) {
        SCOPED_TRACE(talk);
        tapThrough(scene, 1);
        // Each tap brings exactly one more talk, so the log size names the talk on show. The
        // charaDisp row plays within the tap that leads to the third talk and adds no stop of its
        // own.
        ASSERT_EQ(scene->getMessageLog().size(), static_cast<std::size_t>(talk));
        for (int index = 0; index < 3; ++index) {
            EXPECT_EQ(character(scene, index).node->getColor(), kDimmed);
            EXPECT_TRUE(character(scene, index).node->isVisible());
        }
    }
    // Any negative index and the first one past the three characters give null, so callers must
    // test the result. A valid index gives the address of the scene's own object, not of a copy.
    EXPECT_EQ(scene->checkCharacterIndex(-1), nullptr);
    EXPECT_EQ(scene->checkCharacterIndex(-2), nullptr);
    EXPECT_EQ(scene->checkCharacterIndex(3), nullptr);
    EXPECT_EQ(scene->checkCharacterIndex(2), &scene->getCharacters()[2]);
}

TEST_F(StoryCommandPlayerTest, AFadeInOfNoTimeShowsTheCharacterAtItsPlaceAtOnce)
{
    StoryScene* scene = openPlaying(withResources({
        {"charaSet", "left", "0", "", ""},
        {"fadeIn", "right,0", "0", "", ""},
        {"talk", "right", "", "", "x"},
    }));
    ASSERT_NE(scene, nullptr);
    // Even a fade of no time runs as an action, so a frame has to pass before its effect can be
    // read.
    frame();
    const eng::Node* node = character(scene, 0).node;
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->getOpacity(), 255);
    // 480 is the place named by fadeIn; charaSet had put the character at 160.
    EXPECT_FLOAT_EQ(node->getPositionX(), 480.0f);
    // The talk right after it dimmed everyone; the fade's own call, in the
    // next frame, lit its character.
    EXPECT_EQ(node->getColor(), eng::Color3B::WHITE);
}

TEST_F(StoryCommandPlayerTest, AFadeInDuringAFadeOutRunsBesideItAndTheFadeOutStillHidesTheCharacter)
{
    // The fade-out runs from 0 to 1.0 s. The wait lets the fade-in start at 0.5 s and end at 0.7
    // s, so for those 0.2 s both change the same node. The fade-out finishes last, and its end
    // hides the character whatever the fade-in did.
    StoryScene* scene = openPlaying(withResources({
        {"charaDisp", "1", "0", "", ""},
        {"fadeOut", "rightOut,1.0", "0", "", ""},
        {"wait", "0.5", "", "", ""},
        {"fadeIn", "center,0.2", "0", "", ""},
        {"talk", "right", "0", "", "x"},
    }));
    ASSERT_NE(scene, nullptr);
    eng::Node* node = character(scene, 0).node;
    EXPECT_EQ(node->getNumberOfRunningActionsByTag(StoryScene::kFadeActionTag), 1);
    runFor(0.3);
    EXPECT_LT(node->getOpacity(), 255);
    EXPECT_GT(node->getPositionX(), 0.0f) << "on its way out to the right";
    ASSERT_GE(runUntil([scene] { return !scene->getMessageLog().empty(); }, 1.0), 0.0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2) << "both fades";
    // A lookup by kFadeActionTag therefore finds the older fade only, and the newer one can be
    // seen only in the total count.
    EXPECT_EQ(node->getNumberOfRunningActionsByTag(StoryScene::kFadeActionTag), 1) << "the new one untagged";
    // This takes the clock to about 1.2 s, past the end of both fades.
    runFor(0.7);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
    EXPECT_FALSE(node->isVisible()) << "the fade-out's end came last";
}

TEST_F(StoryCommandPlayerTest, AMoveNamesWhereTheCharacterEndsUpAndAScaleMultipliesTheCurrentOne)
{
    // The move acts on the node and the scale on the sprite, so both can carry the same tag and
    // run together without one replacing the other.
    StoryScene* scene = openPlaying(withResources({
        {"charaSet", "left", "0", "", ""},
        {"charaDisp", "1", "0", "", ""},
        {"moveBy", "right,0.5", "0", "", ""},
        {"scaleBy", "0.5,2.0", "0", "", ""},
        {"talk", "right", "", "", "x"},
    }));
    ASSERT_NE(scene, nullptr);
    const StoryScene::StoryObject& chara = character(scene, 0);
    // Read before time is stepped on, while the 0.5 s scaling has hardly begun, so twice this
    // value is the size to expect at the end.
    const float scale = chara.sprite->getScaleX();
    EXPECT_NE(chara.node->getActionByTag(StoryScene::kMoveActionTag), nullptr);
    EXPECT_NE(chara.sprite->getActionByTag(StoryScene::kMoveActionTag), nullptr);
    runFor(0.6);
    // The place named is the end point and not a distance: starting from 160, the character stops
    // at 480 and not at 640.
    EXPECT_FLOAT_EQ(chara.node->getPositionX(), 480.0f);
    EXPECT_FLOAT_EQ(chara.sprite->getScaleX(), scale * 2.0f);
}

TEST_F(StoryCommandPlayerTest, AShakeStepsThroughItsOffsetsAndComesBack)
{
    // The talk in front keeps the shake from starting while the scene opens, so the tap marks its
    // beginning and the steps can be timed from there. "1,4" means 1 s in 4 steps, 0.25 s each.
    StoryScene* scene = openPlaying(withResources({
        {"charaDisp", "1", "0", "", ""},
        {"talk", "right", "", "", "before"},
        {"shake", "1,4", "0", "", ""},
        {"talk", "right", "", "", "after"},
    }));
    ASSERT_NE(scene, nullptr);
    tapThrough(scene, 1);
    const eng::Node* sprite = character(scene, 0).sprite;
    ASSERT_NE(character(scene, 0).sprite->getActionByTag(StoryScene::kShakeActionTag), nullptr);
    // Offset 0, then 2 and 3 (the second is never reached), each times 1.5,
    // every 0.25 s, and back.
    const eng::Vec2 steps[] = {{-7.5f, 3.0f}, {-7.5f, 6.0f}, {4.5f, -7.5f}, {0.0f, 0.0f}};
    const double start = now();
    float highestX = 0.0f;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const eng::Vec2 step = steps[i];
        // The largest x is recorded in every frame polled, not only at the four stops, so an extra
        // offset further to the right would be noticed even though the loop does not wait for it.
        const double took = runUntil(
            [sprite, step, &highestX] {
                highestX = std::max(highestX, sprite->getPositionX());
                return isAt(sprite, step.x, step.y);
            },
            1.5);
        ASSERT_GE(took, 0.0);
        // Each time is measured from the common start, so the third offset is due at 0.75 s and
        // small errors cannot add up unseen.
        EXPECT_NEAR(now() - start, 0.25 * (i + 1), 1.5 * kFrame);
    }
    EXPECT_LE(highestX, 4.5f + 0.01f);
    // The last offset and the removal of the finished action need not fall in the same frame, so
    // one more is played before looking for the tag.
    frame();
    EXPECT_EQ(character(scene, 0).sprite->getActionByTag(StoryScene::kShakeActionTag), nullptr);
    EXPECT_FALSE(character(scene, 0).endlessShake);
}

TEST_F(StoryCommandPlayerTest, AShakeWithoutEndHoldsItsFirstOffsetUntilTheNextShakeOfThatCharacter)
{
    // A negative time asks for a shake without end. The second shake, 0.5 s in one step, exists to
    // replace it.
    StoryScene* scene = openPlaying(withResources({
        {"shake", "-1,2", "0", "", ""},
        {"talk", "right", "", "", "shaking"},
        {"shake", "0.5,1", "0", "", ""},
        {"talk", "right", "", "", "done"},
    }));
    ASSERT_NE(scene, nullptr);
    const StoryScene::StoryObject& chara = character(scene, 0);
    EXPECT_TRUE(chara.endlessShake);
    // Two checks 2 s apart find the same offset, so the sprite is displaced and held and does not
    // go on moving.
    runFor(0.55);
    EXPECT_TRUE(isAt(chara.sprite, -7.5f, 3.0f));
    runFor(2.0);
    EXPECT_TRUE(isAt(chara.sprite, -7.5f, 3.0f));
    EXPECT_NE(chara.sprite->getActionByTag(StoryScene::kShakeActionTag), nullptr);

    tapThrough(scene, 1);
    EXPECT_TRUE(isAt(chara.sprite, 0.0f, 0.0f)) << "the endless one is stopped at once";
    // Exactly one tagged action means that the endless shake was removed and does not run on
    // beside the new one.
    EXPECT_EQ(chara.sprite->getNumberOfRunningActionsByTag(StoryScene::kShakeActionTag), 1);
    runFor(1.1);
    EXPECT_EQ(chara.sprite->getActionByTag(StoryScene::kShakeActionTag), nullptr) << "this one runs once";
    EXPECT_TRUE(isAt(chara.sprite, 0.0f, 0.0f));
    // The flag says that an endless shake was once started, not that one is running; the action
    // tag has to be asked for that.
    EXPECT_TRUE(chara.endlessShake) << "never cleared";
}

TEST_F(StoryCommandPlayerTest, AShakeOfManyStepsBuildsAtMostTheBoundAndShakesForItsWholeTime)
{
    // Moves in the tagged shake: the instant one, the steps, the one back.
    const auto movesBuilt = [](const eng::Action* played) {
        // Any other shape counts as 0 moves, which the check for more than 0 turns into a failure.
        // A null action ends up here too, since a dynamic_cast of null gives null.
        const auto* outer = dynamic_cast<const eng::Sequence*>(played);
        if (outer == nullptr || outer->getActions().size() != 3) {
            return std::size_t(0);
        }
        const auto* steps = dynamic_cast<const eng::Sequence*>(outer->getActions()[1]);
        return steps == nullptr ? std::size_t(0) : steps->getActions().size();
    };
    struct Case {
        const char* setting;
        bool cut;
    };
    // 1000 is the bound itself and must pass uncut. The other two counts, up to the largest 32-bit
    // int, would otherwise ask for one object per step.
    const Case cases[] = {{"2,1000", false}, {"2,3000000", true}, {"2,2147483647", true}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.setting);
        restartStage();
        StoryScene* scene = openPlaying(withResources({
            {"shake", each.setting, "0", "", ""},
            {"talk", "right", "", "", "after"},
        }));
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->getMessageLog().size(), 1u) << "the story went on";
        eng::Node* sprite = character(scene, 0).sprite;
        const std::size_t moves = movesBuilt(sprite->getActionByTag(StoryScene::kShakeActionTag));
        EXPECT_GT(moves, 0u);
        EXPECT_LE(moves, static_cast<std::size_t>(StoryScene::kMaxShakeSteps));
        EXPECT_EQ(logged("steps cut to 1000"), each.cut);
        // Looking at 1.5 s and again at 2.1 s shows that the cut lowers the number of steps but
        // keeps the 2 s. With 1000 steps each lasts 0.002 s, far less than a frame.
        runFor(1.5);
        EXPECT_NE(sprite->getActionByTag(StoryScene::kShakeActionTag), nullptr) << "still shaking";
        runFor(0.6);
        EXPECT_EQ(sprite->getActionByTag(StoryScene::kShakeActionTag), nullptr);
        EXPECT_TRUE(isAt(sprite, 0.0f, 0.0f));
    }
}

// Durations from the row size nothing: the longest and the negative ones
// each build one animation and the story goes on.
TEST_F(StoryCommandPlayerTest, ExtremeDurationsFromTheRowEachBuildOneAnimationAndTheStoryGoesOn)
{
    // 1e39 is beyond the range of a float and 3.4e38 lies just within it, so both sides of the
    // overflow are tried, along with large negative times.
    const struct {
        const char* command;
        const char* setting;
    } cases[] = {
        {"fadeIn", "right,1e39"}, {"fadeOut", "left,-1e30"}, {"moveBy", "center,3.4e38"}, {"scaleBy", "1e39,2"},
        {"scaleBy", "-1e30,2"},   {"shake", "1e39,5"},       {"shake", "-1e30,5"},        {"wait", "-1e30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + c.setting);
        restartStage();
        StoryScene* scene = openPlaying(withResources({
            {"charaDisp", "1", "0", "", ""},
            {c.command, c.setting, "0", "", ""},
            {"talk", "right", "", "", "after"},
        }));
        ASSERT_NE(scene, nullptr);
        frame();
        // One message in the log means that the talk after the extreme command was reached, so a
        // negative wait does not hold the story either.
        EXPECT_EQ(scene->getMessageLog().size(), 1u);
        const eng::Node* node = character(scene, 0).node;
        const eng::Node* sprite = character(scene, 0).sprite;
        // The counts are added because fades and moves run on the node while scales and shakes run
        // on the sprite. None at all is allowed, as an animation may already have finished.
        EXPECT_LE(node->getNumberOfRunningActions() + sprite->getNumberOfRunningActions(), 1);
        runFor(1.0);
        // Dividing by an infinite or negative time could leave infinity or NaN in a position or
        // scale, and such a value would spread to everything computed from it.
        EXPECT_TRUE(std::isfinite(node->getPositionX()) && std::isfinite(sprite->getPositionX()));
        EXPECT_TRUE(std::isfinite(sprite->getScaleX()));
    }
}

TEST_F(StoryCommandPlayerTest, AWaitHoldsTheStoryAndTapsMeanwhileDoNothing)
{
    StoryScene* scene = openPlaying(withResources({{"wait", "2.0", "", "", ""}, {"talk", "right", "", "", "late"}}));
    ASSERT_NE(scene, nullptr);
    const double start = now();
    // Five rounds of 0.3 s come to about 1.5 s, so each tap falls inside the 2 s wait.
    for (int i = 0; i < 5; ++i) {
        runFor(0.3);
        tapStory();
    }
    EXPECT_TRUE(scene->getMessageLog().empty());
    ASSERT_GE(runUntil([scene] { return !scene->getMessageLog().empty(); }, 1.0), 0.0);
    // The wait still ends at 2 s counted from its start, so the taps neither shortened it nor
    // began it anew.
    EXPECT_NEAR(now() - start, 2.0, 2 * kFrame);
}

TEST_F(StoryCommandPlayerTest, ATalkWaitsForATapAndTheTapPlaysTheNextCommands)
{
    StoryScene* scene = openPlaying(withResources({
        {"talk", "right", "", "a", "one"},
        {"setBg", "0", "", "", ""},
        {"talk", "right", "", "b", "two"},
    }));
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getCommandIndex(), 1);
    EXPECT_FALSE(scene->getTapWaitSprite()->isVisible()) << "until the balloon has arrived";
    // This tap comes before the mark is visible and must not advance the story, so the index stays
    // at 1.
    tapStory();
    EXPECT_EQ(scene->getCommandIndex(), 1);
    ASSERT_TRUE(waitForTap(scene));
    tapStory();
    // One tap plays setBg and the second talk in the same go and stops there, taking the index
    // from 1 to 3.
    EXPECT_EQ(scene->getCommandIndex(), 3);
    EXPECT_EQ(scene->getCurrentBackground(), "bg/tall.png");
    EXPECT_FALSE(scene->getTapWaitSprite()->isVisible());
    // The tap after the last talk finds no further command, and that is what starts the ending.
    tapThrough(scene, 1);
    EXPECT_TRUE(scene->isEnding());
}

} // namespace
