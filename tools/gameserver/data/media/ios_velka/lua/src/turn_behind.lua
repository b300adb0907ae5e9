-- The end of a turn: poison and burn hurt the standing cards of the side
-- that did not act (after the player's turn the enemies, after the
-- enemies' the player's), and count down. Poison takes a share of the
-- maximum HP (its magnitude, ten-thousandths), burn its magnitude.

TurnBehind = {
  ticks = {
    { status = "getPoison", kind = TURN_BEHIND_POISON,
      damage = function(card, status) return math.floor(card:getHpValue() * status:getMagn() / RATE_BASE) end },
    { status = "getBurn", kind = TURN_BEHIND_BURN,
      damage = function(_, status) return status:getMagn() end },
  },
}

function TurnBehind.hurt(card, damage)
  if GlobalRef.tutorial and card:getIntSideType() == SIDE_SELF then
    return card:attackedForTutorial(damage)
  end
  return card:attacked(damage)
end

function TurnBehind.run(summary, sideType)
  for _, tick in ipairs(TurnBehind.ticks) do
    local cards = velkaris.TurnBehindCharacterLogSummary:create()
    local count = 0
    for _, card in ipairs(GlobalRef.standing(sideType)) do
      local statuses = card:getQuestCardAbnormalStatusSummary()
      local status = statuses[tick.status](statuses)
      if status:isAbnormalStatus() then
        local before = card:getCurHpValue()
        local after = TurnBehind.hurt(card, math.max(MIN_DAMAGE, tick.damage(card, status)))
        status:decreaseTurn()
        local dto = { afterHpValue = after, dropItemStatus = 0, dropGold = 0 }
        DropManager.onHit(card, dto)
        cards:addTurnBehindCharacterLog(card:getSpriteId(), card:getCurrentMassNo(), card:getHpValue(), before,
          after, before - after, COLOR_POISON[1], COLOR_POISON[2], COLOR_POISON[3], SE_ATTACK, 0,
          dto.dropItemStatus, dto.dropGold)
        count = count + 1
      end
    end
    if count > 0 then
      summary:addTurnBehindLog(tick.kind, "", "", "", cards)
    end
  end
end

function createTurnBehindAiLogSelfAction(summary)
  TurnBehind.run(summary, SIDE_ENEMY)
end

function createTurnBehindAiLogEnemyAction(summary)
  TurnBehind.run(summary, SIDE_SELF)
end
