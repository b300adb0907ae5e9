-- 即死: a curse that fells one opponent outright, one time in five; the
-- other times it only hurts.

InstantDeath = BaseSkill:extend{
  name_ = "即死",
  range = "normal",
  targetCount = 1,
  power = 5000,
  chance = 2000,
  effect = BaseSkill.effects.spell,
}

function InstantDeath:applyTo(target, dto, context)
  if math.random(RATE_BASE) > self.chance then
    BaseSkill.applyTo(self, target, dto, context)
    return
  end
  dto.instantDeathFlag = 1
  dto.damageFlag = 1
  dto.damageValue = target:getCurHpValue()
  target:instantDeath()
  dto:settle(target)
  DropManager.onHit(target, dto)
end

SkillClassManager.register("InstantDeath", InstantDeath)
