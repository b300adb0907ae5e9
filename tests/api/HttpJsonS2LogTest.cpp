#include "api/ApiFixture.h"
#include "api/requests/HttpJsonS2Log.h"
#include "common/http/CommonHttpMsgPackDelegate.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/base/Trace.h"
#include "platform/http/HttpRequest.h"
#include "store/S2logModel.h"

#include <picojson.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace velkaris;

// The 35 keys of an uploaded record. Their order does not matter, since the parsed object is
// looked up by key.
const char* const kRecordKeys[] = {
    "local_time",         "type",          "log_level",       "message1",          "message2",
    "local_carrier_name", "quest_id",      "wave_no",         "src_sprite_id",     "src_side_type",
    "src_mass_no",        "src_skill_class", "src_card_id",   "src_card_level",    "src_card_move_type",
    "src_card_attribute", "src_attack_value", "src_attack_type", "src_skill_level", "src_chain_cnt",
    "target_sprite_id",   "target_type",   "mass_no",         "card_id",           "card_level",
    "card_attribute",     "max_hp_value",  "damage_flag",     "recovery_flag",     "instant_death_flag",
    "before_hp_value",    "after_hp_value", "damage_value",   "recovery_value",    "mass_no_after_body_blow",
};

// What one completion reported, copied so that it can be read after the request is gone. The
// defaults, -1 and false, cannot be taken for a successful answer.
struct Upload {
    int status = -1;
    bool succeeded = false;
    std::string json;
    std::string tag;
};

class UploadRecorder : public corvane::CommonHttpMsgPackDelegate {
public:
    void onHttpMsgPackRequestCompleted(eng::HttpRequest* request, eng::HttpResponse* /*response*/, int statusCode,
                                       bool succeeded, std::string json, eng::Ref* /*parsed*/) override
    {
        // A null request is stored with an empty tag. The response and the parsed object are
        // ignored, because the tests work from the JSON text.
        calls.push_back({statusCode, succeeded, json, request != nullptr ? request->getTag() : ""});
    }

    std::vector<Upload> calls;
};

class HttpJsonS2LogTest : public ApiFixture {
protected:
    // The slash at the end is needed: file names are appended directly, and writeRecord cuts this
    // many characters off a full path to get the bare name.
    std::string folder() const { return writablePath() + "s2log/"; }

    // A record as the battle writes it, through the record store; returns
    // the file's name.
    std::string writeRecord(const std::string& time, int spriteId, int targetIndex, const std::string& message1)
    {
        const std::string path = S2logModel::getS2logFullPath(time, spriteId, 200, targetIndex);
        // The values are told apart by position alone. ARecordByNameUploadsAsByPosition sets the
        // same ones by field name, so a changed value here has to be changed there too.
        S2logModel::saveS2Log(path, time, 1, 1, message1, "", 12, 2, spriteId, 1, 0, 33, "SkillClass01", 560, 13,
                              2, 3, 2000, 0, 1, 4, 1, 200, 0, 2, 8, 561, 13, 3, 1500, 1, 0, 0, 1500, -20, 1, 1520, 0,
                              13, 0);
        return path.substr(folder().size());
    }

    // Sends the upload as the record upload manager does and returns what
    // the stand-in received.
    gameserver::RequestRecord upload(Upload* answer = nullptr)
    {
        // The node is given the address of this local, so the function keeps pumping frames for
        // the completion before it returns.
        UploadRecorder recorder;
        HttpJsonS2Log* node = HttpJsonS2Log::create();
        // The ASSERT macros cannot be used in a function that returns a value, hence the EXPECT
        // with a separate return.
        EXPECT_NE(node, nullptr);
        if (node == nullptr) {
            return gameserver::RequestRecord();
        }
        node->setDelegate(&recorder);
        node->execute("s2log");
        EXPECT_TRUE(pumpUntil([&recorder] { return !recorder.calls.empty(); }));
        // The wait above may have failed without leaving the function, and front() on an empty
        // vector is undefined.
        if (answer != nullptr && !recorder.calls.empty()) {
            *answer = recorder.calls.front();
        }
        const gameserver::RequestRecord record = onlyRecord("s2log/quest/battle/set_data");
        // The next upload() in the same test needs an empty list, because onlyRecord accepts a
        // single record; this one has already been copied.
        server().clearRecords();
        return record;
    }
};

