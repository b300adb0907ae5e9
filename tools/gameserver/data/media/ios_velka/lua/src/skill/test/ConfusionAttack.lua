-- 混乱: a hit that leaves the opponent with confusion: for two turns it fails to act every other time.

ConfusionAttack = BaseSkill:extend{
  name_ = "混乱",
  range = "normal",
  targetCount = 1,
  power = 8000,
  magn = 1,
  turns = 2,
  effect = BaseSkill.effects.spell,
}

function ConfusionAttack:applyTo(target, dto, context)
  self:hitThen(target, dto, context, function()
    self:giveStatus(target, dto, "getConfusion", 7, self.magn, self.turns)
  end)
end

SkillClassManager.register("ConfusionAttack", ConfusionAttack)
