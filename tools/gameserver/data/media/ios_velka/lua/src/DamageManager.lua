-- How much a hit takes and a heal gives. Attack and defence are scaled by
-- the cards' buff slots, half the defence is taken off, the target's damage
-- cut (ten-thousandths) comes last; every hit does at least 1.

DamageManager = {}

local function rate(card, slot)
  local slots = card:getQuestCardVarEffectStatusSummary()
  return slots[slot](slots):getCurMagn()
end

function DamageManager.attackOf(card)
  return math.floor(card:getAttackValue() * rate(card, "getAttack") / RATE_BASE)
end

-- Short attack types (next to the card, around it, its own square) meet the
-- short-distance defence, the others the long-distance one; a card that
-- flies over others (move type 2) also meets the flight defence.
local SHORT_ATTACK_TYPES = { [1] = true, [4] = true, [6] = true }
FLYING_MOVE_TYPE = 2

function DamageManager.defenceOf(card, actor)
  local defence = card:getDefenceValue() * rate(card, "getDefence") / RATE_BASE
  if SHORT_ATTACK_TYPES[actor:getAttackRangeType()] then
    defence = defence * rate(card, "getShortDistanceDefence") / RATE_BASE
  else
    defence = defence * rate(card, "getLongDistanceDefence") / RATE_BASE
  end
  if actor:getCardMoveType() == FLYING_MOVE_TYPE then
    defence = defence * rate(card, "getFlightDefence") / RATE_BASE
  end
  return math.floor(defence)
end

-- power: the skill's strength in ten-thousandths of the attack. A card in
-- exploding heat strikes half as hard again.
function DamageManager.damage(actor, target, power)
  if actor:getQuestCardAbnormalStatusSummary():getExplodingHeat():isAbnormalStatus() then
    power = power * EXPLODING_HEAT_MAGN / RATE_BASE
  end
  local attack = DamageManager.attackOf(actor) * power / RATE_BASE
  local damage = attack - DamageManager.defenceOf(target, actor) * DEFENCE_SHARE / RATE_BASE
  damage = damage * (RATE_BASE - target:getDamageCut()) / RATE_BASE
  return math.max(MIN_DAMAGE, math.floor(damage))
end

function DamageManager.isCritical()
  return math.random(RATE_BASE) <= CRITICAL_RATE
end

-- The hit on the target, noted in its dto. In the tutorial the player's
-- cards never fall.
function DamageManager.hit(actor, target, dto, power, tutorial)
  if target:getQuestCardNormalStatusSummary():getAvoid():isNormalStatus() then
    dto.avoidFlag = 1
    return
  end
  local damage = DamageManager.damage(actor, target, power)
  if DamageManager.isCritical() then
    damage = math.floor(damage * CRITICAL_MAGN / RATE_BASE)
    dto.damageTextType = TEXT_CRITICAL
    dto.damageColor = COLOR_CRITICAL
  end
  dto.damageFlag = 1
  dto.damageValue = damage
  if tutorial and target:getIntSideType() == SIDE_SELF then
    target:attackedForTutorial(damage)
  else
    target:attacked(damage)
  end
  dto:settle(target)
  DropManager.onHit(target, dto)
end

function DamageManager.heal(target, dto, amount)
  dto.recoveryFlag = 1
  dto.recoveryValue = amount
  target:recovered(amount)
  dto:settle(target)
end

-- What a fallen enemy leaves: its treasure (counted by the battle when the
-- playback shows it) and its gold (counted here).
DropManager = {}

function DropManager.onHit(target, dto)
  if dto.afterHpValue > 0 or target:getIntSideType() ~= SIDE_ENEMY then
    return
  end
  dto.dropItemStatus = target:getDropItemType()
  dto.dropGold = target:getDropGold()
  if dto.dropGold > 0 then
    GlobalRef.battle:addDropGold(dto.dropGold)
  end
end
