-- 炎の一閃: fire along the four lines next to the card.

TurnSkill008 = SkillClassManager.register("TurnSkill008", TestAttack:extend{
  name_ = "炎の一閃",
  power = 15000,
  reach = 1,
})
