#include "store/S2logFixture.h"
#include "support/JavaSideSettings.h"
#include "support/JniCheckedTest.h"

#include "common/store/SingletonCommonCache.h"
#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/base/Dictionary.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/engine/files/KeyValueStore.h"
#include "common/native/CommonNativeInfoManager.h"
#include "platform/engine/base/Log.h"
#include "store/S2logModel.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using velkaris::S2logModel;
using Record = std::map<std::string, std::string>;

Record recordAt(const std::string& path)
{
    Record record;
    const eng::Dictionary* dictionary = S2logModel::loadS2Log(path);
    if (dictionary != nullptr) {
        for (const std::string& key : dictionary->allKeys()) {
            record[key] = dictionary->valueForKey(key)->getString();
        }
    }
    return record;
}

using S2logModelTest = S2logFixture;

// The name is the time text and the three ids in decimal, minus signs kept,
// below the cache's writable path; naming creates nothing.
TEST_F(S2logModelTest, FileNameIsTheTimeAndTheThreeIds)
{
    const struct {
        const char* time;
        int first;
        int second;
        int third;
        const char* name;
    } rows[] = {
        {"1700000000", 12, 34, 0, "s2log_1700000000_12_34_0.log"},
        {"1700000000", 12, 34, 2, "s2log_1700000000_12_34_2.log"},
        {"1700000001", 0, 0, 0, "s2log_1700000001_0_0_0.log"},
        {"1700000001", -1, 2147483647, -2147483647 - 1, "s2log_1700000001_-1_2147483647_-2147483648.log"},
    };
    const std::string writable = corvane::SingletonCommonCache::getInstance()->getWritablePath();
    ASSERT_EQ(writable, writablePath());
    for (const auto& row : rows) {
        EXPECT_EQ(S2logModel::getS2logFullPath(row.time, row.first, row.second, row.third),
                  writable + "s2log/" + row.name);
    }
    EXPECT_FALSE(folderExists());
}

// Every one of the 35 keys, as text: numbers in decimal with their sign,
// texts unchanged, the empty message empty; the five values that are not
// kept appear nowhere. The first record creates the folder.
TEST_F(S2logModelTest, ARecordHoldsItsThirtyFiveTexts)
{
    const std::string path = S2logModel::getS2logFullPath("1700000000", 7, 8, 1);
    S2logModel::saveS2Log(path, "1700000000", 1, 1, "", "", 301, 2, 7, 1, 9011, 4, "スキル\"Fire\" \\ <b>&", 1001,
                          50, 2, 3, 1200, 9019, 5, 6, -3, 8, 9024, 2, 5, 2002, 40, 4, 3000, 1, 0, 1, 2500, -150,
                          9036, 2650, 0, 6, 9040);
    EXPECT_TRUE(pumpUntil([] { return eng::FileUtils::getInstance()->getPendingWriteCount() == 0; }));
    EXPECT_TRUE(eng::Log::getInstance()->contains("S2logModel::saveS2Log success:" + path));

    const std::string carrier = corvane::CommonNativeInfoManager::getInstance()->getCarrierName();
    const Record expected = {
        {"local_time", "1700000000"},  {"type", "1"},
        {"log_level", "1"},            {"message1", ""},
        {"message2", ""},              {"local_carrier_name", carrier},
        {"quest_id", "301"},           {"wave_no", "2"},
        {"src_sprite_id", "7"},        {"src_side_type", "1"},
        {"src_mass_no", "4"},          {"src_skill_class", "スキル\"Fire\" \\ <b>&"},
        {"src_card_id", "1001"},       {"src_card_level", "50"},
        {"src_card_move_type", "2"},   {"src_card_attribute", "3"},
        {"src_attack_value", "1200"},  {"src_attack_type", "5"},
        {"src_skill_level", "6"},      {"src_chain_cnt", "-3"},
        {"target_sprite_id", "8"},     {"target_type", "2"},
        {"mass_no", "5"},              {"card_id", "2002"},
        {"card_level", "40"},          {"card_attribute", "4"},
        {"max_hp_value", "3000"},      {"damage_flag", "1"},
        {"recovery_flag", "0"},        {"instant_death_flag", "1"},
        {"before_hp_value", "2500"},   {"after_hp_value", "-150"},
        {"damage_value", "2650"},      {"recovery_value", "0"},
        {"mass_no_after_body_blow", "6"},
    };
    ASSERT_EQ(expected.size(), 35u);
    EXPECT_EQ(recordAt(path), expected);
    EXPECT_EQ(eng::FileUtils::getInstance()->listFiles(folder()),
              std::vector<std::string>{"s2log_1700000000_7_8_1.log"});
}

