-- 終わらない刃: a skill whose rule never ends, on purpose, as a hostile
-- server's script would: it fires whenever an opponent stands anywhere on
-- the board, and its hit loops for ever, catching its own stop. The call's
-- budget ends it, so the battle stops in its script-error state at the
-- first attack of the card that carries it (the runaway-script world's deck
-- names it).

EndlessBlade = BaseSkill:extend{
  name_ = "終わらない刃",
  range = "all",
  targetCount = 1,
}

function EndlessBlade:applyTo(target)
  while true do
    pcall(function()
      while true do end
    end)
  end
end

SkillClassManager.register("logics.battle.actions.EndlessBlade", EndlessBlade)
