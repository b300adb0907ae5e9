/*
 * A base layer for battle screens: it adds to the common layer the release of animation actions on
 * exit, the path of the gauge layout, and a 32-bit millisecond clock whose differences survive
 * wrap-around.
 */
#include "battle/scene/QuestBattleBaseLayer.h"

#include "common/ui/CommonAnimationManager.h"
#include "platform/engine/base/Ref.h"
#include "platform/engine/scheduling/Clock.h"

namespace velkaris {

namespace {

const char* const kBattleGaugeUiFolder = "ccs/BattleGaugeUi_1";
const char* const kBattleGaugeUiFile = "BattleGaugeUi_1.json";

} // namespace

QuestBattleBaseLayer* QuestBattleBaseLayer::create() { return eng::createObject<QuestBattleBaseLayer>(); }

QuestBattleBaseLayer::QuestBattleBaseLayer() = default;

QuestBattleBaseLayer::~QuestBattleBaseLayer() = default;

void QuestBattleBaseLayer::onEnter() { corvane::CommonXTLayer::onEnter(); }

void QuestBattleBaseLayer::onExit()
{
    corvane::CommonXTLayer::onExit();
    corvane::CommonAnimationManager::getInstance()->releaseActions();
}

bool QuestBattleBaseLayer::init() { return corvane::CommonXTLayer::init(); }

std::string QuestBattleBaseLayer::getPlayDefaultBgm() { return ""; }

std::string QuestBattleBaseLayer::getBattleGaugeUiJsonFullPath()
{
    return std::string(kBattleGaugeUiFolder) + "/" + kBattleGaugeUiFile;
}

int32_t QuestBattleBaseLayer::getTime() const
{
    const int64_t now = eng::Clock::getInstance()->epochMicroseconds();
    return toMilliseconds(now / 1000000, now % 1000000);
}

// 5 s and 250999 microseconds give 5250, as the division drops what is below a millisecond. The
// result wraps about every 49.7 days and can be negative, so compare two times only through
// getElapsedTime.
int32_t QuestBattleBaseLayer::toMilliseconds(int64_t seconds, int64_t microseconds)
{
    // Unsigned: the 32-bit product wraps as the platform's does, without
    // the undefined overflow of a signed one.
    const uint32_t milliseconds = static_cast<uint32_t>(seconds) * 1000u + static_cast<uint32_t>(microseconds / 1000);
    return static_cast<int32_t>(milliseconds);
}

// Unsigned subtraction stays right across the wrap: from 2147483647 to -2147483648 gives 1. Gaps
// must stay under 2^31 ms, about 24.8 days, or the result turns negative.
int32_t QuestBattleBaseLayer::getElapsedTime(int32_t from, int32_t to)
{
    return static_cast<int32_t>(static_cast<uint32_t>(to) - static_cast<uint32_t>(from));
}

} // namespace velkaris
