-- What every skill does alike. A skill is a table of tuning made with
-- BaseSkill:extend{...}: which side it aims at, the shape of its range, how
-- many cards it hits, its strength, its effects; the skill files only say
-- what differs. An instance is made for one card's one action.

BaseSkill = {
  name_ = "",
  isSkill = true,
  targetSide = "opponents",   -- or "allies"
  range = "normal",           -- normal, cross, around, near, row, own, all, record
  reach = 1,                  -- arm length of cross and around, rows of row
  targetCount = 1,            -- 0: every card in range
  pick = "weakest",           -- weakest (least HP) or lowest (least HP share)
  power = RATE_BASE,          -- damage in ten-thousandths of the attack
  sound = SE_SKILL,
}
BaseSkill.__index = BaseSkill

-- The effects a hit plays, by preset.
BaseSkill.effects = {
  hit = { position = PLAY_AT_TARGET, kind1 = EFFECT_NONE, kind2 = EFFECT_NONE, kind3 = EFFECT_PARTICLE,
    sound1 = "", sound2 = "", sound3 = "", dir1 = "", file1 = "", dir2 = "", file2 = "",
    dir3 = PARTICLE_HIT_DIR, file3 = PARTICLE_HIT, ssbsFile3 = "", ssbsAnime3 = "" },
  fire = { position = PLAY_TRAVELLING, kind1 = EFFECT_SPRITE, kind2 = EFFECT_SPRITE, kind3 = EFFECT_SPRITE,
    sound1 = "", sound2 = "", sound3 = SE_ATTACK, dir1 = "fire/start", file1 = EFFECT_SKILL,
    dir2 = "fire/travel", file2 = EFFECT_SKILL, dir3 = EFFECT_SKILL, file3 = "fire/hit",
    ssbsFile3 = "", ssbsAnime3 = "" },
  heal = { position = PLAY_AT_TARGET, kind1 = EFFECT_NONE, kind2 = EFFECT_NONE, kind3 = EFFECT_PARTICLE,
    sound1 = "", sound2 = "", sound3 = SE_RECOVERY, dir1 = "", file1 = "", dir2 = "", file2 = "",
    dir3 = PARTICLE_HEAL_DIR, file3 = PARTICLE_HEAL, ssbsFile3 = "", ssbsAnime3 = "" },
  spell = { position = PLAY_AT_TARGET, kind1 = EFFECT_NONE, kind2 = EFFECT_NONE, kind3 = EFFECT_SPRITE,
    sound1 = "", sound2 = "", sound3 = "", dir1 = "", file1 = "", dir2 = "", file2 = "",
    dir3 = "", file3 = "", ssbsFile3 = EFFECT_SKILL, ssbsAnime3 = "fire/hit" },
}
BaseSkill.effect = BaseSkill.effects.fire

function BaseSkill:extend(fields)
  local class = fields or {}
  class.__index = class
  return setmetatable(class, { __index = self })
end

function BaseSkill:new(card, record)
  return setmetatable({ card = card, record = record }, self)
end

function BaseSkill:name()
  if self.record ~= nil then
    return self.record:getSkillName()
  end
  return self.name_
end

function BaseSkill:side()
  local own = self.card:getIntSideType()
  if self.targetSide == "allies" then
    return own
  end
  return GlobalRef.otherSide(own)
end

-- The squares the skill reaches from the card's square.
function BaseSkill:rangeSquares()
  local grid = GlobalRef.grid
  local square = self.card:getCurrentMassNo()
  local side = self.card:getIntSideType()
  local reach = self.reach
  if self.range == "cross" then
    return grid:getSkillRangeListForCross(square, reach, reach, reach, reach)
  elseif self.range == "around" then
    return grid:getSkillRangeListForCover(square, reach, reach, reach, reach)
  elseif self.range == "near" then
    return grid:unionList(grid:getSkillRangeListForOwn(square),
      grid:getSkillRangeListForCross(square, reach, reach, reach, reach))
  elseif self.range == "row" then
    return grid:getSkillRangeListForDistanceSlash(square, reach, side)
  elseif self.range == "own" then
    return grid:getSkillRangeListForOwn(square)
  elseif self.range == "all" then
    return grid:getSkillRangeListForAll()
  elseif self.range == "record" and self.record ~= nil then
    return grid:getAttackRangeList(square, self.record:getSkillRangePosList(), side)
  end
  return grid:getNormalAttackRangeList(square, self.card:getAttackRangeType(), side)
