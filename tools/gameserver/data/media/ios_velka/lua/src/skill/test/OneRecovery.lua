-- Recovery: the ally with the least of its HP left regains a share of its
-- maximum HP (ten-thousandths; the card row's effect value when it has one).

OneRecovery = BaseSkill:extend{
  name_ = "回復",
  targetSide = "allies",
  range = "all",
  pick = "lowest",
  magn = 3000,
  sound = SE_RECOVERY,
  effect = BaseSkill.effects.heal,
}

-- Only worth using when someone is hurt.
function OneRecovery:targets()
  local hurt = {}
  for _, card in ipairs(BaseSkill.targets(self)) do
    if card:getCurHpValue() < card:getHpValue() then
      hurt[#hurt + 1] = card
    end
  end
  return hurt
end

function OneRecovery:applyTo(target, dto)
  DamageManager.heal(target, dto, math.max(1, math.floor(target:getHpValue() * self:magnitude() / RATE_BASE)))
end

SkillClassManager.register("OneRecovery", OneRecovery)
