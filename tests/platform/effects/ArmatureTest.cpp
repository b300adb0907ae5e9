/*
 * Plays armature movements frame by frame and compares the events they send with a text of the
 * form "type:movement@frame". The fixture registers one description file with two armatures,
 * counts engine frames itself and collects the events in one string. The tests then cover looping,
 * pausing, stopping, removal during play, and how the registry takes, refuses and drops files.
 * Since description and engine both run at 60 a second, the frame numbers follow from simple sums.
 */
#include "EffectTestScene.h"

#include "platform/effects/Armature.h"
#include "platform/engine/actions/DelayTime.h"
#include "platform/engine/actions/RemoveSelf.h"
#include "platform/engine/actions/Sequence.h"

#include <string>
#include <vector>

namespace {

// At 60 fps (the engine's rate in these tests) a frame of the armature is an
// engine frame: "hit" lasts 30, "spin" rounds of 10.
const char* const kSkill = R"({"format": "velkaris-armature", "version": 1, "fps": 60, "armatures": [
    {"name": "fire", "movements": [{"name": "hit", "frames": 30}, {"name": "spin", "frames": 10, "loop": true}]},
    {"name": "slow", "movements": [{"name": "hit", "frames": 4}]}]})";

class ArmatureTest : public EffectTestScene {
protected:
    void SetUp() override
    {
        EffectTestScene::SetUp();
        // Comes after the base set-up, which empties the armature registry and makes the folder
        // this file is written to.
        ASSERT_TRUE(manager()->addArmatureFileInfo(writeResource("effects/plist/x/fire.ExportJson", kSkill)));
    }

    static fx::ArmatureDataManager* manager() { return fx::ArmatureDataManager::getInstance(); }

    // An armature in the scene that writes its events as "type:movement@frame"
    // (the engine frame since it was made, from 1).
    fx::Armature* recordingArmature(const std::string& name)
    {
        // An unregistered name gives null, which is passed on for the caller to check before use.
        fx::Armature* armature = fx::Armature::create(name);
        if (!armature) {
            return nullptr;
        }
        armature->getAnimation()->setMovementEventCallFunc(
            [this](fx::Armature*, fx::MovementEventType type, const std::string& movementID) {
                note(type, movementID);
            });
        scene()->addChild(armature);
        return armature;
    }

    void note(fx::MovementEventType type, const std::string& movementID)
    {
        // Whatever is neither START nor COMPLETE is written as "loop".
        const char* kind = type == fx::MovementEventType::START      ? "start"
                           : type == fx::MovementEventType::COMPLETE ? "complete"
                                                                     : "loop";
        m_events += (m_events.empty() ? "" : " ") + std::string(kind) + ":" + movementID + "@" +
                    std::to_string(m_frame);
    }

    void run(int count)
    {
        for (int i = 0; i < count; ++i) {
            // Counted before the frame runs, so an event sent during the first frame is written as
            // @1 and not @0.
            ++m_frame;
            frame();
        }
    }

    std::string m_events;
    int m_frame = 0;
};

struct PlayCase {
    const char* what;
    int index;      // -1: play by name
    const char* name;
    // -1 keeps the movement's own "loop" setting, 0 plays it once and 1 repeats it, whatever the
    // description says.
    int loop;
    const char* events; // in the first 45 engine frames
};

