-- 近接防御: better defence against close attacks for two turns.

TurnSkill151 = SkillClassManager.register("TurnSkill151", ShortDistanceDefenceBuf:extend{
  name_ = "近接防御",
})
