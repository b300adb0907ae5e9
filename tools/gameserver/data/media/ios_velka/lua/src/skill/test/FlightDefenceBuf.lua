-- 飛行防御アップ: raises the defence against flying attackers of the card and the allies next to it
-- for two turns (the raise in ten-thousandths; the card row's effect value
-- when it has one).

FlightDefenceBuf = BaseSkill:extend{
  name_ = "飛行防御アップ",
  targetSide = "allies",
  range = "near",
  targetCount = 0,
  magn = 13000,
  turns = 2,
  effect = BaseSkill.effects.spell,
}

function FlightDefenceBuf:applyTo(target, dto)
  self:changeSlot(target, dto, "getFlightDefence", VAR_EFFECT_FLIGHT_DEFENCE, VAR_EFFECT_UP, self:magnitude(), self.turns)
end

SkillClassManager.register("FlightDefenceBuf", FlightDefenceBuf)
