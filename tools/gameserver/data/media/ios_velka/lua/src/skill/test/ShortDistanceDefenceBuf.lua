-- 近接防御アップ: raises the defence against close attacks of the card and the allies next to it
-- for two turns (the raise in ten-thousandths; the card row's effect value
-- when it has one).

ShortDistanceDefenceBuf = BaseSkill:extend{
  name_ = "近接防御アップ",
  targetSide = "allies",
  range = "near",
  targetCount = 0,
  magn = 13000,
  turns = 2,
  effect = BaseSkill.effects.spell,
}

function ShortDistanceDefenceBuf:applyTo(target, dto)
  self:changeSlot(target, dto, "getShortDistanceDefence", VAR_EFFECT_SHORT_DEFENCE, VAR_EFFECT_UP, self:magnitude(), self.turns)
end

SkillClassManager.register("ShortDistanceDefenceBuf", ShortDistanceDefenceBuf)
