-- 鉄壁: the card and its neighbours defend 30 % better for two turns.

TurnSkill014 = SkillClassManager.register("TurnSkill014", DefenceBuf:extend{
  name_ = "鉄壁",
  magn = 13000,
})
