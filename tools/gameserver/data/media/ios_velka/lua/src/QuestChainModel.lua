-- Skill chains: skills used one after another in one attack step make a
-- chain of two or more. The chain's first action shows the cut-in of all
-- its skills, the others follow it counted by their place; a chain of the
-- player's side is kept with the battle's chain results, which the skill
-- chain screen lists after a won quest.

QuestChainModel = {}

-- The chain's name: the first skill's first part, the middle parts of the
-- skills between, the last skill's last part.
function QuestChainModel.unionName(run)
  local parts = { run[1].skillNameTop }
  for i = 2, #run - 1 do
    parts[#parts + 1] = run[i].skillNameMiddle
  end
  parts[#parts + 1] = run[#run].skillNameLast
  return table.concat(parts)
end

function QuestChainModel.chain(run, sideType)
  local union = QuestChainModel.unionName(run)
  local skills = velkaris.ChainSkillResultLogSummary:create()
  for place, action in ipairs(run) do
    local card = action.card
    action.chainCnt = place - 1
    run[1].chainRows[place] = {
      imgPath = card:getChainImagePath(), imgFile = card:getChainImageFile(), skillName = action.skillName,
      skillNameTop = action.skillNameTop, skillNameMiddle = action.skillNameMiddle,
      skillNameLast = action.skillNameLast, skillNameUnion = union,
    }
    skills:addChainSkillResultLog(action.skillName, action.skillNameTop, action.skillNameMiddle,
      action.skillNameLast, card:getChainImagePath(), card:getChainImageFile())
  end
  if sideType == SIDE_SELF then
    GlobalRef.battle:getChainResultLogSummary():addChainResultLog(#run, union, skills)
  end
end

function QuestChainModel.link(actions, sideType)
  local run = {}
  local function close()
    if #run >= 2 then
      QuestChainModel.chain(run, sideType)
    end
    run = {}
  end
  for _, action in ipairs(actions) do
    if action:isSkill() then
      run[#run + 1] = action
    else
      close()
    end
  end
  close()
end
