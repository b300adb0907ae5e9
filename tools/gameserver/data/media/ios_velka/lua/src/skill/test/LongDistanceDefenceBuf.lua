-- 遠隔防御アップ: raises the defence against attacks from afar of the card and the allies next to it
-- for two turns (the raise in ten-thousandths; the card row's effect value
-- when it has one).

LongDistanceDefenceBuf = BaseSkill:extend{
  name_ = "遠隔防御アップ",
  targetSide = "allies",
  range = "near",
  targetCount = 0,
  magn = 13000,
  turns = 2,
  effect = BaseSkill.effects.spell,
}

function LongDistanceDefenceBuf:applyTo(target, dto)
  self:changeSlot(target, dto, "getLongDistanceDefence", VAR_EFFECT_LONG_DEFENCE, VAR_EFFECT_UP, self:magnitude(), self.turns)
end

SkillClassManager.register("LongDistanceDefenceBuf", LongDistanceDefenceBuf)
