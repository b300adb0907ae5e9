/*
 * Tests both directions between JSON text and trees of engine objects. The fixture empties the
 * autorelease pool and compares the live object count around each test, so a test must release the
 * trees it reads, while objects from create() go with the pool. Reading is checked against fixed
 * texts and against a second path, which lets picojson build its own tree and then converts that;
 * both results are written back as text and compared. Writing is checked against exact strings and
 * by reading the result again.
 */
#include "common/util/JsonUtils.h"

#include "platform/engine/base/Array.h"
#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/base/Dictionary.h"
#include "platform/engine/base/String.h"
#include "platform/json/JsonReader.h"

#include <gtest/gtest.h>
#include <picojson.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <iterator>

#include <string>
#include <vector>

namespace {

using corvane::JsonUtils;

// Checks that every engine object a test makes is gone at its end.
class JsonUtilsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Objects an earlier test left in the pool would otherwise be counted here and be gone in
        // TearDown, so the two counts would differ without a leak.
        eng::AutoreleasePool::getInstance()->clear();
        m_liveBefore = eng::Ref::getLiveCount();
    }
    void TearDown() override
    {
        // Objects that only the pool still holds must go before the count is taken, or each would
        // be reported as a leak.
        eng::AutoreleasePool::getInstance()->clear();
        EXPECT_EQ(eng::Ref::getLiveCount(), m_liveBefore) << "engine objects leaked";
    }

    // Returns a reference, so the fallback has to be a static that outlives the call. Null or an
    // object of another kind records a failure and gives the marker text, so the caller's
    // comparison goes on without a crash.
    static const std::string& text(const eng::Ref* object)
    {
        const auto* string = dynamic_cast<const eng::String*>(object);
        EXPECT_NE(string, nullptr);
        static const std::string none = "<not a string>";
        return string ? string->getString() : none;
    }

private:
    // The count at the start, not zero, is the reference, so engine objects that already lived
    // before the test do not matter.
    int m_liveBefore = 0;
};

TEST_F(JsonUtilsTest, EmptyContainersAndEmptyText)
{
    eng::Ref* array = JsonUtils::parseToObject("[]");
    ASSERT_NE(dynamic_cast<eng::Array*>(array), nullptr);
    // The assertion above has proved the kind, so a static cast is enough here.
    EXPECT_EQ(static_cast<eng::Array*>(array)->count(), 0);
    array->release();

    eng::Dictionary* dictionary = JsonUtils::parseToDictionary("{}");
    ASSERT_NE(dictionary, nullptr);
    EXPECT_EQ(dictionary->count(), 0);
    dictionary->release();

    // Empty text holds no value at all, unlike [] and {}, which give empty containers that the
    // caller must release.
    EXPECT_EQ(JsonUtils::parseToObject(""), nullptr);
}

