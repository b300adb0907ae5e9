-- 全体攻撃: every opponent on the grid.

TurnSkill174 = SkillClassManager.register("TurnSkill174", TestAttack:extend{
  name_ = "全体攻撃",
  power = 8000,
  range = "all",
})
