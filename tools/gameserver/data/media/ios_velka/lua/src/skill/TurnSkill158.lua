-- 即死の呪い: fells one opponent outright one time in five.

TurnSkill158 = SkillClassManager.register("TurnSkill158", InstantDeath:extend{
  name_ = "即死の呪い",
})