TEST_F(JsonUtilsTest, AnyNumberBooleanOrNullMakesTheWholeTreeNull)
{
    // All are well-formed JSON; the refused value stands alone, directly in a container or several
    // levels down. In the fifth text a good value comes first, so whatever was already built for
    // it must be freed, which the fixture checks. The last two numbers exceed the range of a
    // double and must end as null too, not as an exception.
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
    // Held as std::string because one entry contains a NUL byte; its length of 3 is given
    // explicitly, since a C string would end after the brace. The last entry is balanced but nests
    // 200 deep, past the limit of 100 that a later test pins down.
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
    // What follows the first value is not read, not even the number in the third text, which would
    // otherwise make the result null. In the last text the object takes 9 bytes, the NUL 1 and
    // "[1]" 3, hence the length of 13.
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

// picojson's own tree, converted, is the reference: the reader must agree
// with it on every text, accepted or not.
eng::Ref* viaPicojson(const std::string& text)
{
    // Without a NUL byte find gives npos and substr takes the whole text; with one, just the bytes
    // before it are parsed.
    const std::string value = text.substr(0, text.find('\0'));
    picojson::value parsed;
    std::string error;
    try {
        // The iterator form of parse stops after the first value and does not complain about what
        // follows, which fits the rule that only the first value counts. A syntax error shows in
        // the error text, which stays empty on success.
        picojson::parse(parsed, value.begin(), value.end(), &error);
    } catch (const std::exception&) {
        return nullptr; // a number beyond double range
    }
    return error.empty() ? JsonUtils::parseToObject(parsed) : nullptr;
}

// The tree as text (or "null"), so that two trees compare as one string.
std::string treeOf(eng::Ref* object)
{
    if (object == nullptr) {
        // No written tree can be mistaken for this word, since a tree starts with a brace, a
        // bracket or a quote. Two refusals therefore compare as equal.
        return "null";
    }
    // The empty name makes the writer give the value alone, without a key in front.
    const std::string text = JsonUtils::parseObjectToJson(object, "");
    // Takes over the caller's reference, so the object must not be used after the call. The text
    // is made first because this release may destroy the tree.
    object->release();
    return text;
}

// Good texts without a repeated name (damage could turn the value of a name
// given again later into a number, which picojson's tree forgets).
const std::vector<std::string>& sampleTexts()
{
    // Each text must parse in full, because a later test cuts it short at every length and expects
    // a refusal. Between them they hold nesting, white space around every mark, all the short
    // escapes, a surrogate pair, an escaped NUL, bytes that are not valid UTF-8 and an empty name.
    static const std::vector<std::string> texts = {
        "{\"quest_id\":\"1\",\"quest_name\":\"1-1 クエスト\",\"enemy_id1\":\"12500003\",\"bgm_path\":\"bgm/quest\"}",
        "[{\"b\":\"1\",\"a\":[\"x\",\"y\",{}]},[],[[\"z\"]],\"\"]",
        " \t\r\n{ \"a\" : [ \"b\" , \"c\" ] , \"d\" : { } } ",
        "\"\\\"\\\\\\/\\b\\f\\n\\r\\t\\u00e9\\u00E9\\u3042\\ud83d\\ude00\\u0000x\"",
        "[\"\xe3\x81\x82\x7f\xff\"]",
        "{\"\":\"\",\"\\u0041\":\"A\",\"A\\n\":\"\"}",
    };
    return texts;
}

TEST_F(JsonUtilsTest, ReadsAsPicojsonsOwnTreeConverted)
{
    // A copy, because the texts added below include bad ones and the shared list must keep only
    // good ones.
    std::vector<std::string> texts = sampleTexts();
    // Texts at the border between accepted and refused: repeated names, broken surrogate pairs,
    // bad escapes, raw control characters, misplaced commas, wrong brackets and numbers behind
    // good values. No expected result is given here; the picojson path decides.
    const std::string more[] = {
        "{\"b\":\"1\",\"a\":\"2\",\"b\":\"3\",\"a\":{\"c\":\"4\"}}",
        "\"\\ud800\"",
        "\"\\ud800\\u0041\"",
        "\"\\udc00\\ud800\"",
        "\"\\ud800\\udbff\"",
        "\"\\u12\"",
        "\"\\u12G4\"",
        "\"\\x\"",
        "\"\\",
        "\"a\nb\"",
        "\"a\x01\"",
        "{\"a\":\"b\",}",
        "{,}",
        "[,\"a\"]",
        "{\"a\"}",
        "{\"a\":\"b\" \"c\":\"d\"}",
        "[\"a\" \"b\"]",
        "{\"a\":\"b\"]",
        "[\"a\"}",
        "{\"a\":[\"b\",{\"c\":\"d\"}],\"e\":1}",
        "[\"a\",[\"b\",[\"c\",false]]]",
        "{\"a\":\"x\",\"b\":123456789012345678901234567890}",
        "{\"a\":\"x\",\"b\":1e999}",
        "[-]",
        "[\"a\"] [1]",
    };
    texts.insert(texts.end(), std::begin(more), std::end(more));
    for (const std::string& text : texts) {
        EXPECT_EQ(treeOf(JsonUtils::parseToObject(text)), treeOf(viaPicojson(text))) << text;
    }
    // Every proper beginning of a good text is refused.
    for (const std::string& text : sampleTexts()) {
        // White space at the end does not count as part of the text. The third sample ends with a
        // space, and cutting only that would leave a complete object, which is rightly accepted.
        const std::size_t end = text.find_last_not_of(" \t\r\n") + 1;
        for (std::size_t length = 0; length < end; ++length) {
            EXPECT_EQ(JsonUtils::parseToObject(text.substr(0, length)), nullptr) << text.substr(0, length);
        }
    }
}

TEST_F(JsonUtilsTest, DamagedTextsReadAsPicojsonReadsThem)
{
    // Fixed seed: the same damaged texts on every run. Each is one good text
    // with a few bytes deleted, doubled or replaced by JSON's own marks.
    const char marks[] = "\"\\{}[]:, u0dD8a\n\x01\xe3";
    uint32_t seed = 12345;
    // A linear congruential step; unsigned overflow wraps around by the language's rules, so the
    // sequence is the same everywhere. The low eight bits are dropped because they repeat after
    // short periods. The result lies in 0 to below - 1, and below must not be 0.
    auto next = [&seed](uint32_t below) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % below;
    };
    // Six samples with 300 rounds each give 1800 texts from one running sequence, so adding or
    // moving a sample changes the texts made after it.
    for (const std::string& good : sampleTexts()) {
        for (int round = 0; round < 300; ++round) {
            std::string text = good;
            const uint32_t edits = 1 + next(3);
            // One to three edits. The check for an empty text keeps next from being called with 0,
            // which would divide by zero.
            for (uint32_t i = 0; i < edits && !text.empty(); ++i) {
                const std::size_t at = next(static_cast<uint32_t>(text.size()));
                switch (next(3)) {
                case 0:
                    text.erase(at, 1);
                    break;
                case 1:
                    text.insert(at, 1, text[at]);
                    break;
                default:
                    // sizeof counts the NUL that ends the literal; the minus 1 keeps it from being
                    // drawn, as a NUL would cut the text short for the picojson path.
                    text[at] = marks[next(sizeof marks - 1)];
                    break;
                }
            }
            // Ends the test at the first difference; the text printed with it is enough to repeat
            // the case.
            ASSERT_EQ(treeOf(JsonUtils::parseToObject(text)), treeOf(viaPicojson(text))) << text;
        }
    }
}

