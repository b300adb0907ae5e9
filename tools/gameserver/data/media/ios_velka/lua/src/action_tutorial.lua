-- The player's attack step in the tutorial battle's first wave: the cards
-- make the lesson's fixed moves (TutorialSkillClassManager), then play by
-- the normal rules.

function createAiLogSelfActionTutorial(manager, summary)
  GlobalRef.tutorial = true
  local turn = GlobalRef.wave():getSelfTurnCnt()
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
  end)
end
