/*
 * Lets a playback test describe an action, a target or an effect by a few fields, and turns them
 * into the long positional calls that fill the logs. SetUp() puts a real battle model between the
 * playback and a screen that writes down what it is told. The builders keep what they make in one
 * vector per kind, so a test passes raw pointers around and deletes nothing. Time moves only as
 * frames are stepped, and reports are stamped from the engine clock, so waits and reports can be
 * compared. TearDown() takes the stage down before the model and the logs it may still be using.
 */
#pragma once

// The battle stage with what the playback needs around it: both sides'
// card lists, the real battle model as the playback's delegate in front of a
// recording battle screen (treasure counters, order icons), log summaries
// built in the test and freed with it, and readers of the sounds and of the
// layer's children.

#include "battle/model/BattleStage.h"

#include "battle/log/ActionCharacterLog.h"
#include "battle/log/ActionCharacterLogSummary.h"
#include "battle/log/ChainImageLog.h"
#include "battle/log/ChainImageLogSummary.h"
#include "battle/log/LineNarrationLog.h"
#include "battle/log/LineNarrationLogSummary.h"
#include "battle/log/TargetCharacterLog.h"
#include "battle/log/TargetCharacterLogSummary.h"
#include "battle/log/TurnBehindCharacterLog.h"
#include "battle/log/TurnBehindCharacterLogSummary.h"
#include "battle/log/TurnBehindLog.h"
#include "battle/log/TurnBehindLogSummary.h"
#include "battle/log/VarEffectEndCharacterLog.h"
#include "battle/log/VarEffectEndCharacterLogSummary.h"
#include "battle/log/VarEffectEndSkillLog.h"
#include "battle/log/VarEffectEndSkillLogSummary.h"
#include "battle/log/VarEffectStartSkillLog.h"
#include "battle/log/VarEffectStartSkillLogSummary.h"
#include "battle/model/QuestBattleModel.h"
#include "battle/model/QuestBattleSceneDelegate.h"
#include "battle/model/QuestCardModel.h"
#include "battle/model/QuestCardSprite.h"
#include "platform/engine/audio/AudioEngine.h"
#include "platform/engine/nodes/Sprite.h"
#include "ui/VelkarisSprite.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The battle screen behind the battle model: where its counters and order
// icons are, and what it was told.
class RecordingBattleScreen : public velkaris::QuestBattleSceneDelegate {
public:
    // Reports stand in the order of the calls, so a test can subtract two times to get the gap
    // between two arrivals. Gold has no type and carries 0 there.
    struct Report {
        std::string what; // "item" or "gold"
        int type;
        int value;
        double time;
    };

    void onDropItem(int type, int total) override { reports.push_back({"item", type, total, clockNow()}); }
    void onDropGold(int gold) override { reports.push_back({"gold", 0, gold, clockNow()}); }
    // Each type has a spot of its own, 40 points apart: type 2 is at (580, 1080) and type 3 at
    // (620, 1080). Where a box ends up thus tells which counter it flew to.
    eng::Vec2 getDropItemIconLocation(int type) override { return eng::Vec2(500.0f + 40.0f * type, 1080.0f); }
    // The count follows the icons map, so a test sets it by filling that map; it starts at 0.
    int getAttackSortIconCnt() override { return static_cast<int>(icons.size()); }
    eng::Vec2 getAttackSortIconLocation(int index) override { return eng::Vec2(80.0f * index, 1000.0f); }
    eng::Vec2 getHideAttackSortLocation() override { return eng::Vec2(-100.0f, 1000.0f); }
    eng::Node* getAttackSortSprite(int spriteId) override
    {
        // find() is used because operator[] would insert a null entry for an unknown id and so
        // raise the count given by getAttackSortIconCnt().
        const auto found = icons.find(spriteId);
        return found != icons.end() ? found->second : nullptr;
    }
    velkaris::QuestCardSprite* getQuestCardSprite(int) override { return nullptr; }
    void hideHeaderMenuButton() override {}
    void showHeaderMenuButton() override {}

    static double clockNow() { return eng::Clock::getInstance()->now(); }

    std::vector<Report> reports;
    std::map<int, eng::Node*> icons; // by sprite id, owned by the layer
};

