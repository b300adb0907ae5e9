/*
 * Checks that a new label starts with the expected font name and alignment, and that its base font
 * setters hand on the caller's size and name unchanged.
 */
#include "common/ui/CommonBaseLabel.h"

#include "platform/engine/base/AutoreleasePool.h"

#include <gtest/gtest.h>

namespace {

TEST(CommonBaseLabelTest, StartsAsALeftTopArialLabelAndKeepsTheCallersFontWithoutAdjustment)
{
    corvane::CommonBaseLabel* label = corvane::CommonBaseLabel::create();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getSystemFontName(), "Arial");
    EXPECT_EQ(label->getHorizontalAlignment(), eng::TextHAlignment::LEFT);
    EXPECT_EQ(label->getVerticalAlignment(), eng::TextVAlignment::TOP);

    // No device class adjusts fonts: sizes and names pass through as given.
    label->setBaseSystemFontSize(22.5f);
    EXPECT_FLOAT_EQ(label->getSystemFontSize(), 22.5f);
    label->setBaseSystemFontName("Meiryo");
    EXPECT_EQ(label->getSystemFontName(), "Meiryo");
    // No frame runs here, so the pool has to be cleared by hand.
    eng::AutoreleasePool::getInstance()->clear();
}

} // namespace
