-- 魅了: a hit that leaves the opponent with charm: it does not act in its next turn.

CharmAttack = BaseSkill:extend{
  name_ = "魅了",
  range = "normal",
  targetCount = 1,
  power = 8000,
  magn = 1,
  turns = 1,
  effect = BaseSkill.effects.spell,
}

function CharmAttack:applyTo(target, dto, context)
  self:hitThen(target, dto, context, function()
    self:giveStatus(target, dto, "getCharm", 9, self.magn, self.turns)
  end)
end

SkillClassManager.register("CharmAttack", CharmAttack)
