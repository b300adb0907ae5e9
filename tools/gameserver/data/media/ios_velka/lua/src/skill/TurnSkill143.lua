-- 魅了: a charming strike.

TurnSkill143 = SkillClassManager.register("TurnSkill143", CharmAttack:extend{
  name_ = "魅了",
})
