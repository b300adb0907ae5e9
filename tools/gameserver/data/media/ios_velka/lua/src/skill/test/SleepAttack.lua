-- 睡眠: a hit that leaves the opponent with sleep: it cannot act in its next turn.

SleepAttack = BaseSkill:extend{
  name_ = "睡眠",
  range = "normal",
  targetCount = 1,
  power = 8000,
  magn = 1,
  turns = 1,
  effect = BaseSkill.effects.spell,
}

function SleepAttack:applyTo(target, dto, context)
  self:hitThen(target, dto, context, function()
    self:giveStatus(target, dto, "getSleep", 3, self.magn, self.turns)
  end)
end

SkillClassManager.register("SleepAttack", SleepAttack)