// Every record file goes up in "mp" as one JSON array, in the order the
// folder lists them, each object with the record's keys and texts; what is
// not a record file is left out. The upload carries the device lines but
// not the bar heights.
TEST_F(HttpJsonS2LogTest, RecordFilesTravelAsOneArrayInMp)
{
    // Maps each file name to its sprite id, so that the uploaded objects can be matched to files
    // in whatever order they come. The second message has quotes, a backslash and Japanese text to
    // exercise the escaping.
    const std::map<std::string, std::string> spriteOfFile = {
        {writeRecord("1700000000", 100, 0, ""), "100"},
        {writeRecord("1700000000", 101, 1, "say \"はい\" \\ ok"), "101"},
        {writeRecord("1700000001", 0, 0, "script error"), "0"},
    };
    // A map merges equal keys, so a size of 3 shows that the three records got three different
    // file names.
    ASSERT_EQ(spriteOfFile.size(), 3u);
    ASSERT_TRUE(eng::FileUtils::getInstance()->writeStringToFile("not a record", folder() + "broken.log"));
    ASSERT_TRUE(eng::FileUtils::getInstance()->createDirectory(folder() + "inner"));

    Upload answer;
    const gameserver::RequestRecord record = upload(&answer);
    EXPECT_TRUE(answer.succeeded);
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.tag, "s2log");
    EXPECT_EQ(record.getError(), "");
    std::vector<std::string> fields;
    for (const auto& field : record.getFields()) {
        fields.push_back(field.first);
    }
    // Comparing the whole list also checks the order of the fields and that there is no other one.
    EXPECT_EQ(fields, (std::vector<std::string>{"json_data", "signature", "mp"}));
    EXPECT_EQ(record.getField("json_data"), "{}");
    EXPECT_TRUE(record.hasHeader("New-Uiid-Hash"));
    EXPECT_FALSE(record.hasHeader("header-size"));
    EXPECT_FALSE(record.hasHeader("footer-size"));

    picojson::value parsed;
    const std::string error = picojson::parse(parsed, record.getField("mp"));
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_TRUE(parsed.is<picojson::array>());
    const picojson::array& records = parsed.get<picojson::array>();
    ASSERT_EQ(records.size(), 3u);

    // Listing order: the folder's own order, whatever it is.
    std::vector<std::string> recordNames;
    // Uses the request class's own listing; sorting the names here would demand an order that the
    // upload does not promise.
    for (const std::string& name : HttpDataS2LogRequest().getDirContents(folder())) {
        if (name != "broken.log" && name != "inner") {
            recordNames.push_back(name);
        }
    }
    ASSERT_EQ(recordNames.size(), 3u);
    for (size_t i = 0; i < records.size(); ++i) {
        ASSERT_TRUE(records[i].is<picojson::object>());
        const picojson::object& object = records[i].get<picojson::object>();
        // The equal size together with the presence of each key below rules out extra keys.
        EXPECT_EQ(object.size(), std::size(kRecordKeys));
        for (const char* key : kRecordKeys) {
            // Numbers travel as text too: the hp value is the string "-20", not a JSON number.
            ASSERT_TRUE(object.count(key) == 1 && object.at(key).is<std::string>()) << key;
        }
        EXPECT_EQ(object.at("src_sprite_id").get<std::string>(), spriteOfFile.at(recordNames[i]));
        EXPECT_EQ(object.at("after_hp_value").get<std::string>(), "-20");
        if (object.at("src_sprite_id").get<std::string>() == "101") {
            // The text comes back unchanged after parsing, so its quotes and backslash were
            // escaped on the way.
            EXPECT_EQ(object.at("message1").get<std::string>(), "say \"はい\" \\ ok");
        }
    }
    EXPECT_TRUE(eng::Log::getInstance()->contains("dir=" + folder()));

    // The answer the upload manager reads.
    HttpDataS2LogNormalResponse response;
    response.init(answer.json);
    EXPECT_EQ(response.getResultType(), 1);
}

// A record the battle writes by name goes up exactly as the same values
// written by position.
TEST_F(HttpJsonS2LogTest, ARecordByNameUploadsAsByPosition)
{
    writeRecord("1700000000", 100, 0, "say \"はい\"");
    const std::string byPosition = upload().getField("mp");
    // Two empty texts would also be equal, so the comparison at the end means nothing unless this
    // upload carried a record.
    ASSERT_NE(byPosition, "");
    // Both records use the same path. Were the old file left, a second save that wrote nothing
    // would still upload the old text and pass.
    S2logModel::clearS2Log();

    // Fields not set here, such as message2 and recoveryValue, keep the defaults of Record, which
    // have to match the "" and 0 passed by position.
    S2logModel::Record record;
    record.localTime = "1700000000";
    record.type = 1;
    record.logLevel = 1;
    record.message1 = "say \"はい\"";
    record.questId = 12;
    record.waveNo = 2;
    record.srcSpriteId = 100;
    record.srcSideType = 1;
    record.srcMassNo = 33;
    record.srcSkillClass = "SkillClass01";
    record.srcCardId = 560;
    record.srcCardLevel = 13;
    record.srcCardMoveType = 2;
    record.srcCardAttribute = 3;
    record.srcAttackValue = 2000;
    record.srcAttackType = 1;
    record.srcSkillLevel = 4;
    record.srcChainCnt = 1;
    record.targetSpriteId = 200;
    record.targetType = 2;
    record.massNo = 8;
    record.cardId = 561;
    record.cardLevel = 13;
    record.cardAttribute = 3;
    record.maxHpValue = 1500;
    record.damageFlag = 1;
    record.beforeHpValue = 1500;
    // Hp may go below zero: 1500 less a damage of 1520 is -20, and it is written as such.
    record.afterHpValue = -20;
    record.damageValue = 1520;
    record.massNoAfterBodyBlow = 13;
    S2logModel::saveS2Log(S2logModel::getS2logFullPath("1700000000", 100, 200, 0), record);
    EXPECT_EQ(upload().getField("mp"), byPosition);
}

