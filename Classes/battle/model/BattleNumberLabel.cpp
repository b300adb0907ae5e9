/*
 * Sets up the shared look of battle numbers once, in init, so that the playback only has to fill
 * in what differs from number to number.
 */
#include "battle/model/BattleNumberLabel.h"

#include "platform/engine/base/Color4B.h"
#include "platform/engine/base/Size.h"
#include "platform/engine/textures/TTFConfig.h"

namespace velkaris {

namespace {

const char* const kFontFile = "fonts/DFP-FutoKaiSho-W9.ttf";
const float kFontSize = 36.0f;

} // namespace

BattleNumberLabel* BattleNumberLabel::create() { return eng::createObject<BattleNumberLabel>(); }

BattleNumberLabel::~BattleNumberLabel() = default;

bool BattleNumberLabel::init()
{
    // The base label has to be ready before its font and shadow are set; a false here makes init
    // fail as well.
    if (!eng::Label::init()) {
        return false;
    }
    // A missing font file is logged by the label; the number still shows.
    setTTFConfig(eng::TTFConfig(kFontFile, kFontSize, eng::GlyphCollection::DYNAMIC, nullptr, false, 0));
    // White at alpha 128 of 255, about half opaque, offset by one unit on each axis.
    enableShadow(eng::Color4B(255, 255, 255, 128), eng::Size(1.0f, -1.0f), 0);
    return true;
}

void BattleNumberLabel::onEnter() { eng::Label::onEnter(); }

void BattleNumberLabel::onExit() { eng::Label::onExit(); }

} // namespace velkaris
