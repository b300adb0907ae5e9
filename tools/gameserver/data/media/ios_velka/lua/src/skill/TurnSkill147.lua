-- 爆炎: a strike that sets the card in exploding heat.

TurnSkill147 = SkillClassManager.register("TurnSkill147", ExplodingHeatAttack:extend{
  name_ = "爆炎",
})
