/*
 * Builds small node trees and compares their text dump with the expected lines, then checks that a
 * clipping node passes enter and exit on to its stencil. The nodes come from the autorelease pool,
 * which is emptied after each test.
 */
#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/nodes/ClippingNode.h"
#include "platform/engine/nodes/DrawNode.h"
#include "platform/engine/textures/Label.h"
#include "platform/engine/nodes/LayerColor.h"
#include "platform/engine/nodes/SceneDump.h"
#include "platform/engine/nodes/Sprite.h"

#include <gtest/gtest.h>

namespace {

class SceneDumpTest : public ::testing::Test {
protected:
    void TearDown() override { eng::AutoreleasePool::getInstance()->clear(); }
};

TEST_F(SceneDumpTest, OneIndentedLinePerNodeInDrawingOrder)
{
    eng::LayerColor* layer = eng::LayerColor::create(eng::Color4B(0, 0, 0, 128), 640.0f, 1136.0f);
    eng::Label* label = eng::Label::createWithSystemFont("タイトル", "", 20.0f);
    label->setName("title");
    label->setPosition(320.0f, 568.0f);
    eng::Sprite* sprite = eng::Sprite::create("images/none.png");
    sprite->setTag(4);
    sprite->setVisible(false);
    eng::DrawNode* draw = eng::DrawNode::create();
    draw->drawSolidRect(eng::Vec2(0.0f, 0.0f), eng::Vec2(10.0f, 10.0f), eng::Color4B::RED);
    eng::ClippingNode* clip = eng::ClippingNode::create(draw);
    clip->setInverted(true);
    layer->addChild(label, 1);
    layer->addChild(sprite, -1);
    // Added without a z, the clip sorts between the sprite at -1 and the label at 1, whatever the
    // order of the calls. The layer's own line stays on top, even above the child at -1.
    layer->addChild(clip);
    clip->addChild(eng::Node::create());
    // The stencil appears as a field of its clip and not as a child line. The label's width of 80
    // is four characters at font size 20.
    EXPECT_EQ(eng::SceneDump::dump(layer),
              "LayerColor pos=(0,0) size=(640,1136) visible=1 opacity=128 color=#000000\n"
              "  Sprite tag=4 pos=(0,0) size=(0,0) visible=0 opacity=255 texture=(missing images/none.png)\n"
              "  ClippingNode pos=(0,0) size=(0,0) visible=1 opacity=255 stencil=DrawNode inverted=1 alphaThreshold=1\n"
              "    Node pos=(0,0) size=(0,0) visible=1 opacity=255\n"
              "  Label name=\"title\" pos=(320,568) size=(80,20) visible=1 opacity=255 text=\"タイトル\" font= "
              "fontSize=20 align=left/top\n");
}

TEST_F(SceneDumpTest, AClippingStencilEntersAndExitsWithItsNode)
{
    eng::Node* stencil = eng::Node::create();
    eng::ClippingNode* clip = eng::ClippingNode::create(stencil);
    clip->onEnter();
    EXPECT_TRUE(stencil->isRunning());
    eng::Node* other = eng::Node::create();
    // Swapping the stencil of a running clip has to exit the old one and enter the new one at
    // once.
    clip->setStencil(other);
    EXPECT_FALSE(stencil->isRunning());
    EXPECT_TRUE(other->isRunning());
    clip->onExit();
    EXPECT_FALSE(other->isRunning());
}

} // namespace
