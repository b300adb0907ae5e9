-- 毒: a hit that leaves the opponent with poison: at the end of each of the enemies' turns it takes a share of its maximum HP (the magnitude, ten-thousandths).

PoisonAttack = BaseSkill:extend{
  name_ = "毒",
  range = "normal",
  targetCount = 1,
  power = 8000,
  magn = 500,
  turns = 3,
  effect = BaseSkill.effects.spell,
}

function PoisonAttack:applyTo(target, dto, context)
  self:hitThen(target, dto, context, function()
    self:giveStatus(target, dto, "getPoison", 1, self.magn, self.turns)
  end)
end

SkillClassManager.register("PoisonAttack", PoisonAttack)
