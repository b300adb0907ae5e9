/*
 * Holds the one installed narration player for the whole program: null until setInstance stores
 * one, and never deleted here.
 */
#include "battle/model/QuestTutorialNarrationPlayer.h"

namespace velkaris {

namespace {

QuestTutorialNarrationPlayer* s_player = nullptr;

} // namespace

QuestTutorialNarrationPlayer* QuestTutorialNarrationPlayer::getInstance() { return s_player; }

void QuestTutorialNarrationPlayer::setInstance(QuestTutorialNarrationPlayer* player) { s_player = player; }

} // namespace velkaris
