-- 防御力ダウン: a hit that also lowers the defence of the opponents it hits
-- for two turns (the cut in ten-thousandths).

DefenceDeBuf = BaseSkill:extend{
  name_ = "防御力ダウン",
  range = "normal",
  targetCount = 1,
  magn = 2500,
  turns = 2,
  effect = BaseSkill.effects.fire,
}

function DefenceDeBuf:applyTo(target, dto, context)
  self:hitThen(target, dto, context, function()
    self:changeSlot(target, dto, "getDefence", VAR_EFFECT_DEFENCE, VAR_EFFECT_DOWN, self.magn, self.turns)
  end)
end

SkillClassManager.register("DefenceDeBuf", DefenceDeBuf)
