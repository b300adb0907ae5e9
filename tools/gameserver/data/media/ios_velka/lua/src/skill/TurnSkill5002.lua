-- 天恵: every hurt ally regains 10 % of its HP.

TurnSkill5002 = SkillClassManager.register("TurnSkill5002", OneRecovery:extend{
  name_ = "天恵",
  magn = 1000,
  targetCount = 0,
})
