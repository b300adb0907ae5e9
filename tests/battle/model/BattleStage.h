#pragma once

// A battle layer on the screens' stage: a running scene with the board frame
// (tag 10001, child "frame") and the 35 square sprites laid out by a fresh
// grid, cards made as the battle screen makes them, frames on the virtual
// clock. Effect registrations start empty in every test.

#include "support/ScreenStage.h"

#include "battle/model/QuestCardModel.h"
#include "battle/model/QuestCardSprite.h"
#include "battle/model/QuestMassNormalModel.h"
#include "platform/effects/ResourceManager.h"
#include "platform/engine/nodes/Layer.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/engine/nodes/Sprite.h"
#include "platform/engine/scheduling/Clock.h"
#include "platform/engine/textures/Label.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class BattleStage : public ::testing::Test {
protected:
    // The frame's centre and size; the squares are 110 x 130.
    static constexpr float kFrameX = 320.0f;
    static constexpr float kFrameY = 600.0f;
    static constexpr float kFrameWidth = 560.0f;
    static constexpr float kFrameHeight = 920.0f;

    void SetUp() override
    {
        screentest::setUpStage();
        fx::ResourceManager::getInstance()->removeAllData();
        m_scene = eng::Scene::create();
        m_layer = eng::Layer::create();
        m_scene->addChild(m_layer);
        eng::Node* holder = eng::Node::create();
        holder->setTag(10001);
        eng::Node* boardFrame = eng::Node::create();
        boardFrame->setName("frame");
        boardFrame->setContentSize(eng::Size(kFrameWidth, kFrameHeight));
        boardFrame->setPosition(eng::Vec2(kFrameX, kFrameY));
        holder->addChild(boardFrame);
        m_layer->addChild(holder);
        m_grid = new velkaris::QuestMassNormalModel();
        m_grid->init();
        for (int i = 0; i < velkaris::QuestMassNormalModel::MASS_COUNT; ++i) {
            m_grid->addSprite(m_layer, eng::Sprite::create("images/square.png"), 10);
        }
        eng::Director::getInstance()->runWithScene(m_scene);
        frame();
    }

    void TearDown() override
    {
        screentest::tearDownStage();
        fx::ResourceManager::getInstance()->removeAllData();
        delete m_grid;
        m_grid = nullptr;
    }

    static void frame() { screentest::frame(); }
    static void runFor(double seconds) { screentest::runFor(seconds); }
    static bool logged(const std::string& line) { return screentest::logged(line); }
    static double now() { return eng::Clock::getInstance()->now(); }

    // A card set up as the battle screen does: its picture, side, sprite id,
    // square, parameters, status reset, then its side's list and the layer.
    velkaris::QuestCardSprite* addCard(velkaris::QuestCardModel* side, velkaris::QuestCardSprite::SideType sideType,
                                       int massNo, int hp = 300, int cardId = 0)
    {
        velkaris::QuestCardSprite* card = velkaris::QuestCardSprite::create(m_grid);
        card->setTexture("images/square.png");
        card->setSideType(sideType);
        card->setSpriteId(side->getSeqSpriteId());
        card->setCurrentMassNo(massNo, sideType);
        card->setFirstMassNo(massNo);
        card->setCardId(cardId);
        card->setHpValue(hp);
        card->setCardMoveRange(1);
        card->setCardMoveType(1);
        card->initStatus();
        side->addQuestCardSprite(card);
        card->setPosition(squarePosition(massNo));
        m_layer->addChild(card, 20, card->getTag());
        return card;
    }

    velkaris::QuestCardModel* addSide(velkaris::QuestCardSprite::SideType sideType)
    {
        velkaris::QuestCardModel* side = velkaris::QuestCardModel::create(sideType);
        m_layer->addChild(side);
        return side;
    }

    eng::Node* square(int massNo) const { return m_layer->getChildByTag(massNo); }
    eng::Vec2 squarePosition(int massNo) const { return square(massNo)->getPosition(); }

    eng::Scene* m_scene = nullptr;
    eng::Layer* m_layer = nullptr;
    velkaris::QuestMassNormalModel* m_grid = nullptr;
};
