#pragma once

#include "common/ui/CommonXTLayer.h"

#include <string>
#include <vector>

namespace eng {
class Event;
class Touch;
} // namespace eng

namespace velkaris {

// The full screens around the battle that act only through their widgets
// and dialogs (the defeat screen, the two revival screens, the skill chain
// page): a gesture layer that claims every touch and does nothing with it,
// whose gesture hooks are all empty, that plays "bgm/quest" on entering
// (not restarted when it plays already) and releases the layout animations
// on leaving.
class QuestBattleScreenLayer : public corvane::CommonXTLayer {
public:
    ~QuestBattleScreenLayer() override;

    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;
    std::string getPlayDefaultBgm() override;
    void xtTouchesBegan(const std::vector<eng::Touch*>& touches, eng::Event* event) override;
    void xtTouchesMoved(const std::vector<eng::Touch*>& touches, eng::Event* event) override;
    void xtTouchesEnded(const std::vector<eng::Touch*>& touches, eng::Event* event) override;
    void xtTouchesBegan(const eng::Vec2& position) override;
    void xtTouchesMoved(const eng::Vec2& position) override;
    void xtTouchesEnded(const eng::Vec2& position) override;
    void xtTapGesture(const eng::Vec2& position) override;
    void xtDoubleTapGesture(const eng::Vec2& position) override;
    void xtLongTapGesture(const eng::Vec2& position) override;
    void xtSwipeGesture(corvane::XTTouchDirection direction, float distance, float speed) override;

protected:
    QuestBattleScreenLayer();
};

} // namespace velkaris