TEST_F(JsonUtilsTest, EscapesBecomeTheirBytes)
{
    // The value is a std::string so that it can hold a NUL in the middle. The pair d83d de00
    // stands for 0x10000 + (0x3d << 10) + 0x200 = 0x1f600, which is f0 9f 98 80 in UTF-8; the pair
    // after it is the highest possible and gives U+10FFFF.
    const struct {
        const char* json;
        std::string value;
    } cases[] = {
        {"\"\\u00e9\\u00E9\"", "\xc3\xa9\xc3\xa9"},
        {"\"\\u3042\"", "あ"},
        {"\"\\ud83d\\ude00\"", "\xf0\x9f\x98\x80"},
        {"\"\\udbff\\udfff\"", "\xf4\x8f\xbf\xbf"},
        {"\"a\\u0000b\"", std::string("a\0b", 3)},
        {"\"\\/\\\"\\\\\"", "/\"\\"},
        {"\"\\b\\f\\n\\r\\t\"", "\b\f\n\r\t"},
    };
    for (const auto& c : cases) {
        eng::Ref* object = JsonUtils::parseToObject(c.json);
        ASSERT_NE(object, nullptr) << c.json;
        EXPECT_EQ(text(object), c.value) << c.json;
        object->release();
    }
    const char* refused[] = {"\"\\ud800\"", "\"\\ud800x\"", "\"\\ud800\\u0041\"", "\"\\udc00\"", "\"\\u00\"",
                             "\"\\u00g0\"", "\"\\a\"", "\"\\"};
    for (const char* json : refused) {
        EXPECT_EQ(JsonUtils::parseToObject(json), nullptr) << json;
    }
}

