#pragma once

#include "battle/model/QuestCardStatus.h"

namespace velkaris {

// One of a card's eleven abnormal statuses (paralysis, poison, ...).
class QuestCardAbnormalStatus : public QuestCardStatus {
public:
    QuestCardAbnormalStatus() = default;
    // In force while its turns are above 0.
    bool isAbnormalStatus() const { return isInForce(); }
};

} // namespace velkaris
