#pragma once

#include "platform/engine/actions/ActionInterval.h"

#include <vector>

namespace eng {

// Runs actions one after the other; its duration is the sum of theirs. Every
// child gets update(1) and stop() before the next one starts, also when one
// frame covers several children, so callbacks happen in order and at the
// frame in which their moment has come.
class Sequence : public ActionInterval {
public:
    // create(a, b, c, nullptr): the actions up to the first null.
    template <typename... Rest>
    static Sequence* create(FiniteTimeAction* first, Rest... rest)
    {
        return createWithVector(std::vector<FiniteTimeAction*>{first, rest...});
    }
    // The actions up to the first null; an empty list gives an empty sequence.
    static Sequence* createWithVector(const std::vector<FiniteTimeAction*>& actions);

    Sequence();
    ~Sequence() override;
    // Retains the actions.
    bool init(const std::vector<FiniteTimeAction*>& actions);

    // Clones of the children.
    Sequence* clone() const override;
    // The children's reverses in the opposite order; null when one has none.
    Sequence* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    const std::vector<FiniteTimeAction*>& getActions() const;

private:
    std::vector<FiniteTimeAction*> m_actions;
    std::vector<double> m_ends; // end of each child, seconds from the start
    std::size_t m_next = 0;     // first child that has not finished
    bool m_nextStarted = false;
};

} // namespace eng
