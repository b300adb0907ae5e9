-- 挑発: a light strike after which the card draws the attacks.

TurnSkill2087 = SkillClassManager.register("TurnSkill2087", OtoriAttack:extend{
  name_ = "挑発",
  power = 5000,
})
