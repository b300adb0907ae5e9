-- 鎧砕き: the opponent hit defends 25 % worse for two turns.

TurnSkill021 = SkillClassManager.register("TurnSkill021", DefenceDeBuf:extend{
  name_ = "鎧砕き",
  magn = 2500,
})