// One target of an action, with the fields the playback reads.
struct TargetEntry {
    // The defaults make a plain hit of 12 in white, without recovery, drop or effects, so a test
    // sets just the fields it is about. The id has to be set to that of a card on the stage if the
    // target is to be found there.
    int spriteId = 200;
    int groupId = 1;
    int targetType = 2; // 1 the acting side, else the other
    int damageFlag = 1;
    int recoveryFlag = 0;
    int avoidFlag = 0;
    int instantDeathFlag = 0;
    int damageValue = 12;
    int damageTextType = 2;
    int damageColor[3] = {255, 255, 255};
    int damageType = 1;
    int recoveryValue = 0;
    int recoveryTextType = 2;
    int recoveryColor[3] = {0, 255, 0};
    int massNoAfterBodyBlow = 0;
    int dropItemStatus = 0;
    int dropGold = 0;
    float startDelayTime = 0.0f;
    int removeFlag = 0;
    // Not owned: newStartEffects() makes the list and the fixture frees it. Null means the target
    // has no effects.
    velkaris::VarEffectStartSkillLogSummary* effects = nullptr;
};

// One action: who acts, how its skill shows, its targets and chain rows.
struct ActionEntry {
    int spriteId = 100;
    std::string skillName;
    int skillLevel = 1;
    int positionType = 1;
    // The same index in kind, sePath, plistDir and plistFile belongs together; addAction() spreads
    // them over its argument list.
    int kind[3] = {0, 0, 0};
    std::string sePath[3];
    std::string plistDir[3];
    std::string plistFile[3];
    // Just this one pair can be chosen by a test; addAction() passes four empty strings right
    // before it.
    std::string ssbsFileName3;
    std::string ssbsAnimeName3;
    std::vector<int> range;
    // Passed on as it is and not worked out from chainRows, so a test that wants chain rows sets
    // both.
    int chainCnt = 0;
    std::vector<TargetEntry> targets;
    // Comes from newChainRows(), which keeps the ownership; null means no rows.
    velkaris::ChainImageLogSummary* chainRows = nullptr;
};

// The model, both sides and the builders can be used once SetUp() has run. A derived fixture with
// its own SetUp() or TearDown() has to call these.
class PlaybackStage : public BattleStage {
protected:
    void SetUp() override
    {
        BattleStage::SetUp();
        m_battle = velkaris::QuestBattleModel::create();
        // m_battle is a raw pointer, so the fixture takes a reference of its own to keep the model
        // through the test's frames; TearDown() gives it back.
        m_battle->retain();
        // The model gets a plain pointer to a member of the fixture. That holds because TearDown()
        // lets go of the model before the fixture's members are destroyed.
        m_battle->setQuestBattleSceneDelegate(&m_screen);
        m_self = addSide(velkaris::QuestCardSprite::SIDE_TYPE_SELF);
        m_enemy = addSide(velkaris::QuestCardSprite::SIDE_TYPE_ENEMY);
    }

    void TearDown() override
    {
        // The stage goes down first, so that whatever it still runs or destroys finds the model
        // and the logs in place. The logs go after the model.
        BattleStage::TearDown();
        // The battle model's own release() is its end-of-quest clean-up.
        m_battle->release();
        // The qualified name bypasses the model's own release() and drops the reference taken in
        // SetUp(); a plain call would run the clean-up a second time.
        m_battle->eng::Ref::release();
        freeLogs();
        for (const std::string& folder : m_folders) {
            // Removes the contents too, so a test may leave files behind.
            std::filesystem::remove_all(folder);
        }
    }

    // A new empty folder, removed with the test; ends in "/".
    std::string temporaryFolder()
    {
        // Has to be a writable array: mkdtemp() replaces the six X in place and returns the same
        // buffer.
        char pattern[] = "/tmp/velkaris-playback-XXXXXX";
        const char* made = mkdtemp(pattern);
        EXPECT_NE(made, nullptr);
        // Noted before the path is handed out, so the folder goes even when the test fails. The
        // stored name has no slash at its end; the slash is added to the returned copy.
        m_folders.push_back(made != nullptr ? made : "");
        return m_folders.back() + "/";
    }

    // From here on no packaged resource can be found and no effect is
    // registered: the battle as it runs without its data files.
    void withoutResources()
    {
        // Both steps are needed: this one drops the effects that are already registered, the next
        // makes later file lookups end in an empty folder.
        fx::ResourceManager::getInstance()->removeAllData();
        eng::FileUtils::getInstance()->setResourceRoot(temporaryFolder());
    }

