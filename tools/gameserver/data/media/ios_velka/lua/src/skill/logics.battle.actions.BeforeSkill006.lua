-- 真先攻: the card steadies itself; its defence rises by the card row's
-- effect value for two turns.

SkillClassManager.register("logics.battle.actions.BeforeSkill006", DefenceBuf:extend{
  range = "own",
})
