-- 烈火斬: the whole row in front of the card.

TurnSkill009 = SkillClassManager.register("TurnSkill009", TestAttack:extend{
  name_ = "烈火斬",
  power = 17000,
  range = "row",
  reach = 1,
})
