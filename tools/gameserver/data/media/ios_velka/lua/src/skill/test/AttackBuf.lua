-- 攻撃力アップ: raises the attack of the card and the allies next to it
-- for two turns (the raise in ten-thousandths; the card row's effect value
-- when it has one).

AttackBuf = BaseSkill:extend{
  name_ = "攻撃力アップ",
  targetSide = "allies",
  range = "near",
  targetCount = 0,
  magn = 12000,
  turns = 2,
  effect = BaseSkill.effects.spell,
}

function AttackBuf:applyTo(target, dto)
  self:changeSlot(target, dto, "getAttack", VAR_EFFECT_ATTACK, VAR_EFFECT_UP, self:magnitude(), self.turns)
end

SkillClassManager.register("AttackBuf", AttackBuf)
