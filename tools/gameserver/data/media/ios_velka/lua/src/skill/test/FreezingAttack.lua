-- 凍結: a hit that leaves the opponent with freezing: it cannot act in its next turn.

FreezingAttack = BaseSkill:extend{
  name_ = "凍結",
  range = "normal",
  targetCount = 1,
  power = 8000,
  magn = 1,
  turns = 1,
  effect = BaseSkill.effects.spell,
}

function FreezingAttack:applyTo(target, dto, context)
  self:hitThen(target, dto, context, function()
    self:giveStatus(target, dto, "getFreezing", 5, self.magn, self.turns)
  end)
end

SkillClassManager.register("FreezingAttack", FreezingAttack)
