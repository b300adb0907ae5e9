-- 大いなる癒し: every hurt ally regains 20 % of its HP.

TurnSkill012 = SkillClassManager.register("TurnSkill012", OneRecovery:extend{
  name_ = "大いなる癒し",
  magn = 2000,
  targetCount = 0,
})
