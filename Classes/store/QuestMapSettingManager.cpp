/*
 * Answers from the fixed values below, so the getters work without init and their answers cannot
 * change during a run.
 */
#include "store/QuestMapSettingManager.h"

namespace velkaris {

namespace {

const int kMapId = 1;
const char* const kMapFolder = "ccs/Map1Ui_1";
const char* const kMapFile = "Map1Ui_1.json";

} // namespace

QuestMapSettingManager* QuestMapSettingManager::getInstance()
{
    // Never deleted, so code that runs during static destruction can still use it.
    static QuestMapSettingManager* instance = new QuestMapSettingManager();
    return instance;
}

bool QuestMapSettingManager::init(bool) { return true; }

int QuestMapSettingManager::getMapId() const { return kMapId; }

std::string QuestMapSettingManager::getMapDataPath() const
{
    return std::string(kMapFolder) + "/" + kMapFile;
}

} // namespace velkaris
