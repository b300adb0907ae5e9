-- 誘惑: a tempting strike.

TurnSkill144 = SkillClassManager.register("TurnSkill144", TemptationAttack:extend{
  name_ = "誘惑",
})
