-- 猛毒: poison of 10 % a turn for two turns.

TurnSkill027 = SkillClassManager.register("TurnSkill027", PoisonAttack:extend{
  name_ = "猛毒",
  magn = 1000,
  turns = 2,
})
