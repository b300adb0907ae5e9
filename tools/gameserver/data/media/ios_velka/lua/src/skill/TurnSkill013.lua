-- 鼓舞: the card and its neighbours attack 20 % harder for two turns.

TurnSkill013 = SkillClassManager.register("TurnSkill013", AttackBuf:extend{
  name_ = "鼓舞",
  magn = 12000,
})
