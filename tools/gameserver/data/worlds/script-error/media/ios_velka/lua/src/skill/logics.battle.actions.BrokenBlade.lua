-- 折れた刃: a skill whose rule is broken on purpose. It fires whenever an
-- opponent stands anywhere on the board, and its hit raises a Lua error, so
-- the battle stops in its script-error state at the first attack of the
-- card that carries it (the script-error world's deck names it).

BrokenBlade = BaseSkill:extend{
  name_ = "折れた刃",
  range = "all",
  targetCount = 1,
}

function BrokenBlade:applyTo(target)
  error("BrokenBlade: the blade broke on card " .. target:getSpriteId())
end

SkillClassManager.register("logics.battle.actions.BrokenBlade", BrokenBlade)
