-- 波動砲: the cards' wave cannon. It reaches the squares of the card row's
-- range positions and hits every opponent there with the row's effect value
-- as its power.

SkillClassManager.register("logics.battle.actions.BeforeSkill005", DefaultSkill:extend{
  effect = BaseSkill.effects.fire,
})
