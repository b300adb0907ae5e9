-- 毒牙: poison of 5 % a turn for three turns.

TurnSkill026 = SkillClassManager.register("TurnSkill026", PoisonAttack:extend{
  name_ = "毒牙",
  magn = 500,
  turns = 3,
})
