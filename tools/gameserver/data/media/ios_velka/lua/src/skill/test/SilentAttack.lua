-- 沈黙: a hit that leaves the opponent with silence: it uses no skill for two turns.

SilentAttack = BaseSkill:extend{
  name_ = "沈黙",
  range = "normal",
  targetCount = 1,
  power = 8000,
  magn = 1,
  turns = 2,
  effect = BaseSkill.effects.spell,
}

function SilentAttack:applyTo(target, dto, context)
  self:hitThen(target, dto, context, function()
    self:giveStatus(target, dto, "getSilent", 2, self.magn, self.turns)
  end)
end

SkillClassManager.register("SilentAttack", SilentAttack)
