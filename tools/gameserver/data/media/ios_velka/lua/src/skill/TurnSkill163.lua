-- 双撃: fire two squares along the four lines.

TurnSkill163 = SkillClassManager.register("TurnSkill163", TestAttack:extend{
  name_ = "双撃",
  power = 11000,
  reach = 2,
})
