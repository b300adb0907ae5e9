-- 噛みつき: a weak enemy's bite on the card next to it.

Trash1001 = BaseSkill:extend{
  name_ = "噛みつき",
  range = "cross",
  reach = 1,
  power = 13000,
  sound = SE_ENEMY_ATTACK,
  effect = BaseSkill.effects.hit,
}

SkillClassManager.register("Trash1001", Trash1001)
