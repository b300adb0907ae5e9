-- The tutorial battle's fixed moves: what the player's cards do in their
-- first turns, and where the enemies step, so that every new player sees the
-- same lesson. Turns are counted from 1; a turn not listed plays by the
-- normal rules.

TutorialSkillClassManager = {
  -- Per player turn, per card in attack order: the skill class it uses.
  actions = {
    [1] = { "TestAttack" },
    [2] = { "OneRecovery", "AttackBuf" },
  },
  -- Per enemy turn, per enemy in order: squares to step (+5 is one row down,
  -- toward the player).
  moves = {
    [1] = { 5 },
    [2] = { 5 },
  },
}

function TutorialSkillClassManager.actionFor(turn, order)
  local turnActions = TutorialSkillClassManager.actions[turn]
  return turnActions and turnActions[order]
end

function TutorialSkillClassManager.stepFor(turn, order)
  local turnMoves = TutorialSkillClassManager.moves[turn]
  return turnMoves and turnMoves[order]
end
