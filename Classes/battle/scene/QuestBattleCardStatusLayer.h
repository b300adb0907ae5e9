#pragma once

#include "common/ui/CommonBaseLayer.h"
#include "platform/ui/Widget.h"

#include <string>
#include <vector>

namespace eng {
class Event;
class Touch;
} // namespace eng

namespace velkaris {

class QuestCardSprite;

// The status of one battle card over the battle screen: name, picture,
// movement icon, level, attack, defence, HP as a bar and as current over
// maximum, up to four skills (a touch on one opens its description), the
// icons of its active effects and a close button. The card is read once,
// when the pop-up is built. It pops open in 0.2 s (action tag 500) and takes
// every touch while shown (priority -500, its own widgets first); the close
// button plays "se/details" and shrinks it away.
class QuestBattleCardStatusLayer : public corvane::CommonBaseLayer {
public:
    static constexpr int kOpenActionTag = 500;

    static QuestBattleCardStatusLayer* create(QuestCardSprite* card);

    QuestBattleCardStatusLayer();
    // Logs "QuestBattleCardStatusLayer destructor".
    ~QuestBattleCardStatusLayer() override;

    void onEnter() override;
    void onExit() override;
    virtual bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    virtual void onTouchMoved(eng::Touch* touch, eng::Event* event);
    virtual void onTouchEnded(eng::Touch* touch, eng::Event* event);
    virtual void onTouchCancelled(eng::Touch* touch, eng::Event* event);

    using corvane::CommonBaseLayer::init;
    virtual bool init(QuestCardSprite* card);

    // A skill slot's touch: the description box of skill skillIndex opens
    // as the finger goes down (replacing a box already open).
    void skillBtn(eng::Ref* sender, ui::Widget::TouchEventType type, int skillIndex);
    void closeSkillDescriptionBox(eng::Ref* sender, ui::Widget::TouchEventType type);
    void closeBtn(eng::Ref* sender, ui::Widget::TouchEventType type);

    ui::Widget* getStatusLayout() const;
    // The box while it is open, else null.
    ui::Widget* getSkillDescriptionBox() const;

    // "Fire  LV 3".
    static std::string getSkillCaption(const std::string& name, int level);

private:
    void createStatusLayer();
    void createName();
    void createCardImg();
    void createAttributeImg();
    void createLevel();
    void createAttack();
    void createDefence();
    void createCardHpBar();
    void createCardHpText();
    void createSkill();
    void createBuffIcon();
    void createDownBuffIcon();
    void createCloseBtn();
    void createIconRow(const char* rowName, const std::vector<std::string>& iconPaths);
    void setNumberText(const char* parentName, int value);
    void removeSkillDescriptionBox();

    ui::Widget* m_statusLayout = nullptr;
    ui::Widget* m_skillDescriptionBox = nullptr;
    QuestCardSprite* m_card = nullptr;
    bool m_closing = false;
};

} // namespace velkaris
