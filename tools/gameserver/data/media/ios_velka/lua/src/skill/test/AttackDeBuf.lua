-- 攻撃力ダウン: a hit that also lowers the attack of the opponents it hits
-- for two turns (the cut in ten-thousandths).

AttackDeBuf = BaseSkill:extend{
  name_ = "攻撃力ダウン",
  range = "normal",
  targetCount = 1,
  magn = 2000,
  turns = 2,
  effect = BaseSkill.effects.fire,
}

function AttackDeBuf:applyTo(target, dto, context)
  self:hitThen(target, dto, context, function()
    self:changeSlot(target, dto, "getAttack", VAR_EFFECT_ATTACK, VAR_EFFECT_DOWN, self.magn, self.turns)
  end)
end

SkillClassManager.register("AttackDeBuf", AttackDeBuf)
