#pragma once

#include <string>

namespace eng {
class Dictionary;
} // namespace eng

namespace velkaris {

// The battle records kept on the device until the server takes them: one
// file per record in the writable path's "s2log/" folder, each one
// dictionary of text values. Its one state is the carrier name held for a
// battle; main thread only.
class S2logModel {
public:
    // One record by name, as the device keeps it and the upload sends it:
    // each field under the key of its name in snake case ("src_mass_no").
    // What the caller leaves unset is "" or 0.
    struct Record {
        std::string localTime;
        int type = 0;
        int logLevel = 0;
        std::string message1;
        std::string message2;
        int questId = 0;
        int waveNo = 0;
        // The acting card.
        int srcSpriteId = 0;
        int srcSideType = 0;
        int srcMassNo = 0;
        std::string srcSkillClass;
        int srcCardId = 0;
        int srcCardLevel = 0;
        int srcCardMoveType = 0;
        int srcCardAttribute = 0;
        int srcAttackValue = 0;
        int srcAttackType = 0;
        int srcSkillLevel = 0;
        int srcChainCnt = 0;
        // The card it acted on.
        int targetSpriteId = 0;
        int targetType = 0;
        int massNo = 0;
        int cardId = 0;
        int cardLevel = 0;
        int cardAttribute = 0;
        int maxHpValue = 0;
        int damageFlag = 0;
        int recoveryFlag = 0;
        int instantDeathFlag = 0;
        int beforeHpValue = 0;
        int afterHpValue = 0;
        int damageValue = 0;
        int recoveryValue = 0;
        int massNoAfterBodyBlow = 0;
    };

    // The record folder: the stored writable path + "s2log/" (the engine's
    // writable path while the common cache holds none, so a record never
    // lands in the working folder).
    static std::string getS2logDirPath();

    // getS2logDirPath() + "s2log_<time>_<first>_<second>_<third>.log", the
    // ids in decimal. Touches no file.
    static std::string getS2logFullPath(std::string time, int firstId, int secondId, int thirdId);

    // The device's carrier name, asked of the Java side once when a battle
    // begins: until releaseCarrierName(), each record takes that name
    // instead of asking again (a call into the Java side for every record
    // written, on the frame).
    static void holdCarrierName();
    static void releaseCarrierName();

    // Writes one record of 35 text values (numbers in decimal), the
    // device's carrier name among them (the one held, or asked for now). The folder is created when missing. A path that
    // is taken already (same second, same ids) is never overwritten: the
    // record goes to the first free name with "-1", "-2", ... before ".log".
    // The frame spends nothing on the disk: the record's text is handed to
    // the file stand-in's writer thread (FileUtils::createFileLater), which
    // makes the new file in one write without a sync, so that the system
    // keeps it through an app crash; syncS2Log() puts it on the disk. Every
    // later look at the folder (the upload's listing, loadS2Log, clearS2Log)
    // sees it. Logs success (with the path written) or failure (with the
    // path asked for) in a later frame; tells the caller nothing.
    static void saveS2Log(const std::string& path, const Record& record);
    // The same record by position; srcTargetGroupId, srcAttackRangeType,
    // targetTargetGroupId, attackCount and dropItemStatus are accepted and
    // not stored.
    static void saveS2Log(std::string path, std::string localTime, int type, int logLevel, std::string message1,
                          std::string message2, int questId, int waveNo, int srcSpriteId, int srcSideType,
                          int srcTargetGroupId, int srcMassNo, std::string srcSkillClass, int srcCardId,
                          int srcCardLevel, int srcCardMoveType, int srcCardAttribute, int srcAttackValue,
                          int srcAttackRangeType, int srcAttackType, int srcSkillLevel, int srcChainCnt,
                          int targetSpriteId, int targetTargetGroupId, int targetType, int massNo, int cardId,
                          int cardLevel, int cardAttribute, int maxHpValue, int damageFlag, int recoveryFlag,
                          int instantDeathFlag, int beforeHpValue, int afterHpValue, int attackCount,
                          int damageValue, int recoveryValue, int massNoAfterBodyBlow, int dropItemStatus);

    // The record kept at path, autoreleased; null when there is no regular
    // file there or it does not read as one dictionary of texts (a torn or
    // foreign file is skipped, never a crash).
    static eng::Dictionary* loadS2Log(const std::string& path);

    // The folder holds at least one file (a record not sent yet).
    static bool hasS2Log();
    // Puts every record written so far on the disk, on the file stand-in's
    // worker: the battle asks once at the end of each side's turn, so that a
    // power loss takes at most the turn being played and no frame waits.
    static void syncS2Log();

    // Removes the folder with every record in it; no folder is no error.
    static void clearS2Log();
};

} // namespace velkaris
