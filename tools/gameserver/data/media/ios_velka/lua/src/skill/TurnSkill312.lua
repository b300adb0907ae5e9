-- 毒霧: poison of 3 % a turn on every opponent around the card.

TurnSkill312 = SkillClassManager.register("TurnSkill312", PoisonAttack:extend{
  name_ = "毒霧",
  magn = 300,
  range = "around",
  targetCount = 0,
})
