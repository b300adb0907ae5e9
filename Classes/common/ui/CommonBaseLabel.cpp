/*
 * Applies the device class's font adjustments at the moment a setter is called; a label already
 * set does not follow later changes.
 */
#include "common/ui/CommonBaseLabel.h"

#include "common/app/CommonAppManager.h"

#include <utility>

namespace corvane {

CommonBaseLabel* CommonBaseLabel::create() { return eng::createObject<CommonBaseLabel>(); }

CommonBaseLabel::CommonBaseLabel() { setSystemFontName("Arial"); }

CommonBaseLabel::~CommonBaseLabel() = default;

bool CommonBaseLabel::init() { return eng::Label::init(); }

void CommonBaseLabel::onEnter() { eng::Label::onEnter(); }

void CommonBaseLabel::onExit() { eng::Label::onExit(); }

void CommonBaseLabel::setBaseSystemFontSize(float size)
{
    // With an addition of 2, a design size of 20 becomes 22. Pass the design size, not the label's
    // current size, or the addition counts twice.
    setSystemFontSize(size + CommonAppManager::getInstance()->getAdjustLabelAddFontSize());
}

void CommonBaseLabel::setBaseSystemFontName(std::string name)
{
    std::string replacement = CommonAppManager::getInstance()->getAdjustLabelReplaceFontName();
    if (!replacement.empty()) {
        name = std::move(replacement);
    }
    setSystemFontName(name);
}

} // namespace corvane