// No folder or an empty one: the upload still goes, with nothing after
// "mp="; a folder of which nothing reads as a record sends an empty array.
TEST_F(HttpJsonS2LogTest, WithoutRecordsTheUploadStillGoes)
{
    Upload answer;
    gameserver::RequestRecord record = upload(&answer);
    EXPECT_TRUE(answer.succeeded);
    EXPECT_TRUE(record.hasField("mp"));
    EXPECT_EQ(record.getField("mp"), "");
    EXPECT_EQ(record.getError(), "");

    ASSERT_TRUE(eng::FileUtils::getInstance()->createDirectory(folder()));
    record = upload();
    EXPECT_TRUE(record.hasField("mp"));
    EXPECT_EQ(record.getField("mp"), "");

    // One file is JSON without a record's full set of keys, the other is empty. Both are left out,
    // but the folder has files, so the field is "[]" and not empty.
    ASSERT_TRUE(eng::FileUtils::getInstance()->writeStringToFile("{\"type\": 1}", folder() + "a.log"));
    ASSERT_TRUE(eng::FileUtils::getInstance()->writeStringToFile("", folder() + "b.log"));
    record = upload();
    EXPECT_EQ(record.getField("mp"), "[]");
    EXPECT_EQ(record.getError(), "");
}

// The folder cannot be listed: logged, no names.
TEST_F(HttpJsonS2LogTest, AFolderThatCannotBeOpenedListsNothing)
{
    const std::string missing = writablePath() + "nothing-here/";
    EXPECT_TRUE(HttpDataS2LogRequest().getDirContents(missing).empty());
    EXPECT_TRUE(eng::Log::getInstance()->contains("ディレクトリが開けません。：" + missing));
}

// The result type is read from the answer; anything but an object with
// the text 1 reads as no acceptance.
TEST_F(HttpJsonS2LogTest, ResultTypeOfTheAnswer)
{
    // The number 1 in place of the text "1" leaves no dictionary at all, as do a list at the top
    // and an empty answer. An empty object is a dictionary, but without the key its type reads 0.
    const struct {
        const char* json;
        bool dictionary;
        int resultType;
    } rows[] = {
        {R"({"result_type":"1"})", true, 1},
        {R"({"result_type":"0"})", true, 0},
        {R"({"result_type":1})", false, 0},
        {R"({})", true, 0},
        {R"([{"result_type":"1"}])", false, 0},
        {"", false, 0},
    };
    for (const auto& row : rows) {
        HttpDataS2LogNormalResponse response;
        response.init(row.json);
        EXPECT_EQ(response.getDictionary() != nullptr, row.dictionary) << row.json;
        EXPECT_EQ(response.getResultType(), row.resultType) << row.json;
    }
}

// The trace counts the records that go up, those that read as records.
TEST_F(HttpJsonS2LogTest, TheTraceCountsTheRecordsSent)
{
    // Drops earlier entries, so that the list compared at the end holds only the lines of the
    // three uploads below.
    eng::Trace::getInstance()->clear();
    upload();
    writeRecord("1700000000", 100, 0, "");
    upload();
    writeRecord("1700000000", 101, 1, "");
    writeRecord("1700000001", 0, 0, "script error");
    ASSERT_TRUE(eng::FileUtils::getInstance()->writeStringToFile("not a record", folder() + "broken.log"));
    upload();
    // The first record is still in the folder at the third upload, so that one sends 1 + 2 = 3;
    // broken.log is not counted.
    EXPECT_EQ(eng::Trace::getInstance()->getTexts("records"),
              (std::vector<std::string>{"no battle record to send", "1 battle record sent", "3 battle records sent"}));
}

} // namespace
