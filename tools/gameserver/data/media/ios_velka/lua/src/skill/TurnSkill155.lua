-- 飛翔防御: better defence against flying attackers for two turns.

TurnSkill155 = SkillClassManager.register("TurnSkill155", FlightDefenceBuf:extend{
  name_ = "飛翔防御",
})
