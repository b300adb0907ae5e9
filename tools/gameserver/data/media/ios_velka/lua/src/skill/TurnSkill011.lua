-- 癒しの光: the most hurt ally regains 30 % of its HP.

TurnSkill011 = SkillClassManager.register("TurnSkill011", OneRecovery:extend{
  name_ = "癒しの光",
  magn = 3000,
})
