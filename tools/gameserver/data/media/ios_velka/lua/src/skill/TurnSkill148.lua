-- 囮: a strike after which the card draws the attacks.

TurnSkill148 = SkillClassManager.register("TurnSkill148", OtoriAttack:extend{
  name_ = "囮",
})
