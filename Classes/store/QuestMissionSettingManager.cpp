/*
 * Puts one named getter per mission column on top of a QuestSettingRows, which does the parsing,
 * the index check and the conversion to numbers. Until init has filled the rows the getters return
 * 0 or an empty text, and clearDict brings that state back.
 */
#include "store/QuestMissionSettingManager.h"

namespace velkaris {

QuestMissionSettingManager* QuestMissionSettingManager::getInstance()
{
    static QuestMissionSettingManager* instance = new QuestMissionSettingManager();
    return instance;
}

bool QuestMissionSettingManager::init(std::string json) { return m_rows.init(json); }

void QuestMissionSettingManager::clearDict() { m_rows.clear(); }

int QuestMissionSettingManager::getDictCnt() const { return m_rows.getCount(); }

// A column holding the text "12" comes back as 12. A missing column and a stored "0" cannot be
// told apart here.
int QuestMissionSettingManager::getMissionId(int i) const { return m_rows.getInteger(i, "mission_id"); }

std::string QuestMissionSettingManager::getMissionName(int i) const { return m_rows.getText(i, "mission_name"); }

std::string QuestMissionSettingManager::getMissionName1(int i) const { return m_rows.getText(i, "mission_name1"); }

std::string QuestMissionSettingManager::getMissionName2(int i) const { return m_rows.getText(i, "mission_name2"); }

int QuestMissionSettingManager::getMapId(int i) const { return m_rows.getInteger(i, "map_id"); }

std::string QuestMissionSettingManager::getMissionButtonLayoutId(int i) const
{
    return m_rows.getText(i, "mission_button_layout_id");
}

std::string QuestMissionSettingManager::getMissionRoadId(int i) const
{
    return m_rows.getText(i, "mission_road_id");
}

} // namespace velkaris