    // --- sounds ---------------------------------------------------------------------
    // Every effect and voice played since the mark, as "se/damage" (the
    // platform's extension and the volume cut off).
    std::vector<std::string> soundsSince(std::size_t mark = 0) const
    {
        // The mark is an index into the engine's list of calls. A mark at the end of the list
        // gives an empty result.
        std::vector<std::string> sounds;
        const std::vector<std::string>& calls = eng::AudioEngine::getInstance()->getCalls();
        for (std::size_t i = mark; i < calls.size(); ++i) {
            const std::string prefix = "playEffect ";
            // The list holds other calls than playEffect as well; those are passed over.
            if (calls[i].compare(0, prefix.size(), prefix) != 0) {
                continue;
            }
            std::string name = calls[i].substr(prefix.size());
            // The volume has to go before the dot is searched for, since a volume such as 1.0 has
            // a dot of its own. "se/damage.ext 1.0" becomes "se/damage.ext" here and "se/damage"
            // below; a name without a dot is kept whole.
            name = name.substr(0, name.find(' '));
            const std::size_t dot = name.rfind('.');
            sounds.push_back(dot == std::string::npos ? name : name.substr(0, dot));
        }
        return sounds;
    }
    // Counts calls of all kinds, not just effects, to match the index soundsSince() starts from.
    // Take it right before the step whose sounds are to be checked.
    static std::size_t soundMark() { return eng::AudioEngine::getInstance()->getCalls().size(); }
    bool played(const std::string& sound, std::size_t mark = 0) const
    {
        // Whole names are compared, so "se/damage" does not match a longer name that starts the
        // same. With the default mark, sounds from the set-up count too.
        for (const std::string& name : soundsSince(mark)) {
            if (name == sound) {
                return true;
            }
        }
        return false;
    }

    // --- the layer --------------------------------------------------------------------
    // The layer's children of that z-order that T can be cast to.
    template <typename T> std::vector<T*> childrenAt(int z, eng::Node* parent = nullptr) const
    {
        std::vector<T*> found;
        // A null parent means the battle layer. To look inside a container or a panel, pass that
        // node; grandchildren are not searched.
        for (eng::Node* child : (parent != nullptr ? parent : m_layer)->getChildren()) {
            // A subclass of T matches as well, which is why the z-order is needed to tell nodes of
            // related types apart. The result keeps the order of the child list and holds plain
            // pointers that are good only as long as the nodes are.
            T* cast = dynamic_cast<T*>(child);
            if (cast != nullptr && child->getLocalZOrder() == z) {
                found.push_back(cast);
            }
        }
        return found;
    }

    // Frames until the condition holds; the virtual time it took, or -1
    // when it did not come within the limit.
    static double timeUntil(const std::function<bool()>& condition, double limit = 15.0)
    {
        const double start = now();
        // The condition is tested before the first frame, so one that already holds gives 0.
        // Otherwise the result is a whole number of frames and can lie up to one frame past the
        // true moment, which is why callers compare with a tolerance of at least 0.02 s (a frame
        // is 1/60, about 0.017 s).
        while (!condition()) {
            if (now() - start > limit) {
                // Below any real duration, so a caller can check for >= 0 before it relies on what
                // should have happened.
                return -1.0;
            }
            frame();
        }
        return now() - start;
    }

    // --- logs (freed with the test) -----------------------------------------------------
    velkaris::ActionCharacterLogSummary* newActionSummary()
    {
        m_actionSummaries.push_back(std::make_unique<velkaris::ActionCharacterLogSummary>());
        m_actionSummaries.back()->setQuestBattleModelDelegate(m_battle);
        // The summary lives on the heap, so this pointer stays good when the vector grows with
        // later calls.
        return m_actionSummaries.back().get();
    }

