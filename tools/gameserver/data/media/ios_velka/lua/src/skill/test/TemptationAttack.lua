-- 誘惑: a hit that leaves the opponent with temptation: it does not act in its next turn.

TemptationAttack = BaseSkill:extend{
  name_ = "誘惑",
  range = "normal",
  targetCount = 1,
  power = 8000,
  magn = 1,
  turns = 1,
  effect = BaseSkill.effects.spell,
}

function TemptationAttack:applyTo(target, dto, context)
  self:hitThen(target, dto, context, function()
    self:giveStatus(target, dto, "getTemptation", 4, self.magn, self.turns)
  end)
end

SkillClassManager.register("TemptationAttack", TemptationAttack)
