/*
 * Plays a summary's lines one after another as fading panels in the middle of the given layer.
 * init stores the layer and the summary and puts the state back to idle; executeAnimation then
 * schedules all lines at once, each with its own start delay, and returns. The caller polls
 * isAnimationFinished, which turns true when the last line has faded out, or at once if there is
 * nothing to show. An init has to come before each play, since only it leaves the finished state.
 */
#include "battle/playback/LineNarrationAnimationModel.h"

#include "battle/log/LineNarrationLog.h"
#include "battle/log/LineNarrationLogSummary.h"
#include "platform/engine/actions/CallFunc.h"
#include "platform/engine/actions/DelayTime.h"
#include "platform/engine/actions/FadeIn.h"
#include "platform/engine/actions/FadeOut.h"
#include "platform/engine/actions/Sequence.h"
#include "platform/engine/nodes/Layer.h"
#include "platform/engine/nodes/Sprite.h"
#include "platform/engine/textures/Label.h"

#include <vector>

namespace velkaris {

LineNarrationAnimationModel* LineNarrationAnimationModel::m_instance = nullptr;

LineNarrationAnimationModel* LineNarrationAnimationModel::getInstance()
{
    if (m_instance == nullptr) {
        m_instance = new LineNarrationAnimationModel();
    }
    return m_instance;
}

bool LineNarrationAnimationModel::init(eng::Node* layer, LineNarrationLogSummary* summary)
{
    m_layer = layer;
    m_summary = summary;
    m_state = STATE_IDLE;
    return true;
}

void LineNarrationAnimationModel::executeAnimation() { lineNarrationAnimation(); }

void LineNarrationAnimationModel::lineNarrationAnimation()
{
    // A null summary counts as no lines. A missing layer ends the play too: nothing could run the
    // actions, so the caller would wait forever.
    const int count = m_summary != nullptr ? m_summary->getLineNarrationLogListCount() : 0;
    if (count == 0 || m_layer == nullptr) {
        m_state = STATE_FINISHED;
        return;
    }
    const eng::Size size = m_layer->getContentSize();
    m_container = eng::Layer::create();
    float start = 0.0f;
    for (int i = 0; i < count; ++i) {
        const LineNarrationLog* line = m_summary->getLineNarrationLog(i);
        const bool last = i == count - 1;
        eng::Sprite* panel = eng::Sprite::create("images/narration_bg.png");
        panel->setPosition(eng::Vec2(size.width / 2.0f, size.height / 2.0f));
        panel->setOpacity(0);
        m_container->addChild(panel);

        eng::Label* text =
            eng::Label::createWithSystemFont(line->getLineMessage(), "Arial", 27.0f, eng::Size(0.0f, 0.0f),
                                             eng::TextHAlignment::CENTER, eng::TextVAlignment::TOP);
        text->setHorizontalAlignment(eng::TextHAlignment::LEFT);
        text->setColor(eng::Color3B::WHITE);
        text->setOpacity(0);
        const eng::Size panelSize = panel->getContentSize();
        text->setPosition(eng::Vec2(panelSize.width / 2.0f, panelSize.height / 2.0f));
        panel->addChild(text);

        const float shown = line->getDisplayTime();
        // The steps are built anew for panel and text, so each node runs its own actions. On the
        // last line both set the finished state; the second time changes nothing.
        for (eng::Node* node : std::vector<eng::Node*>{panel, text}) {
            std::vector<eng::FiniteTimeAction*> steps = {eng::DelayTime::create(start), eng::FadeIn::create(0.2f),
                                                         eng::DelayTime::create(shown), eng::FadeOut::create(0.2f)};
            if (last) {
                steps.push_back(eng::CallFunc::create([this]() { m_state = STATE_FINISHED; }));
            }
            node->runAction(eng::Sequence::createWithVector(steps));
        }
        // The 0.4 covers the two fades of 0.2 s. Lines shown for 2 s and 3 s start at 0 s and 2.4
        // s, and the play ends at 5.8 s.
        start += shown + 0.4f;
    }
    m_layer->addChild(m_container, 50);
}

bool LineNarrationAnimationModel::isAnimationFinished() const { return m_state == STATE_FINISHED; }

} // namespace velkaris
