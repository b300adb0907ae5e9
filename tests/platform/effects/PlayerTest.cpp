/*
 * Plays small effects written by the tests through fx::Player and checks which events come out in
 * which engine frame. The fixture registers the counter effect, and recordingPlayer() wires a
 * player's user data and play-end callbacks to note(), which appends them to one string stamped
 * with the current frame number. Because run() moves that number, a test can compare a whole play
 * with text such as "zero@1 two@12 7@18 end@24". A test that starts a second recording in the same
 * body empties m_events and sets m_frame back to 0 first. Effects reach the players by key through
 * the shared fx::ResourceManager.
 */
#include "EffectTestScene.h"

#include "platform/engine/actions/CallFunc.h"
#include "platform/engine/actions/RemoveSelf.h"
#include "platform/engine/actions/Sequence.h"
#include "platform/engine/textures/Texture2D.h"

#include <string>
#include <vector>

namespace {

// Four frames at 10 fps: at 60 engine frames a second each effect frame
// lasts six engine frames.
const char* const kCounter = R"({"name": "count/count", "frames": 4, "fps": 10, "userData": [
    {"frame": 0, "string": "zero"},
    {"frame": 2, "string": "two"},
    {"frame": 3, "integer": 7}]})";

// Fixture that owns the event record. The callbacks made by recordingPlayer() capture the fixture
// itself, so what different recording players of one test report lands in the same string.
class PlayerTest : public EffectTestScene {
protected:
    void SetUp() override
    {
        // The base scene is set up first, as registering the effect goes through writeEffect and
        // the shared manager. A failed ASSERT here keeps the test body from running, so no test
        // plays a missing counter effect.
        EffectTestScene::SetUp();
        ASSERT_EQ(fx::ResourceManager::getInstance()->addData(writeEffect("counter", effect(kCounter))), "counter");
    }

    // A player on the counter effect, in the scene, that writes what it
    // reports as "text@frame" (the engine frame since play, from 1).
    fx::Player* recordingPlayer()
    {
        fx::Player* player = fx::Player::create();
        player->setData("counter");
        // An entry without text is written as its integer, which is how the entry of frame 3 comes
        // out as "7".
        player->setUserDataCallback([this](fx::Player*, const fx::UserData* data) {
            note(data->strSize > 0 ? std::string(data->str, data->strSize) : std::to_string(data->integer));
        });
        player->setPlayEndCallback([this](fx::Player*) { note("end"); });
        scene()->addChild(player);
        return player;
    }

    void note(const std::string& what)
    {
        // The separator goes in front of every entry but the first, so the expected strings need
        // no trailing blank.
        m_events += (m_events.empty() ? "" : " ") + what + "@" + std::to_string(m_frame);
    }

    // Runs engine frames, counting them.
    void run(int count)
    {
        for (int i = 0; i < count; ++i) {
            // Counted before the frame runs, so a callback fired inside frame() sees the number of
            // the frame it belongs to and the first one is 1.
            ++m_frame;
            frame();
        }
    }

    std::string m_events;
    int m_frame = 0;
};

// One play of the counter effect with its full expected record. An event that comes early, late,
// twice or not at all changes the string.
struct PlayCase {
    // How many times the animation runs; in the cases below both 0 and -1 go on without end.
    int loop;
    // A start outside 0..3 is moved to the nearest valid frame: 9 plays from 3 and -4 plays from
    // 0.
    int startFrame;
    const char* events; // in the first 60 engine frames
};

TEST_F(PlayerTest, UserDataAndEndFollowTheClock)
{
    // After n engine frames the effect has moved n / 6 frames on, rounded down, so frame 2 is
    // reached at 12, frame 3 at 18 and the end at 24. The start frame is the exception: its data
    // comes with the first engine frame, at 1. From frame 2 the same sums give 7 at 6 and the end
    // at 12. The end is reported after the last round only, while data comes again in every round.
    const std::vector<PlayCase> cases = {
        {1, 0, "zero@1 two@12 7@18 end@24"},
        {2, 0, "zero@1 two@12 7@18 zero@24 two@36 7@42 end@48"},
        {1, 2, "two@1 7@6 end@12"},
        {2, 2, "two@1 7@6 zero@12 two@24 7@30 end@36"},
        {0, 0, "zero@1 two@12 7@18 zero@24 two@36 7@42 zero@48 two@60"},
        {-1, 3, "7@1 zero@6 two@18 7@24 zero@30 two@42 7@48 zero@54"},
        {1, 9, "7@1 end@6"},
        {1, -4, "zero@1 two@12 7@18 end@24"},
    };
    for (const PlayCase& c : cases) {
        SCOPED_TRACE("loop " + std::to_string(c.loop) + " from frame " + std::to_string(c.startFrame));
        m_events.clear();
        m_frame = 0;
        fx::Player* player = recordingPlayer();
        player->play("count/count", c.loop, c.startFrame);
        EXPECT_TRUE(player->isPlaying());
        EXPECT_EQ(player->getMaxFrame(), 4);
        // Sixty engine frames are ten effect frames. An endless play from 0 gets through two
        // rounds of four and on to frame 2 of the third, hence "two@60" as its last event.
        run(60);
        EXPECT_EQ(m_events, c.events);
        // An endless player left in the scene would go on writing into the record of the next
        // case.
        player->removeFromParent();
    }
    EXPECT_TRUE(eng::Log::getInstance()->contains("fx::Player: start frame 9 of \"count/count\" is outside 0..3"));
}

