-- One action of one card (an attack or a skill): the fields of an action
-- log. The skill fills it; the attack step writes it with addTo, one battle
-- record per target unless it is skipped.

ActionDto = {}
ActionDto.__index = ActionDto

function ActionDto.new(card, skill)
  local dto = setmetatable({}, ActionDto)
  local record = skill.record
  dto.card = card
  dto.skill = skill
  dto.s2LogSkipFlag = S2LOG_WRITE
  dto.spriteId = card:getSpriteId()
  dto.sideType = card:getIntSideType()
  dto.targetGroupId = 1
  dto.massNo = card:getCurrentMassNo()
  dto.imgPath = card:getImgPath()
  dto.imgFile = card:getImgFile()
  dto.attackSortCnt = 0
  dto.skillName = skill:name()
  dto.questId = GlobalRef.battle:getQuestId()
  dto.waveNo = GlobalRef.waveNo()
  dto.skillClass = record and record:getSkillClass() or skill.className
  dto.cardId = card:getCardId()
  dto.cardLevel = card:getCardLevel()
  dto.cardMoveType = card:getCardMoveType()
  dto.cardAttribute = card:getCardAttribute()
  dto.attackValue = card:getAttackValue()
  dto.attackRangeType = card:getAttackRangeType()
  dto.sePath = skill.sound
  dto.effect = skill.effect
  dto.attackType = card:getAttackRangeType()
  dto.skillLevel = record and record:getSkillLevel() or 0
  dto.attackRangeList = skill.squares or GlobalRef.grid:getBlankList()
  dto.skillNameTop = record and record:getSkillNameTop() or ""
  dto.skillNameMiddle = record and record:getSkillNameMiddle() or ""
  dto.skillNameLast = record and record:getSkillNameLast() or ""
  dto.chainCnt = 0
  dto.chainRows = {}
  dto.targets = TargetDtoSummary.new()
  return dto
end

function ActionDto:isSkill()
  return self.skill.isSkill
end

-- The cut-in rows of a chain that starts with this action.
function ActionDto:chainLog()
  local chain = velkaris.ChainImageLogSummary:create()
  for no, row in ipairs(self.chainRows) do
    chain:addChainImageLog(no, row.imgPath, row.imgFile, SE_CHAIN, row.skillName, row.skillNameTop,
      row.skillNameMiddle, row.skillNameLast, row.skillNameUnion)
  end
  return chain
end

function ActionDto:addTo(summary)
  local e = self.effect
  summary:addActionCharacterLog(self.s2LogSkipFlag, self.spriteId, self.sideType, self.targetGroupId,
    self.massNo, self.imgPath, self.imgFile, self.attackSortCnt, self.skillName, self.questId, self.waveNo,
    self.skillClass, self.cardId, self.cardLevel, self.cardMoveType, self.cardAttribute, self.attackValue,
    self.attackRangeType, self.sePath, e.position, e.kind1, e.kind2, e.kind3, e.sound1, e.sound2, e.sound3,
    e.dir1, e.file1, e.dir2, e.file2, e.dir3, e.file3, "", "", "", "", e.ssbsFile3, e.ssbsAnime3,
    self.attackType, self.skillLevel, self.attackRangeList, "", "", 1.0, 1.0, self.skillNameTop,
    self.skillNameMiddle, self.skillNameLast, self.chainCnt, self.targets:toLog(), self:chainLog())
end
