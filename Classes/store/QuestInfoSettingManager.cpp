/*
 * Serves the quest master, loaded from JSON by init, through one shared instance. Most getters
 * take a row index, which callers run from 0 up to getDictCnt(), and read one named column of that
 * row. The wave getters build the column name from a wave number, while isLastQuest searches the
 * rows by ids.
 */
#include "store/QuestInfoSettingManager.h"

namespace velkaris {

namespace {

// Waves count from 1 and both ends are valid, matching columns numbered 1 to 6.
const int kFirstWave = 1;
const int kLastWave = 6;
// The quest type whose quests end a mission.
const int kMainQuestType = 1;

bool isWave(int wave) { return wave >= kFirstWave && wave <= kLastWave; }

} // namespace

QuestInfoSettingManager* QuestInfoSettingManager::getInstance()
{
    // Made on the first call and kept until the program ends.
    static QuestInfoSettingManager* instance = new QuestInfoSettingManager();
    return instance;
}

bool QuestInfoSettingManager::init(std::string json) { return m_rows.init(json); }

void QuestInfoSettingManager::clearDict() { m_rows.clear(); }

int QuestInfoSettingManager::getDictCnt() const { return m_rows.getCount(); }

int QuestInfoSettingManager::getQuestId(int i) const { return m_rows.getInteger(i, "quest_id"); }

int QuestInfoSettingManager::getMissionId(int i) const { return m_rows.getInteger(i, "mission_id"); }

int QuestInfoSettingManager::getQuestType(int i) const { return m_rows.getInteger(i, "quest_type"); }

std::string QuestInfoSettingManager::getQuestName(int i) const { return m_rows.getText(i, "quest_name"); }

std::string QuestInfoSettingManager::getQuestDescription(int i) const
{
    return m_rows.getText(i, "quest_description");
}

int QuestInfoSettingManager::getRequireVitality(int i) const { return m_rows.getInteger(i, "require_vitality"); }

std::string QuestInfoSettingManager::getStartStoryId(int i) const { return m_rows.getText(i, "start_story_id"); }

std::string QuestInfoSettingManager::getEndStoryId(int i) const { return m_rows.getText(i, "end_story_id"); }

std::string QuestInfoSettingManager::getQuestBg(int i) const { return m_rows.getText(i, "quest_bg"); }

int QuestInfoSettingManager::getBeforeBattleVoiceType(int i) const
{
    return m_rows.getInteger(i, "before_battle_voice_type");
}

// The wave comes before the row index. Wave 3 reads "enemy_id3"; wave 0 or 7 gives 0 without a
// lookup.
int QuestInfoSettingManager::getEnemyId(int wave, int i) const
{
    return isWave(wave) ? m_rows.getInteger(i, "enemy_id" + std::to_string(wave)) : 0;
}

std::string QuestInfoSettingManager::getBgmPath(int wave, int i) const
{
    return isWave(wave) ? m_rows.getText(i, "bgm_path" + std::to_string(wave)) : std::string();
}

// The last quest is the one in the latest matching row, not the one with the highest id: with main
// quests 51, 53, 52 in that order, only 52 passes.
bool QuestInfoSettingManager::isLastQuest(int missionId, int questId) const
{
    // Keeps a mission without main quests from matching a questId of 0.
    bool found = false;
    int last = 0;
    for (int i = 0; i < m_rows.getCount(); ++i) {
        // A row that lacks one of the three keys would read as 0 and could
        // pass for a quest of mission 0.
        if (!m_rows.hasText(i, "mission_id") || !m_rows.hasText(i, "quest_type") || !m_rows.hasText(i, "quest_id")) {
            continue;
        }
        if (getMissionId(i) == missionId && getQuestType(i) == kMainQuestType) {
            found = true;
            last = getQuestId(i);
        }
    }
    return found && last == questId;
}

} // namespace velkaris
