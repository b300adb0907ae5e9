-- 天啓: every ally attacks 10 % harder for two turns.

TurnSkill5001 = SkillClassManager.register("TurnSkill5001", AttackBuf:extend{
  name_ = "天啓",
  magn = 11000,
  range = "all",
})
