#pragma once

#include "common/ui/CommonBaseLayer.h"
#include "platform/ui/Widget.h"

#include <cstdint>

namespace eng {
class Event;
class Touch;
} // namespace eng

namespace velkaris {

class HttpDataNewQuestDeckSchemeArrayResponse;
class HttpDataNewQuestFriendArrayResponse;

// The deck choice's modal pop-up of one card: its picture, name, level,
// attack, defence, move type and the skills the quest uses, read from a
// deck card of the deck answer or from the friend's leader card. A skill
// tapped shows its description in a box ("ccs/CardStatus_pop_sub"), one box
// at a time; the close button fades the pop-up away. The pop-up holds every
// touch while it is shown. It points at the answer it reads, which the deck
// choice keeps alive.
class DeckSelectCardStatusLayer : public corvane::CommonBaseLayer {
public:
    enum OWNER_TYPE : int32_t { OWNER_TYPE_DECK = 0, OWNER_TYPE_FRIEND = 1 };

    // The opening animation's tag.
    static constexpr int kOpenActionTag = 500;

    // Autoreleased; null when init fails.
    static DeckSelectCardStatusLayer* create(HttpDataNewQuestDeckSchemeArrayResponse* deckResponse, int deckIndex,
                                             int cardIndex);
    static DeckSelectCardStatusLayer* create(HttpDataNewQuestFriendArrayResponse* friendResponse, int friendIndex);

    DeckSelectCardStatusLayer();
    // Logs "DeckSelectCardStatusLayer destructor".
    ~DeckSelectCardStatusLayer() override;

    void onEnter() override;
    void onExit() override;
    // Every touch that reaches the pop-up stays there.
    virtual bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    virtual void onTouchMoved(eng::Touch* touch, eng::Event* event);
    virtual void onTouchEnded(eng::Touch* touch, eng::Event* event);
    virtual void onTouchCancelled(eng::Touch* touch, eng::Event* event);

    using corvane::CommonBaseLayer::init;
    // False only when the base layer cannot initialise.
    virtual bool init(HttpDataNewQuestDeckSchemeArrayResponse* deckResponse, int deckIndex, int cardIndex);
    virtual bool init(HttpDataNewQuestFriendArrayResponse* friendResponse, int friendIndex);

    void createStatusLayer(OWNER_TYPE owner);
    void skillBtn(eng::Ref* sender, ui::Widget::TouchEventType type, OWNER_TYPE owner, int skillIndex);
    void closeBtn(eng::Ref* sender, ui::Widget::TouchEventType type);
    void closeSkillDescriptionBox(eng::Ref* sender, ui::Widget::TouchEventType type);

    ui::Widget* getStatusLayout() const;
    // The box shown; null when none is.
    ui::Widget* getSkillDescriptionLayout() const;

private:
    void listenToTouches();
    void openAnimated();

    ui::Widget* m_statusLayout = nullptr;
    ui::Widget* m_skillDescriptionLayout = nullptr;
    HttpDataNewQuestDeckSchemeArrayResponse* m_deckSchemeResponse = nullptr;
    HttpDataNewQuestFriendArrayResponse* m_friendArrayResponse = nullptr;
    int m_deckIndex = 0;
    int m_cardIndex = 0;
    int m_friendIndex = 0;
};

} // namespace velkaris