TEST_F(JsonUtilsTest, NamesInByteOrderAndARepeatedNameKeepsItsLastValue)
{
    std::string json = "{";
    std::vector<std::string> names;
    // Names run against the byte order: 0 gives z0, 1 gives y1, 25 gives a25, and 26 starts again
    // with z26. The reader has to sort them.
    for (int i = 0; i < 30; ++i) {
        const std::string name = std::string(1, static_cast<char>('z' - i % 26)) + std::to_string(i);
        names.push_back(name);
        json += (i > 0 ? ",\"" : "\"") + name + "\":\"" + std::to_string(i) + "\"";
    }
    // The second z0 is not added to the expected names, since a repeated name must appear once
    // among the keys.
    json += ",\"z0\":\"last\",\"\xc3\xa9\":\"high byte\"}";
    names.push_back("\xc3\xa9");
    // std::string orders char as unsigned char, so the name that starts with 0xc3 comes after
    // every "z" (0x7a), even where plain char is signed.
    std::sort(names.begin(), names.end());
    eng::Dictionary* dictionary = JsonUtils::parseToDictionary(json);
    ASSERT_NE(dictionary, nullptr);
    EXPECT_EQ(dictionary->allKeys(), names);
    EXPECT_EQ(dictionary->valueForKey("z0")->getString(), "last");
    EXPECT_EQ(dictionary->valueForKey("y1")->getString(), "1");
    EXPECT_EQ(dictionary->allKeys().back(), "\xc3\xa9") << "bytes compare unsigned";
    dictionary->release();
}

// In both texts the later "x" replaces the refused value, so the finished tree would hold strings
// only. The refusal must therefore happen while reading and cannot be left to a look at the
// result.
TEST_F(JsonUtilsTest, ANumberUnderANameRepeatedLaterStillRefusesTheText)
{
    // The text is not text-only, whatever value the name ends with.
    EXPECT_EQ(JsonUtils::parseToObject("{\"a\":1,\"a\":\"x\"}"), nullptr);
    EXPECT_EQ(JsonUtils::parseToObject("{\"a\":[null],\"a\":\"x\"}"), nullptr);
}

TEST_F(JsonUtilsTest, NestingBeyondAHundredIsRefusedWithoutCrashing)
{
    // nested(2, "[", "]") gives [["x"]]. An opening such as {"a":[ adds two levels at a time, so a
    // depth of 50 gives 100 levels and 51 gives 102.
    auto nested = [](int depth, const std::string& open, const std::string& close) {
        std::string text;
        for (int i = 0; i < depth; ++i) {
            text += open;
        }
        text += "\"x\"";
        for (int i = 0; i < depth; ++i) {
            text += close;
        }
        return text;
    };
    // Objects and arrays count towards one common limit. The texts with 100,000 levels could
    // exhaust the stack of a reader that recursed without one.
    const struct {
        const char* name;
        std::string json;
        bool accepted;
    } cases[] = {
        {"100 arrays", nested(100, "[", "]"), true},
        {"101 arrays", nested(101, "[", "]"), false},
        {"100 objects", nested(100, "{\"a\":", "}"), true},
        {"101 objects", nested(101, "{\"a\":", "}"), false},
        {"50 arrays in 50 objects", nested(50, "{\"a\":[", "]}"), true},
        {"51 arrays in 51 objects", nested(51, "{\"a\":[", "]}"), false},
        {"100,000 objects", nested(100000, "{\"a\":", "}"), false},
        {"100,000 arrays left open", std::string(100000, '['), false},
        {"a number beyond a double", "[\"x\",1e999]", false},
    };
    for (const auto& c : cases) {
        eng::Ref* object = JsonUtils::parseToObject(c.json);
        EXPECT_EQ(object != nullptr, c.accepted) << c.name;
        if (object != nullptr) {
            object->release();
        }
        // The app's other JSON reader draws the same lines.
        picojson::value value;
        EXPECT_EQ(json::JsonReader::parse(c.json, &value, nullptr), c.accepted) << c.name;
    }
}

