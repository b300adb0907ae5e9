-- The enemies' moves in the tutorial battle: the lesson's fixed steps
-- (TutorialSkillClassManager) where the square is free, the normal moves
-- otherwise.

function createAiLogEnemyMoveTutorial(manager, summary)
  local grid = GlobalRef.grid
  local turn = GlobalRef.wave():getEnemyTurnCnt()
  local taken = {}
  for order, card in ipairs(GlobalRef.standing(SIDE_ENEMY)) do
    local step = TutorialSkillClassManager.stepFor(turn, order)
    local to = step and card:getCurrentMassNo() + step
    if to ~= nil and to >= 1 and to <= 35 and not grid:isExistsCharcterOnMass(to) and not taken[to] then
      EnemyMove.add(summary, card, { to }, taken)
    elseif AttackStep.canAct(card) then
      EnemyMove.add(summary, card, EnemyMove.plan(card, taken), taken)
    end
  end
end
