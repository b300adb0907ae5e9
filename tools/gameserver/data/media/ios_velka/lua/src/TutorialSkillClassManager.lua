-- The tutorial battle's fixed moves: what the player's cards do in their
-- first turns, and where the enemies step, so that every new player sees the
-- same lesson. Turns are counted from 1; a turn not listed plays by the
-- normal rules.

TutorialSkillClassManager = {
  -- Per player turn, per card in attack order: the skill class it uses.
  -- The first turn fells one enemy of wave 1 (the card next to both, a
  -- normal attack), the second the other, which has come closer.
  actions = {
    [1] = { "TestAttack", "NormalAttack", "NormalAttack" },
    [2] = { "OneRecovery", "AttackBuf", "TestAttack" },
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
