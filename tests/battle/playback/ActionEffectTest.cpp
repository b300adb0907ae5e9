#include "ActionPlayback.h"

#include "platform/effects/Armature.h"
#include "platform/effects/ParticleSystemQuad.h"
#include "platform/effects/Player.h"

#include <algorithm>

namespace {

using velkaris::QuestAnimationModel;

// The packaged sample effects: a particle of 0.5 s with particles of
// 0.3 +- 0.1 s, an armature of 30 frames at 60 fps, an endless emitter, and
// the kind-3 "battle_skill" with start, travel and hit of 30 frames at 60 fps.
const char* const kSkillFolder = "effects/plist/skill/";

class ActionEffectTest : public ActionPlayback {
protected:
    // The player card's action on the enemy card with the three slots given
    // as (kind, directory, file) and the play position 2 (start, travel, hit).
    velkaris::ActionCharacterLogSummary* travellingSkill(const std::vector<std::vector<std::string>>& slots)
    {
        velkaris::ActionCharacterLogSummary* summary = newActionSummary();
        ActionEntry entry = attack();
        entry.positionType = 2;
        for (std::size_t i = 0; i < 3; ++i) {
            entry.kind[i] = std::stoi(slots[i][0]);
            entry.plistDir[i] = slots[i][1];
            entry.plistFile[i] = slots[i][2];
        }
        addAction(summary, entry);
        return summary;
    }

    // Time from now until the number is drawn.
    double timeUntilDrawn()
    {
        return timeUntil([this]() { return !numberHolders().empty(); });
    }
};

TEST_F(ActionEffectTest, TheFileNameJoinsFolderAndFileByKind)
{
    struct NameCase {
        int kind;
        const char* path;
    };
    for (const NameCase& name : std::vector<NameCase>{
             {1, "effects/plist/x/fire.plist"}, {2, "effects/plist/x/fire.ExportJson"}, {3, ""}, {0, ""}}) {
        EXPECT_EQ(QuestAnimationModel::getConnectFilePath(name.kind, "effects/plist/x/", "fire"), name.path);
    }
    EXPECT_TRUE(logged("ファイル名合体[1][effects/plist/x/][fire]"));
    EXPECT_FALSE(QuestAnimationModel::checkLinkPath(""));
    EXPECT_TRUE(logged("このファイル存在しないぞー >> "));
    EXPECT_TRUE(QuestAnimationModel::checkLinkPath("effects/plist/skill/fire.plist"));
}

TEST_F(ActionEffectTest, StartTravelAndHitParticlesEachWaitForTheirOwnEnd)
{
    start(travellingSkill({{"1", kSkillFolder, "fire"}, {"1", kSkillFolder, "fire"}, {"1", kSkillFolder, "fire"}}));
    // The flash (0.2 s), the start particle until its last particle has
    // gone (0.9 s), the travel with its move (0.15 s), the hit (0.9 s).
    EXPECT_NEAR(timeUntil([this]() { return !childrenAt<fx::ParticleSystemQuad>(30).empty(); }), 0.2, 0.02);
    fx::ParticleSystemQuad* startParticle = childrenAt<fx::ParticleSystemQuad>(30)[0];
    EXPECT_EQ(startParticle->getPosition(), m_attacker->getPosition());
    EXPECT_NEAR(timeUntil([this, startParticle]() {
                    const auto particles = childrenAt<fx::ParticleSystemQuad>(30);
                    return std::find(particles.begin(), particles.end(), startParticle) == particles.end();
                }),
                0.9, 0.02);
    // The travel moves from the attacker to the target.
    EXPECT_GE(timeUntil([this]() {
                  const auto particles = childrenAt<fx::ParticleSystemQuad>(30);
                  return !particles.empty() && particles[0]->getPosition() == m_defender->getPosition();
              }),
              0.0);
    EXPECT_NEAR(timeUntilDrawn(), 0.9, 0.05);
    EXPECT_GE(timeUntilFinished(), 0.0);
}

TEST_F(ActionEffectTest, AnArmatureStartDoesNotHoldTheTravel)
{
    start(travellingSkill({{"2", kSkillFolder, "fire"}, {"1", kSkillFolder, "fire"}, {"0", "", ""}}));
    EXPECT_NEAR(timeUntil([this]() { return !childrenAt<fx::Armature>(30).empty(); }), 0.2, 0.02);
    // The travel begins 0.25 s after the start effect, while it still plays.
    EXPECT_NEAR(timeUntil([this]() { return !childrenAt<fx::ParticleSystemQuad>(30).empty(); }), 0.25, 0.02);
    EXPECT_FALSE(childrenAt<fx::Armature>(30).empty());
    // A missing hit effect (kind 0): the number comes 0.2 s after the travel.
    EXPECT_NEAR(timeUntilDrawn(), 0.15 + 0.2, 0.03);
    EXPECT_GE(timeUntilFinished(), 0.0);
    // 0.2 s after its movement completed the armature has gone.
    EXPECT_TRUE(childrenAt<fx::Armature>(30).empty());
}

TEST_F(ActionEffectTest, MissingEndlessOrUnknownEffectsAreReplacedByShortWaits)
{
    struct WaitCase {
        const char* name;
        std::vector<std::vector<std::string>> slots;
        double drawn;
    };
    const std::vector<WaitCase> cases = {
        {"missing particle files",
         {{"1", "nowhere/", "a"}, {"1", "nowhere/", "b"}, {"1", "nowhere/", "c"}},
         0.2 + 0.25 + 0.25 + 0.2},
        {"missing kind-3 effects",
         {{"3", "start", "no_such_effect"}, {"3", "t", "none"}, {"3", "none", "h"}},
         0.2 + 0.25 + 0.25 + 0.2},
        {"an endless emitter that stays",
         {{"1", kSkillFolder, "aura"}, {"0", "", ""}, {"0", "", ""}},
         0.2 + 0.25 + 0.25 + 0.2},
        {"unknown kinds",
         {{"7", kSkillFolder, "fire"}, {"0", kSkillFolder, "fire"}, {"5", "", ""}},
         0.2 + 0.25 + 0.25 + 0.2},
    };
    for (const WaitCase& wait : cases) {
        SCOPED_TRACE(wait.name);
        start(travellingSkill(wait.slots));
        EXPECT_NEAR(timeUntilDrawn(), wait.drawn, 0.05);
        EXPECT_TRUE(childrenAt<fx::ParticleSystemQuad>(30).empty());
        EXPECT_GE(timeUntilFinished(), 0.0);
        runFor(1.5);
    }
    EXPECT_TRUE(logged("このファイル存在しないぞー >> nowhere/a.plist"));
    EXPECT_TRUE(logged("このファイル存在しないぞー >> effects/ssbp/no_such_effect/no_such_effect.ssbp"));
}

TEST_F(ActionEffectTest, AKindThreeHitPlaysInPlaceUntilItsAnimationEnds)
{
    velkaris::ActionCharacterLogSummary* summary = newActionSummary();
    ActionEntry entry = attack();
    entry.positionType = 1;
    entry.kind[2] = 3;
    entry.ssbsFileName3 = "battle_skill";
    entry.ssbsAnimeName3 = "fire/hit";
    // The slot's own sound rides on the held holder and is never heard.
    entry.sePath[2] = "se/details";
    entry.targets[0].startDelayTime = 0.1f;
    addAction(summary, entry);
    const std::size_t mark = soundMark();
    start(summary);
    ASSERT_NEAR(timeUntil([]() { return logged("createSsPlayer(battle_skill), play(fire/hit)"); }), 0.3, 0.02);
    const std::vector<eng::Node*> holders = childrenAt<eng::Node>(30);
    fx::Player* hit = nullptr;
    for (eng::Node* holder : holders) {
        for (eng::Node* child : holder->getChildren()) {
            hit = hit != nullptr ? hit : dynamic_cast<fx::Player*>(child);
        }
        if (hit != nullptr) {
            EXPECT_EQ(holder->getPosition(), m_defender->getPosition());
            break;
        }
    }
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->getPlayAnimeName(), "fire/hit");
    // After the flash and the start delay, the hit lasts its 0.5 s.
    EXPECT_NEAR(timeUntilDrawn(), 0.5, 0.03);
    EXPECT_GE(timeUntilFinished(), 0.0);
    EXPECT_FALSE(played("se/details", mark));
}

