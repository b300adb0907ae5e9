-- 応急手当: the most hurt ally regains 15 % of its HP.

TurnSkill226 = SkillClassManager.register("TurnSkill226", OneRecovery:extend{
  name_ = "応急手当",
  magn = 1500,
})
