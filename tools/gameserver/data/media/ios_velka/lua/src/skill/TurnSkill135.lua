-- 子守唄: a strike that puts to sleep.

TurnSkill135 = SkillClassManager.register("TurnSkill135", SleepAttack:extend{
  name_ = "子守唄",
})