    velkaris::ActionCharacterLog* addAction(velkaris::ActionCharacterLogSummary* summary, const ActionEntry& entry)
    {
        velkaris::TargetCharacterLogSummary* targets = velkaris::TargetCharacterLogSummary::create();
        // Owned from here on, before any target is added. An entry without targets still passes an
        // empty list, not null.
        m_targetSummaries.emplace_back(targets);
        for (const TargetEntry& t : entry.targets) {
            // The bare numbers are the same for each target. A test that needs one of them to
            // differ has to get a field for it in TargetEntry, set at the same place in this list.
            targets->addTargetCharacterLog(t.spriteId, t.groupId, t.targetType, 0, 0, 1, 1, 10, 100, 50, t.damageFlag,
                                           t.recoveryFlag, t.avoidFlag, t.instantDeathFlag, 100, 50, 1, t.damageValue,
                                           t.damageTextType, t.damageColor[0], t.damageColor[1], t.damageColor[2],
                                           t.damageType, t.recoveryValue, t.recoveryTextType, t.recoveryColor[0],
                                           t.recoveryColor[1], t.recoveryColor[2], 0, t.massNoAfterBodyBlow,
                                           t.dropItemStatus, t.dropGold, t.startDelayTime, t.removeFlag, t.effects);
        }
        // The order matters, as many neighbours share a type and a swap would still compile: three
        // kinds, then three sounds, then folder and file by turns for each of the three plists.
        summary->addActionCharacterLog(
            1, entry.spriteId, 1, 1, 0, "", "", 0, entry.skillName, 1, 1, "NormalAttack", 0, 1, 1, 1, 10, 1, "",
            entry.positionType, entry.kind[0], entry.kind[1], entry.kind[2], entry.sePath[0], entry.sePath[1],
            entry.sePath[2], entry.plistDir[0], entry.plistFile[0], entry.plistDir[1], entry.plistFile[1],
            entry.plistDir[2], entry.plistFile[2], "", "", "", "", entry.ssbsFileName3, entry.ssbsAnimeName3, 1,
            entry.skillLevel, entry.range, "", "", 1.0f, 1.0f, "", "", "", entry.chainCnt, targets, entry.chainRows);
        // The action just added is the last in the list: after the first call the count is 1 and
        // index 0 is returned. The log is freed by freeLogs(), not by the caller.
        return summary->getActionCharacterLog(summary->getActionCharacterLogListCount() - 1);
    }

    velkaris::ChainImageLogSummary* newChainRows()
    {
        // Comes back empty; the test adds the rows and puts the list into ActionEntry::chainRows.
        velkaris::ChainImageLogSummary* rows = velkaris::ChainImageLogSummary::create();
        m_chainSummaries.emplace_back(rows);
        return rows;
    }

    // Effects named as the records name them: the "anime" field is the
    // effect file, the "file" field the animation.
    velkaris::VarEffectStartSkillLogSummary*
    newStartEffects(const std::vector<std::vector<std::string>>& effectFileAndAnimation, int kind = 4, int status = 1)
    {
        velkaris::VarEffectStartSkillLogSummary* effects = velkaris::VarEffectStartSkillLogSummary::create();
        m_startEffectSummaries.emplace_back(effects);
        for (const std::vector<std::string>& effect : effectFileAndAnimation) {
            // Each inner list is {effect file, animation} and must hold both, as the indices are
            // not checked. The call takes the animation first, hence effect[1] before effect[0].
            // One kind and one status apply to the whole list.
            effects->addVarEffectStartSkillLog(kind, status, 0, "", "se/choice", "", effect[1], effect[0]);
        }
        return effects;
    }

    velkaris::TurnBehindLogSummary* newTurnBehindSummary()
    {
        m_turnBehindSummaries.push_back(std::make_unique<velkaris::TurnBehindLogSummary>());
        m_turnBehindSummaries.back()->setQuestBattleModelDelegate(m_battle);
        return m_turnBehindSummaries.back().get();
    }

    velkaris::TurnBehindCharacterLogSummary* newTurnBehindCharacters()
    {
        // Kept apart from the logs that use it, so one list of characters can hang under several
        // turn-behind logs and is still freed once.
        velkaris::TurnBehindCharacterLogSummary* characters = velkaris::TurnBehindCharacterLogSummary::create();
        m_turnBehindCharacterSummaries.emplace_back(characters);
        return characters;
    }

    velkaris::VarEffectEndCharacterLogSummary* newVarEffectEndSummary()
    {
        // Unlike the action, turn-behind and narration summaries, this one is not given the battle
        // model.
        m_varEffectEndSummaries.push_back(std::make_unique<velkaris::VarEffectEndCharacterLogSummary>());
        return m_varEffectEndSummaries.back().get();
    }

    velkaris::VarEffectEndSkillLogSummary* newEndEffects(const std::vector<std::vector<std::string>>& effects,
                                                         int kind = 4, int status = 1)
    {
        velkaris::VarEffectEndSkillLogSummary* ended = velkaris::VarEffectEndSkillLogSummary::create();
        m_endEffectSummaries.emplace_back(ended);
        for (const std::vector<std::string>& effect : effects) {
            // Takes its pairs in the same order as newStartEffects(): effect file first, animation
            // second.
            ended->addVarEffectEndSkillLog(kind, status, 0, "", "se/choice", "", effect[1], effect[0]);
        }
        return ended;
    }

