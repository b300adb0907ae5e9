-- 天罰: the row two rows ahead.

TurnSkill5000 = SkillClassManager.register("TurnSkill5000", TestAttack:extend{
  name_ = "天罰",
  power = 16000,
  range = "row",
  reach = 2,
})
