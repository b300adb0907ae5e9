#pragma once

#include "platform/engine/base/Vec2.h"
#include "platform/engine/nodes/Node.h"

#include <deque>

namespace velkaris {

class QuestCardModel;
class QuestCardSprite;
class QuestMassNormalModel;
class TurnBehindCharacterLog;
class TurnBehindLogSummary;
class VelkarisSprite;

// The effects at the end of a side's turn (damage over time): a rising
// number with "se/damage" on each damaged card, then its HP bar (where a
// death shows), and for a card that was dead already a treasure box that
// bounces and flies to its counter. Finished one frame after it starts:
// the numbers and boxes overlap the next step.
class QuestTurnBehindAnimationModel : public eng::Node {
public:
    enum State { STATE_IDLE = 0, STATE_PLAYING = 1, STATE_FINISHED = 2 };

    // A treasure box waiting for its flight.
    struct sDropItems {
        sDropItems(VelkarisSprite* icon, int itemKind, const eng::Vec2& target)
            : sprite(icon), kind(itemKind), position(target)
        {
        }
        VelkarisSprite* sprite; // retained while queued
        int kind;               // 1 bronze, 2 silver, 3 gold (others drop as gold)
        eng::Vec2 position;     // the drop counter's icon
    };

    // The process-wide instance, made on first use and never freed.
    static QuestTurnBehindAnimationModel* getInstance();

    ~QuestTurnBehindAnimationModel() override;
    using eng::Node::init;
    // Keeps the arguments (none owned); state 0. Boxes whose layer has gone
    // are forgotten.
    virtual bool init(eng::Node* layer, QuestMassNormalModel* grid, QuestCardModel* cardModel,
                      TurnBehindLogSummary* summary);
    void executeAnimation();
    bool isAnimationFinished() const;
    void executePoisonAnimation(QuestCardSprite* card, TurnBehindCharacterLog* characterLog);
    bool popDrapItem(const eng::Vec2& position, TurnBehindCharacterLog* characterLog);
    // Sends every queued box to its counter, 0.25 s apart.
    bool playGetDrapItemAnime();
    void updateDropItemStatus(int kind);

    int getState() const { return m_state; }
    int getDropItemCount() const { return static_cast<int>(m_dropItems.size()); }

private:
    QuestTurnBehindAnimationModel() = default;

    static QuestTurnBehindAnimationModel* m_instance;

    int m_state = STATE_IDLE;
    eng::Node* m_layer = nullptr;
    QuestMassNormalModel* m_questMassModel = nullptr;
    QuestCardModel* m_questCardModel = nullptr;
    TurnBehindLogSummary* m_summary = nullptr;
    std::deque<sDropItems> m_dropItems;
};

} // namespace velkaris
