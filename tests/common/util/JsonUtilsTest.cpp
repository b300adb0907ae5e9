#include "common/util/JsonUtils.h"

#include "platform/engine/Array.h"
#include "platform/engine/AutoreleasePool.h"
#include "platform/engine/Dictionary.h"
#include "platform/engine/String.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using corvane::JsonUtils;

// Checks that every engine object a test makes is gone at its end.
class JsonUtilsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        eng::AutoreleasePool::getInstance()->clear();
        m_liveBefore = eng::Ref::getLiveCount();
    }
    void TearDown() override
    {
        eng::AutoreleasePool::getInstance()->clear();
        EXPECT_EQ(eng::Ref::getLiveCount(), m_liveBefore) << "engine objects leaked";
    }

    static const std::string& text(const eng::Ref* object)
    {
        const auto* string = dynamic_cast<const eng::String*>(object);
        EXPECT_NE(string, nullptr);
        static const std::string none = "<not a string>";
        return string ? string->getString() : none;
    }

private:
    int m_liveBefore = 0;
};

TEST_F(JsonUtilsTest, EmptyContainersAndEmptyText)
{
    eng::Ref* array = JsonUtils::parseToObject("[]");
    ASSERT_NE(dynamic_cast<eng::Array*>(array), nullptr);
    EXPECT_EQ(static_cast<eng::Array*>(array)->count(), 0);
    array->release();

    eng::Dictionary* dictionary = JsonUtils::parseToDictionary("{}");
    ASSERT_NE(dictionary, nullptr);
    EXPECT_EQ(dictionary->count(), 0);
    dictionary->release();

    EXPECT_EQ(JsonUtils::parseToObject(""), nullptr);
}

TEST_F(JsonUtilsTest, AnyNumberBooleanOrNullMakesTheWholeTreeNull)
{
    const char* refused[] = {
        "1",
        "true",
        "null",
        "{\"a\":1}",
        "{\"a\":\"1\",\"b\":false}",
        "{\"a\":null}",
        "[\"x\",2]",
        "{\"a\":[{\"b\":null}]}",
        "{\"a\":{\"b\":{\"c\":[\"d\",{\"e\":0.5}]}}}",
        "[[[[true]]]]",
        "[1e999]",
        "-1e99999",
    };
    for (const char* json : refused) {
        EXPECT_EQ(JsonUtils::parseToObject(json), nullptr) << json;
    }
}

TEST_F(JsonUtilsTest, TextThatDoesNotParseGivesNull)
{
    const std::string refused[] = {
        "{",
        "{\"a\":}",
        "{\"a\" \"b\"}",
        "[\"a\",]",
        "nul",
        "'a'",
        "\"unterminated",
        std::string("{\0}", 3),
        std::string(200, '[') + std::string(200, ']'),
    };
    for (const std::string& json : refused) {
        EXPECT_EQ(JsonUtils::parseToObject(json), nullptr) << json;
    }
}

TEST_F(JsonUtilsTest, OnlyTheFirstValueCounts)
{
    const std::string accepted[] = {
        "{\"a\":\"b\"} trailing words",
        "  \n\t{\"a\":\"b\"}",
        "{\"a\":\"b\"}{\"c\":1}",
        std::string("{\"a\":\"b\"}\0[1]", 13),
    };
    for (const std::string& json : accepted) {
        eng::Dictionary* dictionary = JsonUtils::parseToDictionary(json);
        ASSERT_NE(dictionary, nullptr) << json;
        EXPECT_EQ(dictionary->allKeys(), std::vector<std::string>{"a"});
        EXPECT_EQ(dictionary->valueForKey("a")->getString(), "b");
        dictionary->release();
    }
}

TEST_F(JsonUtilsTest, QuotedNumberIsAString)
{
    eng::Dictionary* dictionary = JsonUtils::parseToDictionary("{\"count\":\"1\"}");
    ASSERT_NE(dictionary, nullptr);
    EXPECT_EQ(text(dictionary->objectForKey("count")), "1");
    dictionary->release();
}

TEST_F(JsonUtilsTest, ConvertsAtEveryDepth)
{
    eng::Dictionary* top = JsonUtils::parseToDictionary(
        "{\"rows\":[{\"name\":\"\\u3042\",\"ids\":[\"1\",\"2\"]},{}],\"v\":\"x\"}");
    ASSERT_NE(top, nullptr);
    auto* rows = dynamic_cast<eng::Array*>(top->objectForKey("rows"));
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->count(), 2);
    auto* row = dynamic_cast<eng::Dictionary*>(rows->objectAtIndex(0));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(text(row->objectForKey("name")), "あ");
    auto* ids = dynamic_cast<eng::Array*>(row->objectForKey("ids"));
    ASSERT_NE(ids, nullptr);
    ASSERT_EQ(ids->count(), 2);
    EXPECT_EQ(text(ids->objectAtIndex(1)), "2");
    EXPECT_EQ(dynamic_cast<eng::Dictionary*>(rows->objectAtIndex(1))->count(), 0);
    top->release();
}

TEST_F(JsonUtilsTest, TheTopBelongsToTheCallerAndTheRestToTheirContainers)
{
    eng::Dictionary* top = JsonUtils::parseToDictionary("{\"a\":[\"b\"],\"c\":\"d\"}");
    ASSERT_NE(top, nullptr);
    // Not in the pool: the caller's reference alone keeps it.
    EXPECT_FALSE(eng::AutoreleasePool::getInstance()->contains(top));
    eng::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(top->getReferenceCount(), 1u);
    auto* array = dynamic_cast<eng::Array*>(top->objectForKey("a"));
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(array->getReferenceCount(), 1u);
    EXPECT_EQ(array->objectAtIndex(0)->getReferenceCount(), 1u);
    top->release(); // the fixture checks that the whole tree went with it
}

