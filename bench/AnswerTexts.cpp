#include "AnswerTexts.h"

#include <fstream>
#include <sstream>

#ifndef VELKARIS_SOURCE_DIR
// Without the build's definition, paths are relative to the working directory.
#define VELKARIS_SOURCE_DIR "."
#endif

std::string AnswerTexts::sourceDir()
{
    return VELKARIS_SOURCE_DIR;
}

std::string AnswerTexts::questList(int rows)
{
    std::string text = "[";
    for (int i = 1; i <= rows; ++i) {
        const std::string id = std::to_string(i);
        // Ten rows make a chapter: row 10 gives "1-10", row 11 gives "2-1".
        const std::string chapter = std::to_string((i - 1) / 10 + 1) + "-" + std::to_string((i - 1) % 10 + 1);
        const std::string enemy = std::to_string(12500000 + i * 3);
        if (i > 1) {
            text += ',';
        }
        text += "{\"quest_id\":\"" + id + "\",\"quest_name\":\"" + chapter + " クエスト\",\"quest_description\":\"" + chapter
            + " 森の奥に棲む魔物を討伐せよ。\",\"quest_type\":\"" + std::to_string(i % 3 + 1) + "\",\"mission_id\":\""
            + std::to_string((i - 1) / 10 + 1) + "\",\"bgm_path\":\"bgm/quest\",\"enemy_id1\":\"" + enemy
            + "\",\"bgm_path1\":\"bgm/battle\",\"enemy_id2\":\"" + enemy + "1\",\"bgm_path2\":\"bgm/battle\",\"enemy_id3\":\""
            + (i % 2 == 0 ? enemy + "2" : "") + "\",\"bgm_path3\":\"" + (i % 2 == 0 ? "bgm/boss" : "")
            + "\",\"enemy_id4\":\"\",\"bgm_path4\":\"\",\"enemy_id5\":\"\",\"bgm_path5\":\"\",\"enemy_id6\":\"\","
              "\"bgm_path6\":\"\",\"last_version_no\":\"" + std::to_string(i % 7 + 1) + "\"}";
    }
    text += "]";
    return text;
}

std::string AnswerTexts::serverDocument(const std::string& path)
{
    // A file that cannot be opened inserts nothing into the stream, which leaves the text empty.
    std::ifstream file(sourceDir() + "/tools/gameserver/data/" + path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string AnswerTexts::requestJson(std::size_t bytes)
{
    std::string text = "{";
    // The size is checked before a member is added, so the last one may overshoot: 21 gives 20
    // bytes, 22 gives 46.
    for (int i = 0; text.size() + 2 < bytes; ++i) {
        if (i > 0) {
            text += ',';
        }
        switch (i % 4) {
        case 0:
            text += "\"card_id_" + std::to_string(i) + "\":\"" + std::to_string(5100 + i) + "\"";
            break;
        case 1:
            text += "\"user_name_" + std::to_string(i) + "\":\"リイネ\"";
            break;
        case 2:
            text += "\"position_" + std::to_string(i) + "\":\"2,3\"";
            break;
        default:
            text += "\"message_" + std::to_string(i) + "\":\"Hello, world! (100%)\"";
            break;
        }
    }
    text += "}";
    return text;
}
