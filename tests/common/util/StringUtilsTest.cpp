/*
 * Checks the text helpers with tables of inputs and results: reading numbers, replacing,
 * splitting, cutting texts for the log and giving the game time as text. Reading an int is also
 * compared with a stream extraction in the classic locale, which serves as the reference. The time
 * test sets the shared clock itself and resets it afterwards.
 */
#include "common/util/StringUtils.h"

#include "platform/engine/scheduling/Clock.h"

#include <gtest/gtest.h>

#include <climits>
#include <locale>
#include <sstream>

namespace {

using corvane::StringUtils;

// What a formatted stream extraction of an int gives; toInt must agree.
int streamInt(const std::string& text)
{
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    // A failed extraction stores 0, and a number out of range stores the nearest limit, so the
    // value can be returned without looking at the stream's state.
    int value = 0;
    stream >> value;
    return value;
}

TEST(StringUtilsTest, ToIntReadsTheNumberAtTheStart)
{
    // Reading stops at the first character that does not fit: "0x1f" is decimal 0 followed by an
    // x, and "- 5" has no digit right after its sign.
    const struct {
        const char* text;
        int expected;
    } cases[] = {
        {"12abc", 12},
        {"3.7", 3},
        {" -5", -5},
        {"\t\n 42 7", 42},
        {"+8", 8},
        {"-0", 0},
        {"abc", 0},
        {"-", 0},
        {"- 5", 0},
        {"0x1f", 0},
        {"007", 7},
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"99999999999999999999999", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-2147483649", INT_MIN},
        {"", 0},
        {"   ", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringUtils::toInt(c.text), c.expected) << "text: \"" << c.text << "\"";
        EXPECT_EQ(StringUtils::toInt(c.text), streamInt(c.text)) << "text: \"" << c.text << "\"";
    }
}

TEST(StringUtilsTest, ToFloatReadsTheNumberAtTheStart)
{
    const struct {
        const char* text;
        float expected;
    } cases[] = {
        {"3.75", 3.75f}, {" -0.5x", -0.5f}, {"1e3", 1000.0f}, {"2.5E-1", 0.25f},
        {".5", 0.5f},    {"7", 7.0f},       {"abc", 0.0f},    {"", 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(StringUtils::toFloat(c.text), c.expected) << "text: \"" << c.text << "\"";
    }
}

TEST(StringUtilsTest, IsIntegerChecksCharactersOnly)
{
    // Digits, minus, space and tab pass at any place and in any number, even none. True therefore
    // does not mean that the text is a number: "-" passes here, while toInt gives 0 for it.
    const struct {
        const char* text;
        bool expected;
    } cases[] = {
        {"", true},    {"123", true}, {"-12", true}, {"1-2", true}, {"-", true},
        {" ", true},   {"\t1 2", true}, {"1.0", false}, {"+1", false}, {"12a", false},
        {"1\n", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringUtils::isInteger(c.text), c.expected) << "text: \"" << c.text << "\"";
    }
}

TEST(StringUtilsTest, ReplaceEveryOccurrenceWithoutRescanningInsertedText)
{
    // The search goes on behind the inserted text. Otherwise "aaa" with "a" to "aa" would find a
    // new match in each insertion and never end.
    const struct {
        const char* text;
        const char* from;
        const char* to;
        const char* expected;
    } cases[] = {
        {"a/b/c", "/", "-", "a-b-c"},
        {"aaa", "a", "aa", "aaaaaa"},
        {"abab", "ab", "", ""},
        {"xabcabx", "abc", "abcabc", "xabcabcabx"},
        {"abc", "z", "y", "abc"},
        {"", "a", "b", ""},
        // An empty pattern would never end; the text comes back as it is.
        {"abc", "", "x", "abc"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringUtils::replace(c.text, c.from, c.to), c.expected)
            << "text: \"" << c.text << "\" from: \"" << c.from << "\"";
    }
}

TEST(StringUtilsTest, SplitKeepsEmptyPieces)
{
    using Pieces = std::vector<std::string>;
    // A text with n delimiters gives n + 1 pieces, so "," gives two empty ones. The empty text is
    // the exception and gives none.
    const struct {
        const char* text;
        const char* delimiter;
        Pieces expected;
    } cases[] = {
        {"a,,b", ",", {"a", "", "b"}},
        {",a", ",", {"", "a"}},
        {"a,", ",", {"a", ""}},
        {",", ",", {"", ""}},
        {"abc", ",", {"abc"}},
        {"", ",", {}},
        {"1::2::3", "::", {"1", "2", "3"}},
        {"a::", "::", {"a", ""}},
        // An empty delimiter would never end; the text comes back alone.
        {"a,b", "", {"a,b"}},
        {"", "", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringUtils::split(c.text, c.delimiter), c.expected)
            << "text: \"" << c.text << "\" delimiter: \"" << c.delimiter << "\"";
    }
}

TEST(StringUtilsTest, LogExcerptsKeepShortTextsAndCutLongOnesBeforeACharacterWithTheirLength)
{
    const std::string edge(512, 'a');
    EXPECT_EQ(StringUtils::getLogExcerpt(""), "");
    EXPECT_EQ(StringUtils::getLogExcerpt(edge), edge);
    EXPECT_EQ(StringUtils::getLogExcerpt(edge + "b"), edge + "... (513 bytes)");
    // "あ" is three bytes: 511 'a' and one of them cross the bound.
    EXPECT_EQ(StringUtils::getLogExcerpt(std::string(511, 'a') + "あ"), std::string(511, 'a') + "... (514 bytes)");
    // The general form takes its bound from the caller and adds no length.
    EXPECT_EQ(StringUtils::getExcerpt("abcdef", 3), "abc...");
}

TEST(StringUtilsTest, UnixTimeIsTheGameClockInWholeSeconds)
{
    eng::Clock* clock = eng::Clock::getInstance();
    clock->reset();
    clock->setEpochStart(1798761600);
    clock->advance(1.75);
    // The start plus 1.75 seconds loses its fraction, which gives ...601. The format argument has
    // no influence on the result.
    EXPECT_EQ(StringUtils::getUnixTime("%Y%m%d"), "1798761601");
    EXPECT_EQ(StringUtils::getUnixTime("anything"), "1798761601");
    clock->reset();
}

} // namespace