TEST_F(JsonUtilsTest, QuotedNumberIsAString)
{
    // The quotes decide, not the content: "1" stays a text, while a bare 1 makes the whole tree
    // null.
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
    // dynamic_cast passes null through, so a missing name and a value of the wrong kind both stop
    // at the assertion below.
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
    // The inner pointers are borrowed from the tree and end with it; none of them is released on
    // its own.
    top->release();
}

TEST_F(JsonUtilsTest, TheTopBelongsToTheCallerAndTheRestToTheirContainers)
{
    eng::Dictionary* top = JsonUtils::parseToDictionary("{\"a\":[\"b\"],\"c\":\"d\"}");
    ASSERT_NE(top, nullptr);
    // Not in the pool: the caller's reference alone keeps it.
    EXPECT_FALSE(eng::AutoreleasePool::getInstance()->contains(top));
    // Had a part of the tree also been in the pool, this would drop that reference. The counts
    // read below are therefore those of the lasting owners.
    eng::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(top->getReferenceCount(), 1u);
    auto* array = dynamic_cast<eng::Array*>(top->objectForKey("a"));
    ASSERT_NE(array, nullptr);
    // The one reference is the container's. A second would outlive the release of the top and show
    // as a leak.
    EXPECT_EQ(array->getReferenceCount(), 1u);
    EXPECT_EQ(array->objectAtIndex(0)->getReferenceCount(), 1u);
    top->release(); // the fixture checks that the whole tree went with it
}

TEST_F(JsonUtilsTest, KindReadersRefuseTheOtherKind)
{
    // Null leaves the caller nothing to release, so whatever was built for a text of the wrong
    // kind must be freed by the reader itself.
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
    // "b" was set first and stays in front; the third call changed only its value, from 2 to 3.
    EXPECT_EQ(json, "{\"b\":\"3\",\"a\":\"1\"}");

    eng::Dictionary* back = JsonUtils::parseToDictionary(json);
    ASSERT_NE(back, nullptr);
    // The outer parentheses are needed because the macro would otherwise take the comma between
    // the braces as the start of another argument.
    EXPECT_EQ(back->allKeys(), (std::vector<std::string>{"a", "b"}));
    // A tree read and written again keeps the order it was read in.
    EXPECT_EQ(JsonUtils::parseCCDictionaryToJson(back), "{\"a\":\"1\",\"b\":\"3\"}");
    back->release();
}

TEST_F(JsonUtilsTest, RequestShapedTreeIsWrittenWithoutWhiteSpace)
{
    // Everything made with create() here is left to the pool, which TearDown empties. The ids stay
    // usable after they are put into the request, so they are written once inside it and twice
    // directly.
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
    // With a name the result is one member of an object, not a JSON text of its own; with an empty
    // name it is the bare value.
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
    // The name holds a quote, a backslash and a line feed. Written raw, the quote would end the
    // name early and the text would no longer parse.
    EXPECT_EQ(json, "{\"a\\\"b\\\\c\\n\":\"v\"}");
    eng::Dictionary* back = JsonUtils::parseToDictionary(json);
    ASSERT_NE(back, nullptr);
    // The lookup uses the raw name, so the reader has to undo escapes in names as well as in
    // values.
    EXPECT_EQ(back->valueForKey("a\"b\\c\n")->getString(), "v");
    back->release();
}

TEST_F(JsonUtilsTest, ObjectsOfAnotherKindAreWrittenAsAnEmptyText)
{
    class Other : public eng::Ref {};
    // Made with new, so this function owns a reference and gives it up after addObject, which
    // leaves the array as the only owner. Released before that, the object would already be gone.
    Other* other = new Other();
    eng::Array* array = eng::Array::create();
    array->addObject(other);
    other->release();
    // The element keeps its place as an empty text, so the array's length does not change and the
    // result is still valid JSON.
    EXPECT_EQ(JsonUtils::parseCCArrayToJson(array), "[\"\"]");
    EXPECT_EQ(JsonUtils::parseObjectToJson(nullptr, "k"), "\"k\":\"\"");
}

} // namespace