TEST_F(ActionEffectTest, AKindThreeHitAfterATravelTakesItsNamesFromTheFolderAndFileFields)
{
    start(travellingSkill({{"0", "", ""}, {"3", "fire/travel", "battle_skill"}, {"3", "battle_skill", "fire/hit"}}));
    EXPECT_GE(timeUntil([]() { return logged("createSsPlayer(battle_skill), play(fire/travel)"); }), 0.0);
    EXPECT_GE(timeUntil([]() { return logged("createSsPlayer(battle_skill), play(fire/hit)"); }), 0.0);
    EXPECT_GE(timeUntilFinished(), 0.0);
}

TEST_F(ActionEffectTest, AHitInTheMiddleOfTheScreenWaitsForTheTargetsStartDelay)
{
    velkaris::ActionCharacterLogSummary* summary = newActionSummary();
    ActionEntry entry = attack();
    entry.positionType = 3;
    entry.kind[2] = 1;
    entry.plistDir[2] = kSkillFolder;
    entry.plistFile[2] = "fire";
    entry.targets[0].startDelayTime = 0.5f;
    addAction(summary, entry);
    start(summary);
    EXPECT_NEAR(timeUntil([this]() { return !childrenAt<fx::ParticleSystemQuad>(30).empty(); }), 0.7, 0.02);
    EXPECT_EQ(childrenAt<fx::ParticleSystemQuad>(30)[0]->getPosition(), eng::Vec2(320.0f, 568.0f));
    EXPECT_NEAR(timeUntilDrawn(), 0.9, 0.03);
    EXPECT_GE(timeUntilFinished(), 0.0);
}

} // namespace
