-- 火炎弾: a burn of 120 a turn for two turns.

TurnSkill140 = SkillClassManager.register("TurnSkill140", BurnAttack:extend{
  name_ = "火炎弾",
})
