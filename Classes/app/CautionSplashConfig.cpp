#include "app/CautionSplashConfig.h"

namespace velkaris {

namespace {

struct CautionPage {
    const char* imageFile;
    const char* title;
    // "\n" breaks the line; the spaces around each break belong to the text.
    const char* message;
};

const CautionPage kCautionPages[] = {
    {"images/caution_1.png", "ruvからのお願い",
     "このアプリは \n 基本無料で遊べるけど \n 一部有料アイテムがあるのだ。\n\n 未成年の魔王サマが \n "
     "有料アイテムを購入する際は \n 保護者に許可をもらうか \n 一緒に購入するようにしてほしいのだ"},
    {"images/caution_2.png", "ヴェルカリスからのお願い",
     "このアプリは \n 基本無料で遊べるが \n 一部有料アイテムがある。\n\n もしお前が未成年ならば \n "
     "有料アイテムを購入する際は \n 保護者に許可を得るか \n 一緒に購入するようにしてほしい"},
    {"images/caution_3.png", "dazoからのお願い",
     "このアプリは \n 基本無料で遊べるケド \n 一部有料アイテムがあるわ。\n\n 未成年の魔王様が \n "
     "有料アイテムを購入する時は \n お父さんお母さんに許可をもらうか \n 一緒に購入するようにしてね"},
    {"images/caution_4.png", "zaからのお願い",
     "このアプリは \n 基本無料で遊べるけど \n 一部有料アイテムがあるの。\n\n だからね、もしあなたが未成年なら \n "
     "有料アイテムを購入する際は \n 伯爵様（保護者）に許可をもらうか \n 一緒に購入するようにして？約束よ"},
    {"images/caution_5.png", "zirからのお願い",
     "このアプリは \n 基本無料で遊べるけど \n 一部有料アイテムがあるんだよ。\n\n 未成年の魔王さまが \n "
     "有料アイテムを購入する時は \n 保護者に許可をもらうか \n 一緒に購入するようにしてほしいな"},
};

const int kCautionPageCount = sizeof kCautionPages / sizeof kCautionPages[0];

// An index outside the table reads as an empty row rather than past its end.
const CautionPage& pageAt(int index)
{
    static const CautionPage kEmpty = {"", "", ""};
    return index >= 0 && index < kCautionPageCount ? kCautionPages[index] : kEmpty;
}

} // namespace

std::string getSplashImageFile(int index) { return pageAt(index).imageFile; }

std::string getTitle(int index) { return pageAt(index).title; }

std::string getMessage(int index) { return pageAt(index).message; }

} // namespace velkaris
