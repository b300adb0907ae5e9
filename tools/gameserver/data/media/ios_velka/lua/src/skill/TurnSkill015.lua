-- 威圧: the opponent hit attacks 20 % weaker for two turns.

TurnSkill015 = SkillClassManager.register("TurnSkill015", AttackDeBuf:extend{
  name_ = "威圧",
  magn = 2000,
})
