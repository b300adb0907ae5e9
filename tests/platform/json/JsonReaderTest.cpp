#include "platform/json/JsonReader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string nested(const char* open, const char* close, int depth, const std::string& inner = "")
{
    std::string text;
    for (int i = 0; i < depth; ++i) {
        text += open;
    }
    text += inner;
    for (int i = 0; i < depth; ++i) {
        text += close;
    }
    return text;
}

TEST(JsonReaderTest, ReadsTheFirstValueWithItsMembersInNameOrder)
{
    picojson::value value;
    std::string error;
    ASSERT_TRUE(json::JsonReader::parse(" {\"b\": [1.5, true, null], \"a\": \"x\", \"a\": \"y\"} trailing", &value,
                                        &error))
        << error;
    ASSERT_TRUE(value.is<picojson::object>());
    const picojson::object& object = value.get<picojson::object>();
    ASSERT_EQ(object.size(), 2u);
    EXPECT_EQ(object.begin()->first, "a");
    EXPECT_EQ(object.at("a").get<std::string>(), "y");
    EXPECT_EQ(object.at("b").get<picojson::array>()[0].get<double>(), 1.5);

    ASSERT_TRUE(json::JsonReader::parse("[1e308, -1e308, 1e-999]", &value, &error)) << error;
    EXPECT_EQ(value.get<picojson::array>()[2].get<double>(), 0.0);
}

TEST(JsonReaderTest, RefusesWhatWouldAbortOrExhaustTheStackSayingWhere)
{
    const struct {
        const char* name;
        std::string text;
        std::string error;
    } cases[] = {
        {"number beyond a double", "1e999", "a number beyond the range of a double at line 1, column 6"},
        {"negative one, deep inside", "{\"a\": [0,\n -1e999, 2]}", "a number beyond the range of a double at line 2, column 8"},
        {"101 nested arrays", nested("[", "]", 101), "arrays or objects nested deeper than 100 at line 1, column 102"},
        {"101 nested objects", nested("{\"a\":", "}", 101, "0"),
         "arrays or objects nested deeper than 100 at line 1, column 502"},
        {"20,000 nested arrays", nested("[", "]", 20000), "arrays or objects nested deeper than 100 at line 1, column 102"},
        {"20,000 nested objects", nested("{\"k\":", "}", 20000, "1"),
         "arrays or objects nested deeper than 100 at line 1, column 502"},
        {"syntax error", "{\n  \"a\": 1,\n  \"b\": tru\n}", "syntax error at line 3, column 11"},
        {"missing comma", "[1\n2]", "syntax error at line 2, column 1"},
        {"broken off", "{\"a\": \"b", "syntax error at line 1, column 9"},
        {"empty", "", "syntax error at line 1, column 1"},
        {"blanks only", "  \n ", "syntax error at line 2, column 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        picojson::value value(true);
        std::string error;
        EXPECT_FALSE(json::JsonReader::parse(c.text, &value, &error));
        EXPECT_EQ(error, c.error);
        EXPECT_TRUE(value.is<picojson::null>());
    }
}

TEST(JsonReaderTest, ReadsNestingUpToTheLimit)
{
    picojson::value value;
    std::string error;
    EXPECT_TRUE(json::JsonReader::parse(nested("[", "]", 100), &value, &error)) << error;
    EXPECT_FALSE(json::JsonReader::parse(nested("{\"a\":", "}", 100, "[]"), &value, &error))
        << "100 objects and an array are 101 levels";
    EXPECT_TRUE(json::JsonReader::parse(nested("{\"a\":", "}", 99, "[]"), &value, &error)) << error;
    // Siblings do not add up.
    EXPECT_TRUE(json::JsonReader::parse("[" + nested("[", "]", 99) + "," + nested("[", "]", 99) + "]", &value, &error))
        << error;
    EXPECT_TRUE(json::JsonReader::parse(nested("[", "]", 100), &value, nullptr));
}

} // namespace