// A record given by name is the very file the same values by position
// write: every key, its text and its place, for the battle's action record
// and for a script error's.
TEST_F(S2logModelTest, ARecordByNameWritesTheSameBytesAsByPosition)
{
    S2logModel::Record action;
    action.localTime = "1700000000";
    action.type = 1;
    action.logLevel = 1;
    action.questId = 301;
    action.waveNo = 2;
    action.srcSpriteId = 7;
    action.srcSideType = 1;
    action.srcMassNo = 4;
    action.srcSkillClass = "スキル\"Fire\" \\ <b>&";
    action.srcCardId = 1001;
    action.srcCardLevel = 50;
    action.srcCardMoveType = 2;
    action.srcCardAttribute = 3;
    action.srcAttackValue = 1200;
    action.srcAttackType = 5;
    action.srcSkillLevel = 6;
    action.srcChainCnt = -3;
    action.targetSpriteId = 8;
    action.targetType = 2;
    action.massNo = 5;
    action.cardId = 2002;
    action.cardLevel = 40;
    action.cardAttribute = 4;
    action.maxHpValue = 3000;
    action.damageFlag = 1;
    action.recoveryFlag = 0;
    action.instantDeathFlag = 1;
    action.beforeHpValue = 2500;
    action.afterHpValue = -150;
    action.damageValue = 2650;
    action.recoveryValue = 7;
    action.massNoAfterBodyBlow = 6;
    S2logModel::Record scriptError;
    scriptError.localTime = "20240101";
    scriptError.type = 1;
    scriptError.logLevel = 3;
    scriptError.message1 = "lua/src/a.lua:3: boom\nstack traceback:\n\t[C]: in ?";
    scriptError.message2 = "二行目";
    scriptError.questId = 12;
    scriptError.waveNo = 3;
    int n = 0;
    for (const S2logModel::Record* r : {&action, &scriptError}) {
        SCOPED_TRACE(r->localTime);
        const std::string byName = S2logModel::getS2logFullPath(r->localTime, n, 0, 0);
        const std::string byPosition = S2logModel::getS2logFullPath(r->localTime, n, 0, 1);
        ++n;
        S2logModel::saveS2Log(byName, *r);
        S2logModel::saveS2Log(byPosition, r->localTime, r->type, r->logLevel, r->message1, r->message2, r->questId,
                              r->waveNo, r->srcSpriteId, r->srcSideType, 9011, r->srcMassNo, r->srcSkillClass,
                              r->srcCardId, r->srcCardLevel, r->srcCardMoveType, r->srcCardAttribute,
                              r->srcAttackValue, 9019, r->srcAttackType, r->srcSkillLevel, r->srcChainCnt,
                              r->targetSpriteId, 9024, r->targetType, r->massNo, r->cardId, r->cardLevel,
                              r->cardAttribute, r->maxHpValue, r->damageFlag, r->recoveryFlag, r->instantDeathFlag,
                              r->beforeHpValue, r->afterHpValue, 9036, r->damageValue, r->recoveryValue,
                              r->massNoAfterBodyBlow, 9040);
        EXPECT_TRUE(pumpUntil([] { return eng::FileUtils::getInstance()->getPendingWriteCount() == 0; }));
        const std::string written = eng::FileUtils::getInstance()->getStringFromFile(byName);
        EXPECT_EQ(recordAt(byName).size(), 35u);
        EXPECT_EQ(written, eng::FileUtils::getInstance()->getStringFromFile(byPosition));
    }
}

