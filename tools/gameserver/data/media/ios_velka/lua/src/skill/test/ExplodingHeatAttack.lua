-- 爆熱: a hit that sets the card itself in exploding heat: its next attacks
-- for two turns strike half as hard again.

ExplodingHeatAttack = BaseSkill:extend{
  name_ = "爆熱",
  range = "normal",
  targetCount = 1,
  turns = 2,
  effect = BaseSkill.effects.fire,
}

function ExplodingHeatAttack:perform(context)
  local action = BaseSkill.perform(self, context)
  if action ~= nil then
    self:giveStatus(self.card, self:selfEntry(action), "getExplodingHeat", 6, 1, self.turns)
  end
  return action
end

SkillClassManager.register("ExplodingHeatAttack", ExplodingHeatAttack)
