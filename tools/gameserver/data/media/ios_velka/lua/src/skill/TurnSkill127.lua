-- 静寂: a strike that silences for two turns.

TurnSkill127 = SkillClassManager.register("TurnSkill127", SilentAttack:extend{
  name_ = "静寂",
})
