/*
 * Checks the reference counting of created objects: one outlives a drain of the autorelease pool
 * while another reference is held, and one whose init fails is not left alive.
 */
#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/base/Ref.h"

#include <gtest/gtest.h>

namespace {

class Counted : public eng::Ref {
public:
    bool init(bool ok) { return ok; }
};

TEST(RefTest, AutoreleasedObjectLivesUntilThePoolDrains)
{
    const int before = eng::Ref::getLiveCount();
    Counted* object = eng::createObject<Counted>(true);
    ASSERT_NE(object, nullptr);
    // Without this second reference the drain below would destroy the object.
    object->retain();
    eng::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(object->getReferenceCount(), 1u);
    object->release();
    EXPECT_EQ(eng::Ref::getLiveCount(), before);
    EXPECT_EQ(eng::createObject<Counted>(false), nullptr);
    EXPECT_EQ(eng::Ref::getLiveCount(), before);
}

} // namespace
