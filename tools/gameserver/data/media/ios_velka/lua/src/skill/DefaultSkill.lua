-- A skill as its card row describes it: it reaches the squares of its range
-- positions and hits every opponent there with its effect value as power.
-- Skill classes without rules of their own build on it.

DefaultSkill = BaseSkill:extend{
  range = "record",
  targetCount = 0,
}

function DefaultSkill:new(card, record)
  local skill = BaseSkill.new(self, card, record)
  if record ~= nil and record:getSkillEffectValue() > 0 then
    skill.power = record:getSkillEffectValue()
  end
  return skill
end

SkillClassManager.register("DefaultSkill", DefaultSkill)
