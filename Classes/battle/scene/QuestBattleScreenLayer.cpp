/*
 * Gives screens that work through their own widgets a set of do-nothing input handlers.
 * onTouchBegan answers true, so a press is claimed here, and the handlers that would follow it
 * have empty bodies. Only onExit and getPlayDefaultBgm have an effect of their own, and a subclass
 * that wants a gesture overrides just that one hook.
 */
#include "battle/scene/QuestBattleScreenLayer.h"

#include "common/ui/CommonAnimationManager.h"

namespace velkaris {

QuestBattleScreenLayer::QuestBattleScreenLayer() = default;

QuestBattleScreenLayer::~QuestBattleScreenLayer() = default;

void QuestBattleScreenLayer::onExit()
{
    // The base class leaves first and the shared animation manager is emptied after it. A subclass
    // with its own onExit has to call this one, or the release does not happen.
    corvane::CommonXTLayer::onExit();
    corvane::CommonAnimationManager::getInstance()->releaseActions();
}

bool QuestBattleScreenLayer::onTouchBegan(eng::Touch*, eng::Event*) { return true; }

void QuestBattleScreenLayer::onTouchMoved(eng::Touch*, eng::Event*) {}

void QuestBattleScreenLayer::onTouchEnded(eng::Touch*, eng::Event*) {}

void QuestBattleScreenLayer::onTouchCancelled(eng::Touch*, eng::Event*) {}

std::string QuestBattleScreenLayer::getPlayDefaultBgm() { return "bgm/quest"; }

void QuestBattleScreenLayer::xtTouchesBegan(const std::vector<eng::Touch*>&, eng::Event*) {}

void QuestBattleScreenLayer::xtTouchesMoved(const std::vector<eng::Touch*>&, eng::Event*) {}

void QuestBattleScreenLayer::xtTouchesEnded(const std::vector<eng::Touch*>&, eng::Event*) {}

void QuestBattleScreenLayer::xtTouchesBegan(const eng::Vec2&) {}

void QuestBattleScreenLayer::xtTouchesMoved(const eng::Vec2&) {}

void QuestBattleScreenLayer::xtTouchesEnded(const eng::Vec2&) {}

void QuestBattleScreenLayer::xtTapGesture(const eng::Vec2&) {}

void QuestBattleScreenLayer::xtDoubleTapGesture(const eng::Vec2&) {}

void QuestBattleScreenLayer::xtLongTapGesture(const eng::Vec2&) {}

void QuestBattleScreenLayer::xtSwipeGesture(corvane::XTTouchDirection, float, float) {}

} // namespace velkaris
