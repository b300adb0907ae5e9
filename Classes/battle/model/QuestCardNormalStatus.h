#pragma once

#include "battle/model/QuestCardStatus.h"

namespace velkaris {

// A card's beneficial status (avoid).
class QuestCardNormalStatus : public QuestCardStatus {
public:
    QuestCardNormalStatus() = default;
    // In force while its turns are above 0.
    bool isNormalStatus() const { return isInForce(); }
};

} // namespace velkaris
