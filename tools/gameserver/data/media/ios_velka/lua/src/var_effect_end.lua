-- The start of a side's turn: its cards' raises and cuts count down, and
-- those that run out end, back to neutral; the statuses that hold a card
-- (all but poison and burn, which count at the end of turns) count down
-- too. Whatever ends shows the end of its effect, and its icon goes.

VarEffectEnd = {}

local COUNTED_AT_TURN_END = { getPoison = true, getBurn = true }

function VarEffectEnd.endSlots(card, ended)
  local slots = card:getQuestCardVarEffectStatusSummary()
  for _, entry in ipairs(VAR_EFFECT_SLOTS) do
    local slot = slots[entry[1]](slots)
    -- A count of 1 reaches 0 with this turn's count-down.
    if slot:getRestVarBuffTurn() == 1 then
      slot:setBuffMagn(NEUTRAL_BUFF)
      ended(entry[2], VAR_EFFECT_UP)
    end
    if slot:getRestVarDeBuffTurn() == 1 then
      slot:setDeBuffMagn(NEUTRAL_DEBUFF)
      ended(entry[2], VAR_EFFECT_DOWN)
    end
  end
  slots:decreaseTurn()
end

-- A status keeps its magnitude until it is seen here to have ended.
function VarEffectEnd.endStatus(status, kind, countDown, ended)
  if countDown then
    status:decreaseTurn()
  end
  if status:getTurn() <= 0 and status:getMagn() ~= 0 then
    status:setMagn(0)
    ended(kind, VAR_EFFECT_UP)
  end
end

function VarEffectEnd.run(summary, sideType)
  for _, card in ipairs(GlobalRef.standing(sideType)) do
    local effects = velkaris.VarEffectEndSkillLogSummary:create()
    local count = 0
    local function ended(kind, direction)
      effects:addVarEffectEndSkillLog(kind, direction, 0, "", "", "", "defence_down/defence_down", EFFECT_VAR)
      count = count + 1
    end
    VarEffectEnd.endSlots(card, ended)
    local statuses = card:getQuestCardAbnormalStatusSummary()
    for _, entry in ipairs(ABNORMAL_STATUSES) do
      VarEffectEnd.endStatus(statuses[entry[1]](statuses), VAR_EFFECT_ABNORMAL + entry[2],
        not COUNTED_AT_TURN_END[entry[1]], ended)
    end
    VarEffectEnd.endStatus(card:getQuestCardNormalStatusSummary():getAvoid(), VAR_EFFECT_AVOID, true, ended)
    if count > 0 then
      summary:addVarEffectEndCharacterLog(card:getSpriteId(), card:getCurrentMassNo(), effects)
    end
  end
end

function createVarEffectEndAiLogSelfAction(summary)
  VarEffectEnd.run(summary, SIDE_SELF)
end

function createVarEffectEndAiLogEnemyAction(summary)
  VarEffectEnd.run(summary, SIDE_ENEMY)
end
