-- 火傷: a hit that leaves the opponent with a burn: at the end of each turn it takes the magnitude as damage.

BurnAttack = BaseSkill:extend{
  name_ = "火傷",
  range = "normal",
  targetCount = 1,
  power = 8000,
  magn = 120,
  turns = 2,
  effect = BaseSkill.effects.spell,
}

function BurnAttack:applyTo(target, dto, context)
  self:hitThen(target, dto, context, function()
    self:giveStatus(target, dto, "getBurn", 8, self.magn, self.turns)
  end)
end

SkillClassManager.register("BurnAttack", BurnAttack)
