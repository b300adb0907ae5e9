/*
 * Holds a fixed table of story rows and hands it out by reference. The resource rows at the top
 * list files separated by commas, and the numbers in the command rows stay inside those lists: 0
 * and 1 for two backgrounds and two tunes, 0 to 2 for three character pictures.
 */
#include "debug/DebugSampleStory.h"

namespace velkaris {

const std::vector<DebugSampleStory::Row>& DebugSampleStory::getRows()
{
    // Built once, on the first call, and kept until the program ends, so the reference stays valid
    // and later calls copy nothing. Each brace fills funcName, settingName, charaId, charaName and
    // message in turn. Throughout the table right goes with character 0, center with 1 and left
    // with 2, so a new row should keep that pairing.
    static const std::vector<Row> rows = {
        {"bgImgData", "bg/1_640x200.png,images/ccs/BattleUi_1/battle_bg_01.png", "", "", ""},
        {"bgEffectData", "", "", "", ""},
        {"charaImgData", "images/damage_bg.png,images/loading_card_e_110x110.png,loading_card_100x100.png", "", "", ""},
        {"cgImgData", "", "", "", ""},
        {"bgmData", "bgm/quest2,bgm/quest3", "", "", ""},
        {"setBg", "0", "", "", ""},
        {"startBgm", "0", "", "", ""},
        {"charaSet", "right", "0", "", ""},
        {"charaSet", "center", "1", "", ""},
        {"charaSet", "left", "2", "", ""},
        {"talk", "other", "", "", "ついにあの日が到来する"},
        {"talk", "other2", "", "", "空が赤く染まった"},
        {"talk", "right", "0", "謎の男１", "ここはどこだ"},
        {"talk", "center", "1", "謎の男２", "静かにしろ"},
        {"talk", "left", "2", "謎の男３", "誰か来る"},
        {"talk", "right2", "0", "謎の男１", "逃げろ！"},
        {"talk", "center2", "1", "謎の男２", "間に合わない！"},
        {"talk", "left2", "2", "謎の男３", "伏せろ！"},
        {"setBg", "1", "", "", ""},
        {"startBgm", "1", "", "", ""},
        {"fadeOut", "rightOut,1.0", "0", "", ""},
        {"talk", "center", "1", "謎の男２", "一人減ったな"},
        {"fadeIn", "right,1.0", "0", "", ""},
        {"talk", "right", "0", "謎の男１", "戻ってきたぞ"},
        {"fadeOut", "leftOut,1.0", "2", "", ""},
        {"talk", "center", "1", "謎の男２", "また一人"},
        {"fadeIn", "left,1.0", "2", "", ""},
        {"talk", "left", "2", "謎の男３", "忘れ物だ"},
        {"scaleBy", "1.0,2.0", "1", "", ""},
        {"talk", "center2", "1", "謎の男２", "大きくなった！"},
        {"charaDisp", "0", "2", "", ""},
        {"charaDisp", "0", "1", "", ""},
        {"talk", "other", "", "", "静寂が訪れた"},
        {"fadeIn", "center,0.5", "1", "", ""},
        {"talk", "center", "1", "謎の男２", "まだいるぞ"},
        {"fadeIn", "left,0.5", "2", "", ""},
        {"charaDisp", "1", "0", "", ""},
        {"talk", "right", "0", "謎の男１", "行こう"},
        {"talk", "left", "2", "謎の男３", "ああ"},
        {"talk", "other", "", "", "三人は歩き出した"},
        {"MoveBy", "right,2.0", "0", "", ""},
        {"talk", "right", "0", "謎の男１", "戦いの時だ"},
        {"talk", "other2", "", "", "戦闘開始"},
    };
    return rows;
}

} // namespace velkaris
