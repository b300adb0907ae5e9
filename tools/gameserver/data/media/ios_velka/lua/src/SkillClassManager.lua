-- Which rule runs a skill class: every skill script registers its class
-- here under the name the card rows carry ("skill_class").

SkillClassManager = { classes = {} }

function SkillClassManager.register(skillClass, skill)
  skill.className = skillClass
  SkillClassManager.classes[skillClass] = skill
  return skill
end

function SkillClassManager.find(skillClass)
  return SkillClassManager.classes[skillClass]
end
