-- 幻惑: a confusing strike.

TurnSkill142 = SkillClassManager.register("TurnSkill142", ConfusionAttack:extend{
  name_ = "幻惑",
})
