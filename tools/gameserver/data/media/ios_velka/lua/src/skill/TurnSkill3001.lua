-- 竜の咆哮: every opponent attacks 15 % weaker for two turns.

TurnSkill3001 = SkillClassManager.register("TurnSkill3001", AttackDeBuf:extend{
  name_ = "竜の咆哮",
  magn = 1500,
  range = "all",
  targetCount = 0,
})