// A name that is taken already (same second, same ids) never loses the
// record in it: the next ones go to "-1", "-2" before ".log", each with its
// own values. Other ids or a cleared folder use the plain name.
TEST_F(S2logModelTest, ANameClashGetsASuffixInsteadOfOverwriting)
{
    const std::string path = S2logModel::getS2logFullPath("1700000005", 0, 0, 0);
    saveErrorRecord(path, "1700000005", "first script error");
    saveErrorRecord(path, "1700000005", "second script error");
    saveErrorRecord(path, "1700000005", "third script error");
    saveErrorRecord(S2logModel::getS2logFullPath("1700000005", 0, 0, 1), "1700000005", "other target");

    const std::string stem = folder() + "s2log_1700000005_0_0_";
    const std::map<std::string, std::string> messageOfFile = {
        {stem + "0.log", "first script error"},
        {stem + "0-1.log", "second script error"},
        {stem + "0-2.log", "third script error"},
        {stem + "1.log", "other target"},
    };
    EXPECT_EQ(eng::FileUtils::getInstance()->listFiles(folder()).size(), messageOfFile.size());
    // The writer's word comes back in a later frame.
    EXPECT_TRUE(pumpUntil([] { return eng::FileUtils::getInstance()->getPendingWriteCount() == 0; }));
    for (const auto& file : messageOfFile) {
        const Record record = recordAt(file.first);
        EXPECT_EQ(record.size(), 35u) << file.first;
        EXPECT_EQ(record.count("message1") == 1 ? record.at("message1") : "-", file.second) << file.first;
        EXPECT_TRUE(eng::Log::getInstance()->contains("S2logModel::saveS2Log success:" + file.first));
    }

    S2logModel::clearS2Log();
    EXPECT_FALSE(folderExists());
    saveErrorRecord(path, "1700000006", "after the clear");
    EXPECT_EQ(eng::FileUtils::getInstance()->listFiles(folder()),
              std::vector<std::string>{"s2log_1700000005_0_0_0.log"});
    EXPECT_EQ(recordAt(path).at("local_time"), "1700000006");
}

// Records are written off the frame without a sync, and seen by the next
// look at the folder; the turn's one sync runs off the frame too and
// answers in a later frame.
TEST_F(S2logModelTest, RecordsAreWrittenWithoutASyncAndTheTurnsSyncRunsOffTheFrame)
{
    const std::size_t syncs = eng::FileUtils::getSyncCount();
    for (int target = 0; target < 5; ++target) {
        saveErrorRecord(S2logModel::getS2logFullPath("1700000007", 101, 201 + target, target), "1700000007", "hit");
    }
    EXPECT_EQ(eng::FileUtils::getSyncCount(), syncs);
    // Handed to the writer, they are there for whoever looks next.
    EXPECT_EQ(eng::FileUtils::getInstance()->listFiles(folder()).size(), 5u) << "no temporary file is left";
    EXPECT_EQ(recordAt(S2logModel::getS2logFullPath("1700000007", 101, 203, 2)).size(), 35u);

    S2logModel::syncS2Log();
    EXPECT_EQ(eng::FileUtils::getInstance()->getPendingSyncCount(), 1u);
    EXPECT_TRUE(pumpUntil([] { return eng::FileUtils::getInstance()->getPendingSyncCount() == 0; }, 20.0));
    EXPECT_EQ(eng::FileUtils::getSyncCount(), syncs + 1);
}

// What the upload reads: only a regular file holding one dictionary of
// texts is a record; anything else there is skipped, never a crash.
TEST_F(S2logModelTest, FilesThatDoNotLoadAreSkipped)
{
    eng::FileUtils* files = eng::FileUtils::getInstance();
    const std::string good = folder() + "good.log";
    saveErrorRecord(good, "1700000000", "kept");
    ASSERT_TRUE(files->createDirectory(folder() + "inner.log"));
    const struct {
        const char* name;
        const char* content; // null: not written
    } rows[] = {
        {"missing.log", nullptr},
        {"inner.log", nullptr},
        {"empty.log", ""},
        {"text.log", "not a record"},
        {"torn.log", "{\"local_time\": \"17000"},
        {"number.log", "{\"type\": 1}"},
        {"array.log", "[{\"type\": \"1\"}]"},
        {"nested.log", "{\"type\": {\"a\": \"1\"}}"},
    };
    for (const auto& row : rows) {
        if (row.content != nullptr) {
            ASSERT_TRUE(files->writeStringToFile(row.content, folder() + row.name));
        }
        EXPECT_EQ(S2logModel::loadS2Log(folder() + row.name), nullptr) << row.name;
    }
    EXPECT_EQ(recordAt(good).at("message1"), "kept");
}

