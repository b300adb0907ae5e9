-- The player's attack step in the tutorial battle's first wave, one card at
-- a time: the wave asks once per card of its attack order (in the first
-- turn after that card's narration), and each call gives the action of the
-- next card, with the lesson's fixed skill (TutorialSkillClassManager) or by
-- the normal rules.

-- The turn being played and how many of its cards have been asked for.
local askedTurn = nil
local asked = 0

function createAiLogSelfActionTutorial(manager, summary)
  GlobalRef.tutorial = true
  local turn = GlobalRef.wave():getSelfTurnCnt()
  if askedTurn ~= turn then
    askedTurn = turn
    asked = 0
  end
  asked = asked + 1
  AttackStep.run(summary, SIDE_SELF, true, function(card, order)
    local skillClass = TutorialSkillClassManager.actionFor(turn, order)
    if skillClass == nil then
      return SkillFactory.skillFor(card)
    end
    local skill = SkillFactory.skillNamed(card, skillClass)
    if skill:canUse() then
      return skill
    end
    return NormalAttack:new(card, nil)
  end, asked)
end
