#pragma once

// The action playback on the playback stage: a player card on square 28
// and an enemy card on square 8, and the model started as the wave model
// starts it, with the per-frame timer call the wave makes while it waits.

#include "PlaybackStage.h"

#include "battle/playback/QuestAnimationModel.h"
#include "battle/playback/QuestAttackSortInitAnimationModel.h"

class ActionPlayback : public PlaybackStage {
protected:
    static constexpr int kSelfMass = 28;
    static constexpr int kEnemyMass = 8;

    void SetUp() override
    {
        PlaybackStage::SetUp();
        m_attacker = addCard(m_self, velkaris::QuestCardSprite::SIDE_TYPE_SELF, kSelfMass);
        m_defender = addCard(m_enemy, velkaris::QuestCardSprite::SIDE_TYPE_ENEMY, kEnemyMass);
        // No order icons are laid out: the pops the actions make find none.
        velkaris::QuestAttackSortInitAnimationModel::getInstance()->init(m_layer, m_grid, m_self, m_battle);
        velkaris::QuestAttackSortInitAnimationModel::getInstance()->executeAnimation();
    }

    // A plain hit of the player card on the enemy card without effects.
    static ActionEntry attack(int damage = 12)
    {
        ActionEntry entry;
        entry.spriteId = 100;
        TargetEntry target;
        target.spriteId = 200;
        target.damageValue = damage;
        entry.targets.push_back(target);
        return entry;
    }

    velkaris::QuestAnimationModel* start(velkaris::ActionCharacterLogSummary* summary, bool tutorial = false)
    {
        velkaris::QuestAnimationModel* model = velkaris::QuestAnimationModel::getInstance();
        EXPECT_TRUE(model->init(m_layer, m_grid, m_self, m_enemy, summary, tutorial));
        model->executeAnimationSelf();
        return model;
    }

    // One frame as the wave model spends it while the playback plays.
    static void playFrame()
    {
        frame();
        velkaris::QuestAnimationModel::getInstance()->updateBuffPlayTimer(1.0f / 60.0f);
    }

    // Frames (with the timer call) until the playback reports finished; the
    // virtual time it took, or -1 past the limit.
    static double timeUntilFinished(double limit = 15.0)
    {
        velkaris::QuestAnimationModel* model = velkaris::QuestAnimationModel::getInstance();
        const double begin = now();
        while (!model->isAnimationFinished()) {
            if (now() - begin > limit) {
                return -1.0;
            }
            playFrame();
        }
        return now() - begin;
    }

    // The number holders (z 34) on the layer.
    std::vector<velkaris::VelkarisSprite*> numberHolders() const { return childrenAt<velkaris::VelkarisSprite>(34); }

    velkaris::QuestCardSprite* m_attacker = nullptr;
    velkaris::QuestCardSprite* m_defender = nullptr;
};