// The last effect frame keeps its full six engine frames: after 23 the player is still playing on
// frame 3, and the 24th ends the play. Frame number and animation name outlast the end.
TEST_F(PlayerTest, EndedPlayStaysOnItsLastFrame)
{
    fx::Player* player = recordingPlayer();
    player->play("count/count", 1, 0);
    run(23);
    EXPECT_EQ(player->getFrameNo(), 3);
    EXPECT_TRUE(player->isPlaying());
    run(1);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->getFrameNo(), 3);
    EXPECT_EQ(player->getPlayAnimeName(), "count/count");
    run(60);
    EXPECT_EQ(m_events, "zero@1 two@12 7@18 end@24") << "the end is reported once";
}

// A play that has nothing to show, with the log line that must give the reason.
struct NoPlayCase {
    const char* what;
    std::string file;      // written as effects/ssbp/broken/broken.ssbp; "": none
    const char* animation;
    // A part of the logged text is enough, so some cases leave out the start of the line.
    const char* logLine;
};

TEST_F(PlayerTest, WhatCannotPlayEndsWithTheNextFrame)
{
    // Each level adds the five characters {"a": to the one line of text. A hundred levels fill
    // columns 1 to 500, the brace of level 101 stands in column 501, and the log names column 502,
    // just behind it.
    std::string deep;
    for (int i = 0; i < 20000; ++i) {
        deep += "{\"a\":";
    }
    deep += "0" + std::string(20000, '}');
    // The missing file has to come first, because the later cases write to that same path. In the
    // number case the second line starts with a blank, -1e999 takes columns 13 to 18, and the
    // reported column 19 is the brace after it.
    const std::vector<NoPlayCase> cases = {
        {"missing file", "", "count/count",
         "fx::ResourceManager: cannot read effects/ssbp/broken/broken.ssbp: no such file"},
        {"not JSON", "{\"format\": ", "count/count", "fx::ResourceManager: cannot read effects/ssbp/broken/broken.ssbp: not JSON"},
        {"a number beyond a double", "{\"format\": \"x\",\n \"version\": -1e999}", "count/count",
         "broken.ssbp: not JSON (a number beyond the range of a double at line 2, column 19)"},
        {"20,000 nested objects", deep, "count/count",
         "broken.ssbp: not JSON (arrays or objects nested deeper than 100 at line 1, column 502)"},
        {"not an effect", "[1, 2]", "count/count",
         "fx::ResourceManager: cannot read effects/ssbp/broken/broken.ssbp: document: must be an object"},
        {"unknown animation", "", "count/none", "fx::Player: effect \"counter\" has no animation \"count/none\""},
    };
    for (const NoPlayCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied per case, so that a line logged for an earlier document cannot satisfy the check
        // of a later one.
        eng::Log::getInstance()->clear();
        fx::ResourceManager::getInstance()->removeData("broken");
        // This case needs a working effect with a wrong animation name, so it selects the counter
        // effect and skips the broken file. Its file field is blank like that of the missing file,
        // which is why the name decides.
        const bool onCounter = std::string(c.what) == "unknown animation";
        if (!onCounter) {
            if (!c.file.empty()) {
                writeEffect("broken", c.file);
            }
            EXPECT_EQ(fx::ResourceManager::getInstance()->addData("effects/ssbp/broken/broken.ssbp"), "");
            EXPECT_FALSE(fx::ResourceManager::getInstance()->isDataKeyExists("broken"));
        }
        m_events.clear();
        m_frame = 0;
        fx::Player* player = fx::Player::create();
        // setData reports whether the key is registered, and play is still called after it has
        // returned false.
        EXPECT_EQ(player->setData(onCounter ? "counter" : "broken"), onCounter);
        player->setUserDataCallback([this](fx::Player*, const fx::UserData*) { note("data"); });
        scene()->addChild(player);
        player->play(c.animation, 0, 0);
        // Set after play, as the title screen does: still heard.
        player->setPlayEndCallback([this](fx::Player*) { note("end"); });
        EXPECT_FALSE(player->isPlaying());
        // Far more than the one frame needed, so an end reported again later would show up in the
        // record.
        run(30);
        EXPECT_EQ(m_events, "end@1") << "even an endless play of nothing ends";
        EXPECT_TRUE(eng::Log::getInstance()->contains(c.logLine)) << c.logLine;
        if (!onCounter) {
            EXPECT_TRUE(eng::Log::getInstance()->contains("fx::Player: no effect \"broken\" is registered"));
        }
        player->removeFromParent();
    }
}

