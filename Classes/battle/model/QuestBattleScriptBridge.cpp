/*
 * Keeps the single bridge pointer that battle script calls go through; it starts null and is never
 * freed here.
 */
#include "battle/model/QuestBattleScriptBridge.h"

namespace velkaris {

namespace {

QuestBattleScriptBridge* s_bridge = nullptr;

} // namespace

QuestBattleScriptBridge* QuestBattleScriptBridge::getInstance() { return s_bridge; }

void QuestBattleScriptBridge::setInstance(QuestBattleScriptBridge* bridge) { s_bridge = bridge; }

} // namespace velkaris
