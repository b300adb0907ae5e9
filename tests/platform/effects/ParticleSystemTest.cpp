/*
 * Measures in engine frames how long a particle system lives, and checks what its description file
 * may contain. Emission lasts for the duration, and the last particle may live for life plus
 * variance beyond that, so the expected frame is the sum of the three times 60. Tests that watch a
 * system leave the scene hold a reference to it, because they go on asking it questions
 * afterwards.
 */
#include "EffectTestScene.h"

#include "platform/effects/ParticleSystemQuad.h"
#include "platform/engine/actions/DelayTime.h"
#include "platform/engine/actions/RemoveSelf.h"
#include "platform/engine/actions/Sequence.h"

#include <string>
#include <vector>

namespace {

class ParticleSystemTest : public EffectTestScene {
protected:
    // A description with these times, written at effects/plist/test/<name>.plist.
    std::string writeParticle(const std::string& name, const std::string& times) const
    {
        // The times are JSON members without braces. They follow a comma, so at least one must be
        // given.
        return writeResource("effects/plist/test/" + name + ".plist",
                             R"({"format": "velkaris-particle", "version": 1, "totalParticles": 10, )" + times +
                                 "}");
    }

    // Engine frames (at 60 a second) until the system leaves the scene; -1
    // when it is still there after `limit` frames.
    int framesUntilRemoved(fx::ParticleSystemQuad* system, int limit)
    {
        // The system is asked for its parent after it may have left the scene, so the caller must
        // hold a reference to it.
        for (int frame = 1; frame <= limit; ++frame) {
            // The loop variable hides the method of the same name, hence the explicit this.
            this->frame();
            if (system->getParent() == nullptr) {
                return frame;
            }
        }
        return -1;
    }
};

struct LifeCase {
    const char* times;
    int removedAt; // engine frame; -1: not within 600
};

TEST_F(ParticleSystemTest, AnAutoRemovedSystemLeavesWhenItsLastParticleDies)
{
    // 0.5 + 0.3 + 0.1 s is 0.9 s, or 54 frames, and 0.2 + 1.0 + 0.25 s is 1.45 s, or 87 frames. A
    // life of 0 leaves just the duration, 60 frames. Durations of -1 and 0 both keep the system
    // active for the whole 600 frames.
    const std::vector<LifeCase> cases = {
        {R"("duration": 0.5, "life": 0.3, "lifeVariance": 0.1)", 54},
        {R"("duration": 0.5, "life": 0.3)", 48},
        {R"("duration": 1, "life": 0)", 60},
        {R"("duration": 0.2, "life": 1.0, "lifeVariance": 0.25)", 87},
        {R"("duration": -1, "life": 0.3, "lifeVariance": 0.1)", -1},
        {R"("duration": 0, "life": 0.3)", -1},
    };
    for (const LifeCase& c : cases) {
        SCOPED_TRACE(c.times);
        // Every case rewrites the same path with other times, so create has to read the file
        // afresh each time.
        fx::ParticleSystemQuad* system = fx::ParticleSystemQuad::create(writeParticle("life", c.times));
        ASSERT_NE(system, nullptr) << eng::Log::getInstance()->getLines().back();
        // Auto-remove takes the scene's hold away, and the checks after it still need the object.
        system->retain();
        system->setAutoRemoveOnFinish(true);
        scene()->addChild(system);
        EXPECT_TRUE(system->isActive());
        EXPECT_EQ(framesUntilRemoved(system, 600), c.removedAt);
        EXPECT_EQ(system->isFinished(), c.removedAt > 0);
        EXPECT_EQ(system->isActive(), c.removedAt < 0);
        // The endless cases are still in the scene here and would otherwise stay in it for the
        // next case.
        system->removeFromParent();
        system->release();
    }
}

TEST_F(ParticleSystemTest, ItsTimeRunsOnlyInTheRunningSceneAndStaysWithoutAutoRemove)
{
    fx::ParticleSystemQuad* system =
        fx::ParticleSystemQuad::create(writeParticle("burst", R"("duration": 0.25, "life": 0.25)"));
    ASSERT_NE(system, nullptr);
    EXPECT_FLOAT_EQ(system->getDuration(), 0.25f);
    EXPECT_FLOAT_EQ(system->getLife(), 0.25f);
    EXPECT_FLOAT_EQ(system->getLifeVar(), 0.0f);
    EXPECT_FALSE(system->isAutoRemoveOnFinish());
    system->retain();
    // Twice the 0.5 s the system would live, so time counted outside the scene could not go
    // unseen.
    frames(60);
    EXPECT_FLOAT_EQ(system->getElapsed(), 0.0f) << "not yet in a scene";
    scene()->addChild(system);
    // 15 frames are the 0.25 s of emission. The particles alive then need another 15 frames, so
    // the system is no longer active but not yet finished.
    frames(15);
    EXPECT_FALSE(system->isActive());
    EXPECT_FALSE(system->isFinished());
    frames(15);
    EXPECT_TRUE(system->isFinished());
    EXPECT_EQ(system->getParent(), scene()) << "finished but not asked to leave";
    system->release();
}

TEST_F(ParticleSystemTest, StopEndsTheEmissionAndResetStartsItAgain)
{
    fx::ParticleSystemQuad* endless =
        fx::ParticleSystemQuad::create(writeParticle("aura", R"("duration": -1, "life": 0.5, "lifeVariance": 0.25)"));
    ASSERT_NE(endless, nullptr);
    EXPECT_FLOAT_EQ(endless->getDuration(), fx::ParticleSystemQuad::DURATION_INFINITY);
    endless->setAutoRemoveOnFinish(true);
    endless->retain();
    scene()->addChild(endless);
    frames(120);
    endless->stopSystem();
    EXPECT_FALSE(endless->isActive());
    // Counted from the stop, not from the start: life 0.5 s plus variance 0.25 s is 45 frames.
    EXPECT_EQ(framesUntilRemoved(endless, 600), 45) << "the particles alive live out their 0.75 s";

    // The system has left the scene by now and exists through the reference taken above. It is
    // reset first and then added again, which starts its time anew.
    endless->resetSystem();
    EXPECT_TRUE(endless->isActive());
    EXPECT_FALSE(endless->isFinished());
    // Replaces the endless duration from the file, so the system ends by itself: 0.5 + 0.75 s is
    // 1.25 s, or 75 frames.
    endless->setDuration(0.5f);
    scene()->addChild(endless);
    EXPECT_EQ(framesUntilRemoved(endless, 600), 75);
    endless->release();
}

TEST_F(ParticleSystemTest, TheGamesWaitAndTheAutoRemoveMeetWithoutHarm)
{
    // The result page's hearts: auto-remove, and a wait of duration + life +
    // variance before removing itself; both come in the same frame.
    fx::ParticleSystemQuad* hearts =
        fx::ParticleSystemQuad::create(writeParticle("heart", R"("duration": 0.5, "life": 0.3, "lifeVariance": 0.1)"));
    ASSERT_NE(hearts, nullptr);
    hearts->setAutoRemoveOnFinish(true);
    hearts->setPosition(120.0f, 340.0f);
    const float wait = hearts->getDuration() + hearts->getLife() + hearts->getLifeVar();
    hearts->runAction(eng::Sequence::create(eng::DelayTime::create(wait), eng::RemoveSelf::create(), nullptr));
    scene()->addChild(hearts);
    // The wait and the system's own life are both 0.9 s, or 54 frames, so it is still a child
    // after 53.
    frames(53);
    EXPECT_EQ(scene()->getChildrenCount(), 1u);
    frames(1);
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
    // A few more frames after both removals have come due, to show that neither leaves work behind
    // for a node that is gone.
    frames(5);
}

struct ReadCase {
    const char* what;
    // The "deep nesting" case is null here as well, but its file is written from a string built in
    // the test.
    const char* text; // null: no file
    const char* reason;
};

TEST_F(ParticleSystemTest, AMissingOrBadFileGivesNoSystemAndOneLogLine)
{
    const std::vector<ReadCase> cases = {
        {"missing", nullptr, "no such file"},
        {"not JSON", "<?xml version=\"1.0\"?><plist/>", "not JSON"},
        {"other format", R"({"format": "velkaris-effect", "version": 1, "duration": 1, "life": 1, "totalParticles": 1})",
         "document: \"format\" must be \"velkaris-particle\""},
        {"no life", R"({"format": "velkaris-particle", "version": 1, "duration": 1, "totalParticles": 1})",
         "document: \"life\" must be a number from 0 to 3600"},
        {"negative variance",
         R"({"format": "velkaris-particle", "version": 1, "duration": 1, "life": 1, "lifeVariance": -0.5, "totalParticles": 1})",
         "document: \"lifeVariance\" must be a number from 0 to 3600"},
        {"no particles", R"({"format": "velkaris-particle", "version": 1, "duration": 1, "life": 1, "totalParticles": 0})",
         "document: \"totalParticles\" must be a whole number from 1 to 100000"},
        {"zero rate",
         R"({"format": "velkaris-particle", "version": 1, "duration": 1, "life": 1, "totalParticles": 1, "emissionRate": 0})",
         "document: \"emissionRate\" must be a number above 0"},
        {"position type",
         R"({"format": "velkaris-particle", "version": 1, "duration": 1, "life": 1, "totalParticles": 1, "positionType": "world"})",
         "document: \"positionType\" must be \"free\", \"relative\" or \"grouped\""},
        {"misspelt key",
         R"({"format": "velkaris-particle", "version": 1, "duration": 1, "life": 1, "totalParticles": 1, "lifeVar": 1})",
         "document: unknown key \"lifeVar\""},
        // picojson alone throws on the first and overflows the stack on the second.
        {"number beyond a double", R"({"format": "velkaris-particle", "version": 1, "duration": 1e999})", "not JSON"},
        {"deep nesting", nullptr, "not JSON"},
    };
    // The brackets balance, so the text is well formed and its depth of 20000 is the only ground
    // for refusing it.
    const std::string deep = std::string(20000, '[') + std::string(20000, ']');
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Log::getInstance()->clear();
        const std::string path = "effects/plist/bad/" + std::string(c.what) + ".plist";
        if (c.text) {
            // Told apart by its name, because a null text otherwise means that no file is written.
            writeResource(path, c.text);
        } else if (std::string(c.what) == "deep nesting") {
            writeResource(path, deep);
        }
        EXPECT_EQ(fx::ParticleSystemQuad::create(path), nullptr);
        // One line per refused file: the log was cleared for this case, and neither a second
        // message nor silence is accepted.
        ASSERT_EQ(eng::Log::getInstance()->getLines().size(), 1u);
        EXPECT_TRUE(eng::Log::getInstance()->contains("fx::ParticleSystemQuad: cannot read " + path + ": " + c.reason))
            << eng::Log::getInstance()->getLines().front();
    }
}

