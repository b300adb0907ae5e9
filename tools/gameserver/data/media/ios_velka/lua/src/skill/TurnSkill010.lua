-- 業火: every opponent around the card.

TurnSkill010 = SkillClassManager.register("TurnSkill010", TestAttack:extend{
  name_ = "業火",
  power = 13000,
  range = "around",
  reach = 1,
})