TEST_F(ArmatureTest, MovementEventsComeAfterTheDescriptionsFrames)
{
    // A round's event falls on its last frame: "spin" with 10 frames reports at 10, 20, 30 and 40
    // within the 45 run. "hit" made to loop reports only at 30, as its next round would end at 60.
    // A movement that can't be found still sends a COMPLETE, with an empty name and in the first
    // frame, so a caller waiting for the end is not left waiting.
    const std::vector<PlayCase> cases = {
        {"index 0 as the battle plays it", 0, nullptr, -1, "start:hit@1 complete:hit@30"},
        {"by name", -1, "hit", -1, "start:hit@1 complete:hit@30"},
        {"a looping movement", 1, nullptr, -1, "start:spin@1 loop:spin@10 loop:spin@20 loop:spin@30 loop:spin@40"},
        {"looping asked for", 0, nullptr, 1, "start:hit@1 loop:hit@30"},
        {"once asked for", -1, "spin", 0, "start:spin@1 complete:spin@10"},
        {"no such index", 2, nullptr, -1, "complete:@1"},
        {"no such name", -1, "idle", -1, "complete:@1"},
    };
    for (const PlayCase& c : cases) {
        SCOPED_TRACE(c.what);
        m_events.clear();
        m_frame = 0;
        fx::Armature* armature = recordingArmature("fire");
        ASSERT_NE(armature, nullptr);
        if (c.index >= 0) {
            armature->getAnimation()->playWithIndex(c.index, -1, c.loop);
        } else {
            armature->getAnimation()->play(c.name, -1, c.loop);
        }
        run(45);
        EXPECT_EQ(m_events, c.events);
        // A looping armature never completes, so one left in the scene would go on writing into
        // the next case's events.
        armature->removeFromParent();
    }
    // The last two cases each leave a message, one worded for an index and one for a name.
    EXPECT_TRUE(eng::Log::getInstance()->contains("fx::ArmatureAnimation: armature \"fire\" has no movement 2 (it has 2)"));
    EXPECT_TRUE(eng::Log::getInstance()->contains("fx::ArmatureAnimation: armature \"fire\" has no movement \"idle\""));
}

TEST_F(ArmatureTest, ACompletedMovementStaysOnItsLastFrame)
{
    fx::Armature* armature = recordingArmature("slow");
    fx::ArmatureAnimation* animation = armature->getAnimation();
    EXPECT_EQ(armature->getName(), "slow");
    EXPECT_EQ(animation->getMovementCount(), 1);
    animation->playWithIndex(0);
    EXPECT_TRUE(animation->isPlaying());
    EXPECT_EQ(animation->getCurrentMovementID(), "hit");
    EXPECT_EQ(animation->getDurationFrames(), 4);
    run(3);
    // Frame indexes start at 0, so 3 is the last of the four frames. The movement is on it after
    // three engine frames but completes only with the fourth.
    EXPECT_EQ(animation->getCurrentFrameIndex(), 3);
    EXPECT_FALSE(animation->isComplete());
    run(1);
    EXPECT_TRUE(animation->isComplete());
    EXPECT_FALSE(animation->isPlaying());
    // Runs far past the end to show that the index stays at 3 and that no second event comes.
    run(30);
    EXPECT_EQ(animation->getCurrentFrameIndex(), 3);
    EXPECT_EQ(m_events, "start:hit@1 complete:hit@4") << "complete is reported once";
}

TEST_F(ArmatureTest, PauseHoldsAndStopEndsTheMovement)
{
    fx::Armature* armature = recordingArmature("fire");
    fx::ArmatureAnimation* animation = armature->getAnimation();
    animation->playWithIndex(0);
    run(10);
    animation->pause();
    run(60);
    EXPECT_EQ(animation->getCurrentFrameIndex(), 10);
    animation->resume();
    run(20);
    // 10 frames before the pause, 60 held and 20 after it make 90. Only 30 of them count for the
    // movement.
    EXPECT_EQ(m_events, "start:hit@1 complete:hit@90");

    // The events are cleared but the frame counter runs on from 90, so "spin" starts at 91 and
    // ends its first round at 100. The stop comes after frame 105, before the second round would
    // end at 110.
    m_events.clear();
    animation->playWithIndex(1);
    run(15);
    animation->stop();
    EXPECT_FALSE(animation->isPlaying());
    run(60);
    EXPECT_EQ(m_events, "start:spin@91 loop:spin@100");

    // Outside the running scene nothing moves.
    m_events.clear();
    // Keeps the armature alive while no parent holds it. The reference is given back below, once
    // the scene has it again.
    armature->retain();
    armature->removeFromParent();
    animation->playWithIndex(0);
    run(60);
    EXPECT_EQ(m_events, "");
    scene()->addChild(armature);
    armature->release();
    run(30);
    // The counter stood at 165 after the stop and at 225 after the 60 frames outside the scene.
    // The movement asked for out there begins with the first frame back, 226, and its 30th frame
    // is 255.
    EXPECT_EQ(m_events, "start:hit@226 complete:hit@255");
}

