-- 聖域: every ally defends 10 % better for two turns.

TurnSkill2077 = SkillClassManager.register("TurnSkill2077", DefenceBuf:extend{
  name_ = "聖域",
  magn = 11000,
  range = "all",
})
