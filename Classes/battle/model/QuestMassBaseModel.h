#pragma once

namespace velkaris {

// The base of the battle grid. Never deleted through this type.
class QuestMassBaseModel {
public:
    virtual bool init() { return true; }

protected:
    QuestMassBaseModel() = default;
    ~QuestMassBaseModel() = default;
};

} // namespace velkaris
