-- 雷撃: a paralysing strike.

TurnSkill110 = SkillClassManager.register("TurnSkill110", PalsyAttack:extend{
  name_ = "雷撃",
})
