#pragma once

#include "platform/engine/actions/ActionInterval.h"

namespace eng {

// Hides and shows the node `times` times over the duration; at its end (and
// when stopped early) the node gets back the visibility it had at the start.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, int times);

    bool init(float duration, int times);

    Blink* clone() const override;
    // The same blinking.
    Blink* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    int m_times = 0;
    bool m_originalVisible = true;
};

} // namespace eng
