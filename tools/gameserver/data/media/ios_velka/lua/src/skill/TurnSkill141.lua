-- 氷結: a freezing strike.

TurnSkill141 = SkillClassManager.register("TurnSkill141", FreezingAttack:extend{
  name_ = "氷結",
})
