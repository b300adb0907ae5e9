/*
 * Pins down how an array treats indexes outside its range and how long it keeps its elements
 * alive. The first case works on objects from create and clears the autorelease pool at its end;
 * the second uses new and release, so each change in the live count can be tied to one step.
 */
#include "platform/engine/base/Array.h"
#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/base/String.h"

#include <gtest/gtest.h>

namespace {

using eng::Array;
using eng::String;

TEST(ArrayTest, IndexingOutOfRangeGivesNullAndInsertClamps)
{
    Array* array = Array::create();
    EXPECT_EQ(array->objectAtIndex(0), nullptr);
    EXPECT_EQ(array->lastObject(), nullptr);
    String* a = String::create("a");
    String* b = String::create("b");
    String* c = String::create("c");
    array->addObject(b);
    // -5 is clamped to 0 and 99 to the end, which gives a, b, c.
    array->insertObject(a, -5);
    array->insertObject(c, 99);
    EXPECT_EQ(array->objectAtIndex(0), a);
    EXPECT_EQ(array->objectAtIndex(2), c);
    EXPECT_EQ(array->objectAtIndex(3), nullptr);
    EXPECT_EQ(array->objectAtIndex(-1), nullptr);
    EXPECT_EQ(array->indexOfObject(b), 1);
    array->removeObjectAtIndex(7);
    array->removeObject(b);
    EXPECT_EQ(array->indexOfObject(b), -1);
    EXPECT_EQ(array->count(), 2);
    eng::AutoreleasePool::getInstance()->clear();
}

TEST(ArrayTest, HoldsItsObjectsUntilRemovedOrDestroyed)
{
    const int before = eng::Ref::getLiveCount();
    Array* array = new Array();
    String* kept = new String("kept");
    String* dropped = new String("dropped");
    array->addObject(kept);
    array->addObject(dropped);
    kept->release();
    dropped->release();
    // The array and two strings, which after their release live on through the array's hold alone.
    EXPECT_EQ(eng::Ref::getLiveCount(), before + 3);
    array->removeObject(dropped);
    EXPECT_EQ(eng::Ref::getLiveCount(), before + 2);
    EXPECT_EQ(static_cast<String*>(array->objectAtIndex(0))->getString(), "kept");
    array->release();
    EXPECT_EQ(eng::Ref::getLiveCount(), before);
}

} // namespace