TEST_F(ArmatureTest, TheBattlesArmatureRemovesItselfAfterItsMovement)
{
    // As the battle plays a skill armature: movement 0, and at any event but
    // the start a wait of 0.2 s, then remove itself.
    fx::Armature* armature = fx::Armature::create("fire");
    ASSERT_NE(armature, nullptr);
    armature->getAnimation()->playWithIndex(0);
    armature->setPosition(200.0f, 300.0f);
    armature->getAnimation()->setMovementEventCallFunc(
        [this](fx::Armature* played, fx::MovementEventType type, const std::string& movementID) {
            note(type, movementID);
            // Without this test the start event would begin the wait too, and the armature would
            // leave long before its movement had ended.
            if (type != fx::MovementEventType::START) {
                played->runAction(
                    eng::Sequence::create(eng::DelayTime::create(0.2f), eng::RemoveSelf::create(), nullptr));
            }
        });
    scene()->addChild(armature, 30);
    // The movement completes at frame 30 and 0.2 s is 12 frames, so the armature is still a child
    // after frame 41 and leaves in frame 42.
    run(41);
    EXPECT_EQ(scene()->getChildrenCount(), 1u);
    run(1);
    EXPECT_EQ(scene()->getChildrenCount(), 0u) << "0.2 s after the completion at frame 30";
    EXPECT_EQ(m_events, "start:hit@1 complete:hit@30");

    // A callback may remove the armature at once.
    fx::Armature* removed = recordingArmature("slow");
    removed->getAnimation()->setMovementEventCallFunc(
        [](fx::Armature* played, fx::MovementEventType type, const std::string&) {
            if (type == fx::MovementEventType::COMPLETE) {
                // The armature loses its parent from inside its own event, in frame 4. The
                // remaining six frames run with it gone.
                played->removeFromParent();
            }
        });
    removed->getAnimation()->playWithIndex(0);
    run(10);
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
}

