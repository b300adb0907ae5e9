-- Which skill a card uses in its action: each of its skills that quests
-- allow and a rule knows fires with its rate (ten-thousandths) when someone
-- is in its range; otherwise the card attacks normally.

SkillFactory = {}

function SkillFactory.skillFor(card)
  -- A silenced card uses no skill.
  if card:getQuestCardAbnormalStatusSummary():getSilent():isAbnormalStatus() then
    return NormalAttack:new(card, nil)
  end
  for i = 0, card:getQuestCardSkillDtoListCnt() - 1 do
    local record = card:getQuestCardSkillDto(i)
    local class = SkillFactory.classOf(record)
    if class ~= nil and math.random(RATE_BASE) <= record:getSkillRate() then
      local skill = class:new(card, record)
      if skill:canUse() then
        return skill
      end
    end
  end
  return NormalAttack:new(card, nil)
end

-- The rule of a skill record; nil for a skill that quests do not use or
-- that no rule knows.
function SkillFactory.classOf(record)
  if record == nil or not record:isQuestUseFlag() then
    return nil
  end
  return SkillClassManager.find(record:getSkillClass())
end

-- A named skill for a card that may not even have it (the tutorial's fixed
-- moves); the card's own record of that class when it has one.
function SkillFactory.skillNamed(card, skillClass)
  local class = SkillClassManager.find(skillClass)
  if class == nil then
    return NormalAttack:new(card, nil)
  end
  return class:new(card, card:getQuestCardSkillDtoWithSkillClass(skillClass))
end