// Clearing takes the folder with everything in it; without a folder it does
// nothing. A record that cannot be written is logged as lost.
TEST_F(S2logModelTest, ClearingAndARecordThatCannotBeWritten)
{
    S2logModel::clearS2Log();
    EXPECT_FALSE(folderExists());

    saveErrorRecord(S2logModel::getS2logFullPath("1700000000", 0, 0, 0), "1700000000", "a");
    ASSERT_TRUE(eng::FileUtils::getInstance()->createDirectory(folder() + "inner"));
    S2logModel::clearS2Log();
    EXPECT_FALSE(folderExists());

    // A file where the folder should be.
    ASSERT_TRUE(eng::FileUtils::getInstance()->writeStringToFile("x", writablePath() + "s2log"));
    const std::string path = S2logModel::getS2logFullPath("1700000000", 0, 0, 0);
    saveErrorRecord(path, "1700000000", "lost");
    EXPECT_TRUE(pumpUntil([] { return eng::FileUtils::getInstance()->getPendingWriteCount() == 0; }));
    EXPECT_TRUE(eng::Log::getInstance()->contains("S2logModel::saveS2Log failed:" + path));
    EXPECT_EQ(eng::FileUtils::getInstance()->getStringFromFile(writablePath() + "s2log"), "x");
}

// Before the common cache holds a writable path, records still go below the
// engine's writable folder, never into the working folder.
TEST_F(S2logModelTest, WithoutTheCachedPathRecordsStayInTheWritableFolder)
{
    eng::FileUtils::getInstance()->removeFile(eng::KeyValueStore::getFilePath());
    eng::FileUtils::getInstance()->removeFile(eng::KeyValueStore::getJournalPath());
    eng::KeyValueStore::purgeInstance();
    ASSERT_EQ(corvane::SingletonCommonCache::getInstance()->getWritablePath(), "");
    EXPECT_EQ(S2logModel::getS2logDirPath(), writablePath() + "s2log/");
    EXPECT_EQ(S2logModel::getS2logFullPath("1", 2, 3, 4), writablePath() + "s2log/s2log_1_2_3_4.log");
}

// On the device the record takes the carrier name the Java side reports at
// the moment it is written.
class S2logModelJavaTest : public javatest::JniCheckedTest {
protected:
    void SetUp() override
    {
        javatest::JniCheckedTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        char pattern[] = "/tmp/velkaris-s2log-XXXXXX";
        const char* dir = mkdtemp(pattern);
        ASSERT_NE(dir, nullptr);
        m_writablePath = std::string(dir) + "/";
        eng::FileUtils::getInstance()->setWritablePath(m_writablePath);
        eng::KeyValueStore::purgeInstance();
        corvane::SingletonCommonCache::getInstance()->init();
    }

    void TearDown() override
    {
        eng::AutoreleasePool::getInstance()->clear();
        eng::KeyValueStore::purgeInstance();
        if (!m_writablePath.empty()) {
            eng::FileUtils::getInstance()->removeDirectory(m_writablePath);
        }
    }

    std::string m_writablePath;
};

TEST_F(S2logModelJavaTest, TheCarrierNameComesFromTheDevice)
{
    const std::string path = S2logModel::getS2logFullPath("1700000000", 0, 0, 0);
    ASSERT_EQ(path, m_writablePath + "s2log/s2log_1700000000_0_0_0.log");
    saveErrorRecord(path, "1700000000", "script error");
    const Record record = recordAt(path);
    ASSERT_EQ(record.count("local_carrier_name"), 1u);
    EXPECT_EQ(record.at("local_carrier_name"), javatest::kJapaneseCarrier);
}

// A battle asks once, when it begins: its records keep that name though
// the device reports another meanwhile; after it they ask again.
TEST_F(S2logModelJavaTest, ABattlesRecordsKeepTheCarrierNameItBeganWith)
{
    S2logModel::holdCarrierName();
    javatest::setDeviceProperty("carrier", "au");
    const std::string during = S2logModel::getS2logFullPath("1700000001", 0, 0, 0);
    saveErrorRecord(during, "1700000001", "script error");
    S2logModel::releaseCarrierName();
    const std::string after = S2logModel::getS2logFullPath("1700000002", 0, 0, 0);
    saveErrorRecord(after, "1700000002", "script error");
    javatest::setDeviceProperty("carrier", javatest::kJapaneseCarrier);
    EXPECT_EQ(recordAt(during).at("local_carrier_name"), javatest::kJapaneseCarrier);
    EXPECT_EQ(recordAt(after).at("local_carrier_name"), "au");
}

TEST(S2logModelChecks, TheJavaTestsPassWithTheJniChecksOn) { javatest::expectCleanCheckedRun("S2logModelJavaTest.*"); }

} // namespace
