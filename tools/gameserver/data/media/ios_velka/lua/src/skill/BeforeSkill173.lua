-- 先制の構え: the card itself defends 20 % better for two turns.

BeforeSkill173 = SkillClassManager.register("BeforeSkill173", DefenceBuf:extend{
  name_ = "先制の構え",
  magn = 12000,
  range = "own",
})
