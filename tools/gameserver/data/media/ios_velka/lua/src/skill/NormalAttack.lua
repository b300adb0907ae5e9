-- A card's normal attack: the one weakest opponent within the range of its
-- attack type, at full attack.

NormalAttack = BaseSkill:extend{
  isSkill = false,
  range = "normal",
  power = RATE_BASE,
  sound = SE_ATTACK,
  effect = BaseSkill.effects.hit,
}

function NormalAttack:new(card, record)
  local attack = BaseSkill.new(self, card, record)
  if card:getIntSideType() == SIDE_ENEMY then
    attack.sound = SE_ENEMY_ATTACK
  end
  return attack
end

SkillClassManager.register("NormalAttack", NormalAttack)
