-- The attack step of either side. Every standing card that can act, in
-- attack order, uses a skill or attacks; skills used one after another
-- chain and grow stronger; the actions go into the log in that order, with
-- the first fall of each card marked. The before-skill step (kind 2) has
-- nothing to do in these rules.

ACTION_KIND_ATTACK = 1

AttackStep = {}

-- Paralysis, freezing and sleep stop a card already (it is not active);
-- charm and temptation keep it idle; confusion every other time.
function AttackStep.canAct(card)
  if not card:isActive() then
    return false
  end
  local statuses = card:getQuestCardAbnormalStatusSummary()
  if statuses:getCharm():isAbnormalStatus() or statuses:getTemptation():isAbnormalStatus() then
    return false
  end
  if statuses:getConfusion():isAbnormalStatus() and math.random(2) == 1 then
    return false
  end
  return true
end

-- chooseSkill(card, order) gives the skill of the card's action; with
-- onlyOrder, only the card at that place of the attack order acts.
function AttackStep.run(summary, sideType, tutorial, chooseSkill, onlyOrder)
  local actions = {}
  local streak = 0
  local order = 0
  for _, card in ipairs(GlobalRef.standing(sideType)) do
    if card:isActive() then
      order = order + 1
    end
    -- An earlier action of the step may have felled it.
    if GlobalRef.isStanding(card) and AttackStep.canAct(card) and (onlyOrder == nil or order == onlyOrder) then
      local skill = chooseSkill(card, order)
      local action = skill:perform({ tutorial = tutorial, bonus = streak * CHAIN_BONUS })
      if action ~= nil then
        action.attackSortCnt = order
        actions[#actions + 1] = action
        streak = action:isSkill() and streak + 1 or 0
      end
    end
  end
  QuestChainModel.link(actions, sideType)
  for _, action in ipairs(actions) do
    action:addTo(summary)
  end
  summary:updateRemoveFlag()
end

function createAiLogSelfAction(manager, summary, kind, tutorial)
  GlobalRef.tutorial = tutorial == 1
  if kind == ACTION_KIND_ATTACK then
    AttackStep.run(summary, SIDE_SELF, GlobalRef.tutorial, SkillFactory.skillFor)
  end
end

function createAiLogEnemyAction(manager, summary, kind, tutorial, tutorialBattle)
  GlobalRef.tutorial = tutorial == 1 or tutorialBattle == 1
  if kind == ACTION_KIND_ATTACK then
    AttackStep.run(summary, SIDE_ENEMY, GlobalRef.tutorial, SkillFactory.skillFor)
  end
end