TEST_F(PlayerTest, CallbacksMayStopReplayOrRemoveThePlayer)
{
    // Stopping from the user data: the frame's later entries and the end do
    // not come.
    fx::Player* stopped = recordingPlayer();
    // Takes the place of the recording callback and notes frame numbers instead. The play-end
    // callback of recordingPlayer() stays, so an end reported after stop() would be seen.
    stopped->setUserDataCallback([this](fx::Player* player, const fx::UserData* data) {
        note(std::to_string(data->frameNo));
        if (data->frameNo == 2) {
            player->stop();
        }
    });
    stopped->play("count/count", 1, 0);
    run(60);
    EXPECT_EQ(m_events, "0@1 2@12");
    EXPECT_FALSE(stopped->isPlaying());

    // Replaying from the end callback, then removing the player from its
    // parent: the scene holds its only reference.
    m_events.clear();
    // Counting starts again for the second player. The stopped one is still in the scene but
    // silent, so it adds nothing to the record.
    m_frame = 0;
    fx::Player* chained = recordingPlayer();
    int ends = 0;
    // The first end starts a new play from inside the callback, so the player must not overwrite
    // that play once the callback returns. The second end drops the player while its own code is
    // still running.
    chained->setPlayEndCallback([this, &ends](fx::Player* player) {
        note("end");
        if (++ends == 1) {
            player->play("count/count", 1, 3);
        } else {
            player->removeFromParent();
        }
    });
    chained->play("count/count", 1, 2);
    run(60);
    // The first play starts on frame 2 and ends at 12. The replay begins with the next engine
    // frame, reports frame 3 at 13 and ends six frames after the first end, at 18.
    EXPECT_EQ(m_events, "two@1 7@6 end@12 7@13 end@18");
    EXPECT_EQ(scene()->getChildrenCount(), 1u) << "only the stopped player is left";
}

// Engine frames are counted throughout, but the effect moves in only 24 of the 144: 6 before the
// pause, 12 after it and 6 after the return to the scene. The two waits of 60 push "two" from 12
// to 72 and the end from 24 to 144.
TEST_F(PlayerTest, FramesAdvanceOnlyWhileRunningAndNotPaused)
{
    fx::Player* player = recordingPlayer();
    player->play("count/count", 1, 0);
    run(6);
    player->pauseAnimation();
    run(60);
    EXPECT_EQ(player->getFrameNo(), 1);
    player->resumeAnimation();
    run(6);
    EXPECT_EQ(player->getFrameNo(), 2);

    // Hidden still plays; outside the running scene nothing moves.
    player->setVisible(false);
    run(6);
    EXPECT_EQ(player->getFrameNo(), 3);
    // The scene's reference goes with removeFromParent, so the test holds one of its own until the
    // player has been added again.
    player->retain();
    player->removeFromParent();
    run(60);
    // Leaving the scene suspends the play and does not stop it.
    EXPECT_TRUE(player->isPlaying());
    scene()->addChild(player);
    player->release();
    run(6);
    EXPECT_EQ(m_events, "zero@1 two@72 7@78 end@144");
}

TEST_F(PlayerTest, TwoPlayersOfOneEffectAreIndependent)
{
    fx::Player* first = recordingPlayer();
    fx::Player* second = fx::Player::create();
    second->setData("counter");
    scene()->addChild(second);
    first->play("count/count", 1, 0);
    run(12);
    second->play("count/count", 0, 1);
    run(6);
    // The first player has run 18 engine frames and stands on frame 3. The second started at frame
    // 1 and has run 6, which puts it on frame 2, although both use the same registered data.
    EXPECT_EQ(first->getFrameNo(), 3);
    EXPECT_EQ(second->getFrameNo(), 2);
    EXPECT_EQ(fx::ResourceManager::getInstance()->getDataKeys(), std::vector<std::string>{"counter"});
}

