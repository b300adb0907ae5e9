-- 囮: a hit after which the card draws the opponents' attacks on itself for
-- two turns.

OtoriAttack = BaseSkill:extend{
  name_ = "囮",
  range = "normal",
  targetCount = 1,
  power = 8000,
  turns = 2,
  effect = BaseSkill.effects.hit,
}

function OtoriAttack:perform(context)
  local action = BaseSkill.perform(self, context)
  if action ~= nil then
    self:giveStatus(self.card, self:selfEntry(action), "getOtori", 10, 1, self.turns)
  end
  return action
end

SkillClassManager.register("OtoriAttack", OtoriAttack)
