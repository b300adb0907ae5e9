-- One card that an action touches, and what happens to it: the fields of
-- a target log, filled by the skill and written with addTo.

TargetDto = {}
TargetDto.__index = TargetDto

-- The target type tells the playback where to find the card: 1 on the
-- acting card's side, 2 on the other.
TARGET_OWN_SIDE = 1
TARGET_OTHER_SIDE = 2

function TargetDto.new(card, groupId, actor)
  local hp = card:getCurHpValue()
  local dto = setmetatable({}, TargetDto)
  dto.spriteId = card:getSpriteId()
  dto.groupId = groupId or 1
  if actor == nil or actor:getIntSideType() == card:getIntSideType() then
    dto.targetType = TARGET_OWN_SIDE
  else
    dto.targetType = TARGET_OTHER_SIDE
  end
  dto.massNo = card:getCurrentMassNo()
  dto.cardId = card:getCardId()
  dto.cardLevel = card:getCardLevel()
  dto.cardAttribute = card:getCardAttribute()
  dto.defenceValue = card:getDefenceValue()
  dto.maxHpValue = card:getHpValue()
  dto.curHpValue = hp
  dto.damageFlag = 0
  dto.recoveryFlag = 0
  dto.avoidFlag = 0
  dto.instantDeathFlag = 0
  dto.beforeHpValue = hp
  dto.afterHpValue = hp
  dto.attackCnt = 1
  dto.damageValue = 0
  dto.damageTextType = TEXT_NORMAL
  dto.damageColor = COLOR_DAMAGE
  dto.damageType = DAMAGE_NORMAL
  dto.recoveryValue = 0
  dto.recoveryTextType = TEXT_NORMAL
  dto.recoveryColor = COLOR_RECOVERY
  dto.revivalFlag = 0
  dto.massNoAfterBodyBlow = 0
  dto.dropItemStatus = 0
  dto.dropGold = 0
  dto.startDelayTime = 0
  dto.removeFlag = 0
  dto.effects = velkaris.VarEffectStartSkillLogSummary:create()
  return dto
end

-- The HP after the hit, as the card now has it.
function TargetDto:settle(card)
  self.afterHpValue = card:getCurHpValue()
  self.curHpValue = self.afterHpValue
end

function TargetDto:addTo(summary)
  summary:addTargetCharacterLog(self.spriteId, self.groupId, self.targetType, self.massNo, self.cardId,
    self.cardLevel, self.cardAttribute, self.defenceValue, self.maxHpValue, self.curHpValue, self.damageFlag,
    self.recoveryFlag, self.avoidFlag, self.instantDeathFlag, self.beforeHpValue, self.afterHpValue,
    self.attackCnt, self.damageValue, self.damageTextType, self.damageColor[1], self.damageColor[2],
    self.damageColor[3], self.damageType, self.recoveryValue, self.recoveryTextType, self.recoveryColor[1],
    self.recoveryColor[2], self.recoveryColor[3], self.revivalFlag, self.massNoAfterBodyBlow,
    self.dropItemStatus, self.dropGold, self.startDelayTime, self.removeFlag, self.effects)
end