TEST_F(PlayerTest, TheNodesPauseHoldsItsActionsButNotItsFrames)
{
    // The battle's way: the player's "go on" action waits, paused, until the
    // play-end callback resumes the node.
    fx::Player* player = recordingPlayer();
    // Runs inside engine frame 24. The resumed action takes its first step in the next frame,
    // which gives "next@25".
    player->setPlayEndCallback([this](fx::Player* ended) {
        note("end");
        ended->resume();
    });
    player->play("count/count", 1, 0);
    player->runAction(eng::Sequence::create(eng::CallFunc::create([this] { note("next"); }),
                                            eng::RemoveSelf::create(), nullptr));
    // Without the pause the sequence, which has no waiting time in it, would run in the first
    // frame and remove the player long before its end.
    player->pause();
    run(30);
    EXPECT_EQ(m_events, "zero@1 two@12 7@18 end@24 next@25");
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
}

// The name given to play(), and the two parts the player must report for it.
struct NameCase {
    const char* asked;
    const char* pack;
    const char* inPack;
};

TEST_F(PlayerTest, TheAnimationNameSplitsIntoPackAndAnimation)
{
    writeEffect("clear", effect(R"({"name": "missionclear_item02_start/anime_start", "frames": 2},
        {"name": "single", "frames": 2}, {"name": "a/b/c", "frames": 2})"));
    ASSERT_EQ(fx::ResourceManager::getInstance()->addData("effects/ssbp/clear/clear.ssbp"), "clear");
    // The split is at the first slash, so "a/b/c" gives "a" and "b/c", and a name without a slash
    // is all animation. The last name is not in the effect, yet it is split the same way and its
    // end is reported.
    const std::vector<NameCase> cases = {
        {"missionclear_item02_start/anime_start", "missionclear_item02_start", "anime_start"},
        {"single", "", "single"},
        {"a/b/c", "a", "b/c"},
        {"missing/anime", "missing", "anime"},
    };
    fx::Player* player = fx::Player::create();
    player->setData("clear");
    std::string endedAs;
    player->setPlayEndCallback([&endedAs](fx::Player* ended) { endedAs = ended->getPlayAnimeNameInPack(); });
    scene()->addChild(player);
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.asked);
        endedAs.clear();
        player->play(c.asked, 1, 0);
        EXPECT_EQ(player->getPlayAnimeName(), c.asked);
        EXPECT_EQ(player->getPlayPackName(), c.pack);
        // Two effect frames at the default 30 fps take four engine frames, so ten are enough for
        // each name.
        run(10);
        EXPECT_EQ(endedAs, c.inPack) << "still named when its end is reported";
    }
}

TEST_F(PlayerTest, APlayerShowsTheTextureGivenToItsEffectsCellMap)
{
    // Written out in full because it needs a cell map list beside the animations.
    writeEffect("wave", R"({"format": "velkaris-effect", "version": 1,
        "animations": [{"name": "n/n", "frames": 3, "fps": 60}],
        "cellMaps": [{"name": "num1", "image": "img/n1.png"}]})");
    fx::ResourceManager* manager = fx::ResourceManager::getInstance();
    ASSERT_EQ(manager->addData("effects/ssbp/wave/wave.ssbp"), "wave");
    fx::Player* player = fx::Player::create();
    EXPECT_EQ(player->getCellMapTexture("num1"), nullptr) << "no data selected";
    player->setData("wave");
    EXPECT_EQ(player->getCellMapTexture("num1"), nullptr) << "nothing replaced yet";

    // Replaced after the player was made, as the wave banner does.
    eng::Texture2D* number = new eng::Texture2D();
    ASSERT_TRUE(manager->changeTexture("wave", "num1", number));
    // The player selected its data before the texture was set and still finds it, so the lookup
    // must not rest on a copy made in setData.
    EXPECT_EQ(player->getCellMapTexture("num1"), number);
    EXPECT_EQ(player->getCellMapTexture("num2"), nullptr);
    player->play("n/n", 1, 0);
    EXPECT_EQ(player->getMaxFrame(), 3);
    EXPECT_DOUBLE_EQ(player->getFps(), 60.0);
    // Gives up the reference that came with new; the manager holds its own for the replaced cell
    // map.
    number->release();
}

} // namespace
