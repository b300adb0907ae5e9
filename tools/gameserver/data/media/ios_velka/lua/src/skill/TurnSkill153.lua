-- 遠隔防御: better defence against attacks from afar for two turns.

TurnSkill153 = SkillClassManager.register("TurnSkill153", LongDistanceDefenceBuf:extend{
  name_ = "遠隔防御",
})
