#pragma once

#include "platform/engine/actions/ActionInterval.h"

#include <vector>

namespace eng {

// Runs actions at the same time; its duration is the longest of theirs. Each
// child gets update(1) and stop() when its own duration has passed.
class Spawn : public ActionInterval {
public:
    // create(a, b, nullptr): the actions up to the first null.
    template <typename... Rest>
    static Spawn* create(FiniteTimeAction* first, Rest... rest)
    {
        return createWithVector(std::vector<FiniteTimeAction*>{first, rest...});
    }
    static Spawn* createWithVector(const std::vector<FiniteTimeAction*>& actions);

    Spawn();
    ~Spawn() override;
    // Retains the actions.
    bool init(const std::vector<FiniteTimeAction*>& actions);

    Spawn* clone() const override;
    // The children's reverses; null when one has none.
    Spawn* reverse() const override;
    // Starts every child.
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    const std::vector<FiniteTimeAction*>& getActions() const;

private:
    std::vector<FiniteTimeAction*> m_actions;
    std::vector<bool> m_running;
};

} // namespace eng
