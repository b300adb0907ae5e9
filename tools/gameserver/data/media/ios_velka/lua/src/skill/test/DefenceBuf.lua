-- 防御力アップ: raises the defence of the card and the allies next to it
-- for two turns (the raise in ten-thousandths; the card row's effect value
-- when it has one).

DefenceBuf = BaseSkill:extend{
  name_ = "防御力アップ",
  targetSide = "allies",
  range = "near",
  targetCount = 0,
  magn = 12000,
  turns = 2,
  effect = BaseSkill.effects.spell,
}

function DefenceBuf:applyTo(target, dto)
  self:changeSlot(target, dto, "getDefence", VAR_EFFECT_DEFENCE, VAR_EFFECT_UP, self:magnitude(), self.turns)
end

SkillClassManager.register("DefenceBuf", DefenceBuf)