TEST_F(ParticleSystemTest, TheDescriptionsEmissionAndPositionTypeAreKept)
{
    fx::ParticleSystemQuad* system = fx::ParticleSystemQuad::create(writeResource(
        "effects/plist/test/full.plist", R"({"format": "velkaris-particle", "version": 1, "duration": 2, "life": 0.5,
            "totalParticles": 40, "positionType": "grouped", "texture": "spark.png"})"));
    ASSERT_NE(system, nullptr);
    // The file gives no emissionRate, so it is worked out as total over life: 40 / 0.5 s is 80 a
    // second.
    EXPECT_FLOAT_EQ(system->getEmissionRate(), 80.0f) << "the rate that keeps the total alive";
    EXPECT_EQ(system->getTotalParticles(), 40);
    EXPECT_EQ(system->getPositionType(), fx::ParticleSystemQuad::PositionType::GROUPED);
    EXPECT_EQ(system->getTextureFile(), "spark.png");
    EXPECT_EQ(system->getFilePath(), "effects/plist/test/full.plist");
    // The setter replaces the type that came from the file.
    system->setPositionType(fx::ParticleSystemQuad::PositionType::RELATIVE);
    EXPECT_EQ(system->getPositionType(), fx::ParticleSystemQuad::PositionType::RELATIVE);
}

} // namespace
