-- 殲滅: in its side's sweep turn of the wave (SWEEP_TURN) the card fells
-- every opponent at once, whatever their HP; in every other turn it rests
-- and the card attacks normally. The defeat world's first enemies carry it:
-- the party falls in the enemies' first turn, and after a continue the
-- battle goes on against enemies that no longer sweep.

Annihilation = BaseSkill:extend{
  name_ = "殲滅",
  range = "all",
  targetCount = 0,
  effect = BaseSkill.effects.spell,
}

function Annihilation:isSweepTurn()
  local wave = GlobalRef.wave()
  if self.card:getIntSideType() == SIDE_SELF then
    return wave:getSelfTurnCnt() == SWEEP_TURN
  end
  return wave:getEnemyTurnCnt() == SWEEP_TURN
end

function Annihilation:canUse()
  return self:isSweepTurn() and BaseSkill.canUse(self)
end

function Annihilation:applyTo(target, dto)
  dto.instantDeathFlag = 1
  dto.damageFlag = 1
  dto.damageValue = target:getCurHpValue()
  target:instantDeath()
  dto:settle(target)
  DropManager.onHit(target, dto)
end

SkillClassManager.register("logics.battle.actions.Annihilation", Annihilation)