    velkaris::LineNarrationLogSummary* newNarration()
    {
        m_narrations.push_back(std::make_unique<velkaris::LineNarrationLogSummary>());
        // Set here so that a test can add lines and start the playback straight away.
        m_narrations.back()->setQuestBattleModelDelegate(m_battle);
        return m_narrations.back().get();
    }

    velkaris::QuestBattleModel* m_battle = nullptr;
    RecordingBattleScreen m_screen;
    velkaris::QuestCardModel* m_self = nullptr;
    velkaris::QuestCardModel* m_enemy = nullptr;

private:
    void freeLogs()
    {
        // The unique_ptrs free just the summaries, so the entries are deleted here while the
        // summaries can still list them. The vectors are not emptied, so this must run once per
        // test.
        for (const auto& summary : m_actionSummaries) {
            for (int i = 0; i < summary->getActionCharacterLogListCount(); ++i) {
                delete summary->getActionCharacterLog(i);
            }
        }
        for (const auto& targets : m_targetSummaries) {
            for (int i = 0; i < targets->getTargetCharacterLogListCount(); ++i) {
                delete targets->getTargetCharacterLog(i);
            }
        }
        for (const auto& rows : m_chainSummaries) {
            for (int i = 0; i < rows->getChainImageLogListCount(); ++i) {
                delete rows->getChainImageLog(i);
            }
        }
        for (const auto& effects : m_startEffectSummaries) {
            for (int i = 0; i < effects->getVarEffectStartSkillLogListCount(); ++i) {
                delete effects->getVarEffectStartSkillLog(i);
            }
        }
        // Deletes the logs alone. Their character lists are walked separately below, since going
        // through the logs would delete a shared list's entries twice.
        for (const auto& summary : m_turnBehindSummaries) {
            for (int i = 0; i < summary->getTurnBehindLogListCount(); ++i) {
                delete summary->getTurnBehindLog(i);
            }
        }
        for (const auto& characters : m_turnBehindCharacterSummaries) {
            for (int i = 0; i < characters->getTurnBehindCharacterLogListCount(); ++i) {
                delete characters->getTurnBehindCharacterLog(i);
            }
        }
        for (const auto& summary : m_varEffectEndSummaries) {
            for (int i = 0; i < summary->getVarEffectEndCharacterLogListCount(); ++i) {
                delete summary->getVarEffectEndCharacterLog(i);
            }
        }
        // Effect lists are also freed from their own vector and not through whatever refers to
        // them.
        for (const auto& ended : m_endEffectSummaries) {
            for (int i = 0; i < ended->getVarEffectEndSkillLogListCount(); ++i) {
                delete ended->getVarEffectEndSkillLog(i);
            }
        }
        for (const auto& narration : m_narrations) {
            for (int i = 0; i < narration->getLineNarrationLogListCount(); ++i) {
                delete narration->getLineNarrationLog(i);
            }
        }
    }

    std::vector<std::string> m_folders;
    // A new kind of summary needs a vector here and, if its entries are allocated one by one, a
    // loop in freeLogs().
    std::vector<std::unique_ptr<velkaris::ActionCharacterLogSummary>> m_actionSummaries;
    std::vector<std::unique_ptr<velkaris::TargetCharacterLogSummary>> m_targetSummaries;
    std::vector<std::unique_ptr<velkaris::ChainImageLogSummary>> m_chainSummaries;
    std::vector<std::unique_ptr<velkaris::VarEffectStartSkillLogSummary>> m_startEffectSummaries;
    std::vector<std::unique_ptr<velkaris::TurnBehindLogSummary>> m_turnBehindSummaries;
    std::vector<std::unique_ptr<velkaris::TurnBehindCharacterLogSummary>> m_turnBehindCharacterSummaries;
    std::vector<std::unique_ptr<velkaris::VarEffectEndCharacterLogSummary>> m_varEffectEndSummaries;
    std::vector<std::unique_ptr<velkaris::VarEffectEndSkillLogSummary>> m_endEffectSummaries;
    std::vector<std::unique_ptr<velkaris::LineNarrationLogSummary>> m_narrations;
};
