-- The damage skill: fire along the straight lines from the card, every
-- opponent it meets. Damage skills build on it.

TestAttack = BaseSkill:extend{
  name_ = "火炎",
  range = "cross",
  reach = 2,
  targetCount = 0,
  power = 15000,
  effect = BaseSkill.effects.fire,
}

SkillClassManager.register("TestAttack", TestAttack)
