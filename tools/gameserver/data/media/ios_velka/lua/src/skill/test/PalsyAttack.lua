-- 麻痺: a hit that leaves the opponent with paralysis: it cannot act in its next turn.

PalsyAttack = BaseSkill:extend{
  name_ = "麻痺",
  range = "normal",
  targetCount = 1,
  power = 8000,
  magn = 1,
  turns = 1,
  effect = BaseSkill.effects.spell,
}

function PalsyAttack:applyTo(target, dto, context)
  self:hitThen(target, dto, context, function()
    self:giveStatus(target, dto, "getPalsy", 0, self.magn, self.turns)
  end)
end

SkillClassManager.register("PalsyAttack", PalsyAttack)