TEST_F(JsonUtilsTest, KindReadersRefuseTheOtherKind)
{
    EXPECT_EQ(JsonUtils::parseToDictionary("[]"), nullptr);
    EXPECT_EQ(JsonUtils::parseToDictionary("\"text\""), nullptr);
    EXPECT_EQ(JsonUtils::parseToArray("{}"), nullptr);
    eng::Array* array = JsonUtils::parseToArray("[{}]");
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(array->count(), 1);
    array->release();
}

TEST_F(JsonUtilsTest, WriterKeepsInsertionOrderAndReaderSortsNames)
{
    eng::Dictionary* dictionary = eng::Dictionary::create();
    dictionary->setObject(eng::String::create("2"), "b");
    dictionary->setObject(eng::String::create("1"), "a");
    dictionary->setObject(eng::String::create("3"), "b"); // keeps its place
    const std::string json = JsonUtils::parseCCDictionaryToJson(dictionary);
    EXPECT_EQ(json, "{\"b\":\"3\",\"a\":\"1\"}");

    eng::Dictionary* back = JsonUtils::parseToDictionary(json);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->allKeys(), (std::vector<std::string>{"a", "b"}));
    // A tree read and written again keeps the order it was read in.
    EXPECT_EQ(JsonUtils::parseCCDictionaryToJson(back), "{\"a\":\"1\",\"b\":\"3\"}");
    back->release();
}

TEST_F(JsonUtilsTest, RequestShapedTreeIsWrittenWithoutWhiteSpace)
{
    eng::Dictionary* request = eng::Dictionary::create();
    request->setObject(eng::String::create("12"), "user_id");
    eng::Array* ids = eng::Array::create();
    ids->addObject(eng::String::create("1"));
    ids->addObject(eng::String::create("2"));
    request->setObject(ids, "card_ids");
    request->setObject(eng::Dictionary::create(), "option");
    request->setObject(eng::Array::create(), "list");
    const std::string json = JsonUtils::parseCCDictionaryToJson(request);
    EXPECT_EQ(json, "{\"user_id\":\"12\",\"card_ids\":[\"1\",\"2\"],\"option\":{},\"list\":[]}");
    EXPECT_EQ(JsonUtils::parseCCArrayToJson(ids), "[\"1\",\"2\"]");
    EXPECT_EQ(JsonUtils::parseCCArrayToJson(eng::Array::create()), "[]");
    EXPECT_EQ(JsonUtils::parseCCDictionaryToJson(eng::Dictionary::create()), "{}");
    EXPECT_EQ(JsonUtils::parseObjectToJson(eng::String::create("v"), "k"), "\"k\":\"v\"");
    EXPECT_EQ(JsonUtils::parseObjectToJson(eng::String::create("v"), ""), "\"v\"");
    EXPECT_EQ(JsonUtils::parseObjectToJson(ids, "ids"), "\"ids\":[\"1\",\"2\"]");
}

TEST_F(JsonUtilsTest, TextsAreEscapedAsJsonRequires)
{
    const struct {
        std::string value;
        const char* written;
    } cases[] = {
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"C:\\dir", "\"C:\\\\dir\""},
        {"a\nb\rc\td", "\"a\\nb\\rc\\td\""},
        {"\b\f", "\"\\b\\f\""},
        {"\x01\x1f", "\"\\u0001\\u001f\""},
        {std::string("a\0b", 3), "\"a\\u0000b\""},
        {"\x7f/ほげ", "\"\x7f/ほげ\""},
        {"\"}],{\"x\":\"", "\"\\\"}],{\\\"x\\\":\\\"\""},
    };
    for (const auto& c : cases) {
        eng::Dictionary* dictionary = eng::Dictionary::create();
        dictionary->setObject(eng::String::create(c.value), "k");
        const std::string json = JsonUtils::parseCCDictionaryToJson(dictionary);
        EXPECT_EQ(json, std::string("{\"k\":") + c.written + "}");
        // What is written reads back as the same text, under the same one key.
        eng::Dictionary* back = JsonUtils::parseToDictionary(json);
        ASSERT_NE(back, nullptr) << json;
        EXPECT_EQ(back->allKeys(), std::vector<std::string>{"k"});
        EXPECT_EQ(back->valueForKey("k")->getString(), c.value);
        back->release();
    }
}

TEST_F(JsonUtilsTest, KeysAreEscapedToo)
{
    eng::Dictionary* dictionary = eng::Dictionary::create();
    dictionary->setObject(eng::String::create("v"), "a\"b\\c\n");
    const std::string json = JsonUtils::parseCCDictionaryToJson(dictionary);
    EXPECT_EQ(json, "{\"a\\\"b\\\\c\\n\":\"v\"}");
    eng::Dictionary* back = JsonUtils::parseToDictionary(json);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->valueForKey("a\"b\\c\n")->getString(), "v");
    back->release();
}

TEST_F(JsonUtilsTest, ObjectsOfAnotherKindAreWrittenAsAnEmptyText)
{
    class Other : public eng::Ref {};
    Other* other = new Other();
    eng::Array* array = eng::Array::create();
    array->addObject(other);
    other->release();
    EXPECT_EQ(JsonUtils::parseCCArrayToJson(array), "[\"\"]");
    EXPECT_EQ(JsonUtils::parseObjectToJson(nullptr, "k"), "\"k\":\"\"");
}

} // namespace