TEST_F(ArmatureTest, FilesAreRegisteredOnceAndArmaturesMadeByName)
{
    EXPECT_TRUE(manager()->isArmatureFileInfoAdded("effects/plist/x/fire.ExportJson"));
    EXPECT_EQ(manager()->getArmatureNames(), (std::vector<std::string>{"fire", "slow"}));

    // Adding the same path again reads nothing.
    writeResource("effects/plist/x/fire.ExportJson", "not even JSON");
    EXPECT_TRUE(manager()->addArmatureFileInfo("effects/plist/x/fire.ExportJson"));
    EXPECT_TRUE(eng::Log::getInstance()->getLines().empty());

    // A second file may not take a name over.
    ASSERT_TRUE(manager()->addArmatureFileInfo(writeResource("effects/plist/y/other.ExportJson", R"(
        {"format": "velkaris-armature", "version": 1, "fps": 30, "armatures": [
            {"name": "fire", "movements": [{"name": "burn", "frames": 3}]},
            {"name": "ice", "movements": [{"name": "freeze", "frames": 3}]}]})")));
    // The clash costs the second file only the name "fire". The call still succeeds and "ice" is
    // registered.
    EXPECT_TRUE(eng::Log::getInstance()->contains("fx::ArmatureDataManager: armature \"fire\" of "
                                                  "effects/plist/y/other.ExportJson is registered already from "
                                                  "effects/plist/x/fire.ExportJson"));
    // The two files differ in fps, which tells whose description an armature was made from: 60 is
    // the first file's, 30 the second's.
    EXPECT_EQ(fx::Armature::create("fire")->getAnimation()->getFps(), 60.0);
    EXPECT_EQ(fx::Armature::create("ice")->getAnimation()->getFps(), 30.0);

    // Made armatures keep their data when the registry lets it go.
    fx::Armature* kept = recordingArmature("slow");
    // Takes out both names the file brought in, "fire" and "slow". "ice" came from the other file
    // and stays.
    manager()->removeArmatureFileInfo("effects/plist/x/fire.ExportJson");
    EXPECT_EQ(manager()->getArmatureNames(), std::vector<std::string>{"ice"});
    EXPECT_EQ(fx::Armature::create("slow"), nullptr);
    EXPECT_TRUE(eng::Log::getInstance()->contains("fx::Armature: no armature \"slow\" is registered"));
    kept->getAnimation()->playWithIndex(0);
    run(4);
    EXPECT_EQ(m_events, "start:hit@1 complete:hit@4");
}

struct ReadCase {
    const char* what;
    const char* text; // null: no file
    // The text expected after "cannot read <path>: ". It names the place in the document, such as
    // armatures[0].movements[1], with indexes from 0.
    const char* reason;
};

TEST_F(ArmatureTest, AMissingOrBadFileRegistersNothingAndLogsOnce)
{
    const std::vector<ReadCase> cases = {
        {"missing", nullptr, "no such file"},
        {"not JSON", "{\"armature_data\": [", "not JSON"},
        {"no armatures", R"({"format": "velkaris-armature", "version": 1, "armatures": []})",
         "document: \"armatures\" must not be empty"},
        {"no movements", R"({"format": "velkaris-armature", "version": 1, "armatures": [{"name": "a", "movements": []}]})",
         "armatures[0]: \"movements\" must not be empty"},
        {"no frames",
         R"({"format": "velkaris-armature", "version": 1, "armatures": [{"name": "a", "movements": [{"name": "m", "frames": 0}]}]})",
         "armatures[0].movements[0]: \"frames\" must be a whole number from 1 to 100000"},
        {"loop as a number",
         R"({"format": "velkaris-armature", "version": 1, "armatures": [{"name": "a", "movements": [{"name": "m", "frames": 2, "loop": 1}]}]})",
         "armatures[0].movements[0]: \"loop\" must be true or false"},
        {"movement named twice",
         R"({"format": "velkaris-armature", "version": 1, "armatures": [{"name": "a", "movements": [{"name": "m", "frames": 2}, {"name": "m", "frames": 3}]}]})",
         "armatures[0].movements[1]: \"m\" named twice"},
        {"zero fps",
         R"({"format": "velkaris-armature", "version": 1, "fps": 0, "armatures": [{"name": "a", "movements": [{"name": "m", "frames": 2}]}]})",
         "document: \"fps\" must be a number above 0 and up to 1000"},
        {"version 2",
         R"({"format": "velkaris-armature", "version": 2, "armatures": [{"name": "a", "movements": [{"name": "m", "frames": 2}]}]})",
         "document: \"version\" must be a whole number from 1 to 1"},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The case below expects exactly one log line, so lines of earlier cases must be gone.
        eng::Log::getInstance()->clear();
        // Each case has a path of its own, so no file from another case can turn up where
        // "missing" expects none.
        const std::string path = "effects/plist/bad/" + std::string(c.what) + ".ExportJson";
        if (c.text) {
            writeResource(path, c.text);
        }
        EXPECT_FALSE(manager()->addArmatureFileInfo(path));
        EXPECT_FALSE(manager()->isArmatureFileInfoAdded(path));
        ASSERT_EQ(eng::Log::getInstance()->getLines().size(), 1u);
        EXPECT_TRUE(
            eng::Log::getInstance()->contains("fx::ArmatureDataManager: cannot read " + path + ": " + c.reason))
            << eng::Log::getInstance()->getLines().front();
        // Stands after the line count because a failed create logs a line itself. Most cases
        // describe an armature "a", so null shows that nothing of a refused file was kept.
        EXPECT_EQ(fx::Armature::create("a"), nullptr);
    }
    // The names registered during set-up are untouched by all the refused files.
    EXPECT_EQ(manager()->getArmatureNames(), (std::vector<std::string>{"fire", "slow"}));
}

} // namespace
