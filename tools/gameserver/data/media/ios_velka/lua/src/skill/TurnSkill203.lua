-- 突撃: one opponent in reach, twice as hard.

TurnSkill203 = SkillClassManager.register("TurnSkill203", TestAttack:extend{
  name_ = "突撃",
  power = 20000,
  range = "normal",
  targetCount = 1,
})