end

-- The standing cards of the aimed side inside the range, most fitting
-- first, at most targetCount of them.
function BaseSkill:targets()
  local squares = {}
  for _, square in ipairs(GlobalRef.list(self.squares)) do
    squares[square] = true
  end
  local found = {}
  for _, card in ipairs(GlobalRef.standing(self:side())) do
    if squares[card:getCurrentMassNo()] then
      found[#found + 1] = card
    end
  end
  local share = function(card) return card:getCurHpValue() / math.max(1, card:getHpValue()) end
  if self.pick == "lowest" then
    table.sort(found, function(a, b) return share(a) < share(b) end)
  else
    table.sort(found, function(a, b) return a:getCurHpValue() < b:getCurHpValue() end)
  end
  -- A decoy draws the attacks aimed at its side.
  if self.targetSide == "opponents" then
    for i, card in ipairs(found) do
      if card:getQuestCardAbnormalStatusSummary():getOtori():isAbnormalStatus() then
        table.remove(found, i)
        table.insert(found, 1, card)
        break
      end
    end
  end
  if self.targetCount > 0 then
    for i = #found, self.targetCount + 1, -1 do
      found[i] = nil
    end
  end
  return found
end

-- Whether the card can use the skill now: someone is in its range.
function BaseSkill:canUse()
  self.squares = self:rangeSquares()
  return #self:targets() > 0
end

-- What the skill does to one target; the default is damage.
function BaseSkill:applyTo(target, dto, context)
  DamageManager.hit(self.card, target, dto, self.power + context.bonus, context.tutorial)
end

-- The action of the card with this skill, or nil when nobody is in range.
-- context: { tutorial = true/false, bonus = extra power of a chain }.
function BaseSkill:perform(context)
  if not self:canUse() then
    return nil
  end
  local action = ActionDto.new(self.card, self)
  for _, target in ipairs(self:targets()) do
    local dto = action.targets:add(TargetDto.new(target, 1, self.card))
    self:applyTo(target, dto, context)
  end
  return action
end

-- Raises or lowers one buff slot of the target for some turns, and shows it.
function BaseSkill:changeSlot(target, dto, slotName, kind, direction, magn, turns)
  local slots = target:getQuestCardVarEffectStatusSummary()
  local slot = slots[slotName](slots)
  if direction == VAR_EFFECT_UP then
    slot:setBuffMagn(magn)
    slot:setRestVarBuffTurn(turns)
  else
    slot:setDeBuffMagn(magn)
    slot:setRestVarDeBuffTurn(turns)
  end
  local anime = direction == VAR_EFFECT_UP and "attack_up/attack_up" or "defence_down/defence_down"
  dto.effects:addVarEffectStartSkillLog(kind, direction, magn, self:name(), SE_SKILL, "", anime, EFFECT_VAR)
end

-- Puts an abnormal status on the target for some turns, and shows it.
function BaseSkill:giveStatus(target, dto, statusName, place, magn, turns)
  local statuses = target:getQuestCardAbnormalStatusSummary()
  local status = statuses[statusName](statuses)
  status:setExeSpriteId(self.card:getSpriteId())
  status:setTurn(turns)
  -- A magnitude stays until the status is seen to end (var_effect_end).
  status:setMagn(math.max(1, magn))
  dto.effects:addVarEffectStartSkillLog(VAR_EFFECT_ABNORMAL + place, VAR_EFFECT_UP, magn, self:name(), "",
    "", "poison/poison", EFFECT_VAR)
end

-- The acting card as a target of its own action, for what it gives itself.
function BaseSkill:selfEntry(action)
  return action.targets:add(TargetDto.new(self.card, 1, self.card))
end

-- The magnitude the card row gives, or the rule's own.
function BaseSkill:magnitude()
  if self.record ~= nil and self.record:getSkillEffectValue() > 0 then
    return self.record:getSkillEffectValue()
  end
  return self.magn
end

-- Damage first, then the change when the target still stands.
function BaseSkill:hitThen(target, dto, context, change)
  BaseSkill.applyTo(self, target, dto, context)
  if dto.avoidFlag == 0 and GlobalRef.isStanding(target) then
    change()
  end
end
