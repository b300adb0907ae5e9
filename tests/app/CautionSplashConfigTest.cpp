/*
 * Compares the caution page's picture, title and message lookups with a table for indexes 0 to 4,
 * and expects empty strings outside that range.
 */
#include "app/CautionSplashConfig.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CautionSplashConfigTest, TheFivePagesAndNothingOutsideThem)
{
    struct Row {
        const char* picture;
        const char* title;
    };
    const Row rows[] = {
        {"images/caution_1.png", "ruvからのお願い"},
        {"images/caution_2.png", "ヴェルカリスからのお願い"},
        {"images/caution_3.png", "dazoからのお願い"},
        {"images/caution_4.png", "zaからのお願い"},
        {"images/caution_5.png", "zirからのお願い"},
    };
    for (int index = 0; index < 5; ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(velkaris::getSplashImageFile(index), rows[index].picture);
        EXPECT_EQ(velkaris::getTitle(index), rows[index].title);
        const std::string message = velkaris::getMessage(index);
        // Searching backwards from position 0 can match only at the very start, so this tests how
        // the message begins.
        EXPECT_EQ(message.rfind("このアプリは \n 基本無料で遊べる", 0), 0u) << message;
        EXPECT_NE(message.find("\n\n "), std::string::npos);
    }
    // One message is compared in full, which also fixes its line breaks and spaces.
    EXPECT_EQ(velkaris::getMessage(1),
              "このアプリは \n 基本無料で遊べるが \n 一部有料アイテムがある。\n\n もしお前が未成年ならば \n "
              "有料アイテムを購入する際は \n 保護者に許可を得るか \n 一緒に購入するようにしてほしい");
    // Outside the table there is nothing to read.
    for (int index : {-1, 5, 1000}) {
        // -1 and 5 are the nearest indexes past either end.
        EXPECT_EQ(velkaris::getSplashImageFile(index), "");
        EXPECT_EQ(velkaris::getTitle(index), "");
        EXPECT_EQ(velkaris::getMessage(index), "");
    }
}

} // namespace
