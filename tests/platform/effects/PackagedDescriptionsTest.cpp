/*
 * Reads the description files of the source tree's Resources folder with the same loaders the
 * other effect tests feed with made-up text. One test walks the whole folder, one compares the
 * times of listed particle files, and one plays the sample armature to its end. A packaged file
 * that is broken, moved or retimed therefore shows up here.
 */
#include "EffectTestScene.h"
#include "support/SourceTree.h"

#include "platform/effects/Armature.h"
#include "platform/effects/ParticleSystemQuad.h"
#include "platform/engine/files/FileUtils.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

class PackagedDescriptionsTest : public EffectTestScene {
protected:
    void SetUp() override
    {
        EffectTestScene::SetUp();
        // Set after the base set-up, so relative paths are looked up in the source tree and no
        // longer in the temporary folder.
        eng::FileUtils::getInstance()->setResourceRoot(testsupport::sourcePath("Resources/"));
    }
};

TEST_F(PackagedDescriptionsTest, EveryEffectParticleAndArmatureFileReads)
{
    const std::filesystem::path root = testsupport::sourcePath("Resources");
    std::map<std::string, int> read;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        // The loaders take paths relative to the resource root. The generic form has forward
        // slashes on every platform.
        const std::string path = std::filesystem::relative(entry.path(), root).generic_string();
        const std::string extension = entry.path().extension().string();
        SCOPED_TRACE(path);
        if (extension == ".ssbp") {
            // The name returned must be the file's name without its extension, so x/fire.ssbp has
            // to give "fire".
            EXPECT_EQ(fx::ResourceManager::getInstance()->addData(path), entry.path().stem().string());
        } else if (extension == ".plist") {
            EXPECT_NE(fx::ParticleSystemQuad::create(path), nullptr);
        } else if (extension == ".ExportJson") {
            EXPECT_TRUE(fx::ArmatureDataManager::getInstance()->addArmatureFileInfo(path));
        } else {
            // Skips the count below, so only the three description kinds are tallied.
            continue;
        }
        ++read[extension];
    }
    // The walk found each kind.
    EXPECT_GE(read[".ssbp"], 12);
    EXPECT_GE(read[".plist"], 4);
    EXPECT_GE(read[".ExportJson"], 1);
    // front() is evaluated only when the check fails, and then the log has a line to show.
    EXPECT_TRUE(eng::Log::getInstance()->getLines().empty()) << eng::Log::getInstance()->getLines().front();
}

// Times in seconds. They repeat what the files say, so retiming a file means changing its row too.
struct PackagedParticle {
    const char* path;
    float duration;
    float life;
    float lifeVar;
};

TEST_F(PackagedDescriptionsTest, TheParticlesTheScreensNameEndAfterTheirListedTimes)
{
    const std::vector<PackagedParticle> particles = {
        {"effects/plist/blowhit1/particle_blowhit1.plist", 0.2f, 0.4f, 0.1f},
        {"effects/plist/drop/drop_normal.plist", 0.3f, 0.5f, 0.1f},
        {"effects/plist/drop/drop_rare.plist", 0.5f, 0.6f, 0.2f},
        {"effects/plist/heart/particle_heart.plist", 0.5f, 1.0f, 0.25f},
        {"effects/plist/skill/fire.plist", 0.5f, 0.3f, 0.1f},
        {"effects/plist/skill/aura.plist", fx::ParticleSystemQuad::DURATION_INFINITY, 0.8f, 0.2f},
    };
    for (const PackagedParticle& packaged : particles) {
        SCOPED_TRACE(packaged.path);
        fx::ParticleSystemQuad* system = fx::ParticleSystemQuad::create(packaged.path);
        ASSERT_NE(system, nullptr);
        EXPECT_FLOAT_EQ(system->getDuration(), packaged.duration);
        EXPECT_FLOAT_EQ(system->getLife(), packaged.life);
        EXPECT_FLOAT_EQ(system->getLifeVar(), packaged.lifeVar);
    }
}

TEST_F(PackagedDescriptionsTest, TheSampleSkillArmatureCompletesItsFirstMovement)
{
    // Kind 2 of a skill slot: folder + file + ".ExportJson", armature named
    // after the file.
    ASSERT_TRUE(fx::ArmatureDataManager::getInstance()->addArmatureFileInfo("effects/plist/skill/fire.ExportJson"));
    fx::Armature* fire = fx::Armature::create("fire");
    ASSERT_NE(fire, nullptr);
    // The callback refers to this local, so the armature must not be run after the test body ends.
    int completed = 0;
    fire->getAnimation()->setMovementEventCallFunc(
        [&completed](fx::Armature*, fx::MovementEventType type, const std::string&) {
            completed += type == fx::MovementEventType::COMPLETE ? 1 : 0;
        });
    fire->getAnimation()->playWithIndex(0);
    scene()->addChild(fire);
    // The first movement lasts 30 engine frames: nothing may complete in the first 29, and the
    // next one brings the single completion.
    frames(29);
    EXPECT_EQ(completed, 0);
    frames(1);
    EXPECT_EQ(completed, 1);
}

} // namespace
