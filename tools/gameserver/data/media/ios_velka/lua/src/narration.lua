-- The narration before the enemies move (BaseNarration): the lesson's lines
-- in the tutorial battle, a warning at the start of a battle's last wave.

local function addLines(summary, lines)
  for no, line in ipairs(lines) do
    summary:addLineNarrationLog(no, line[1], line[2])
  end
end

function createNarrationLogEnemyAction(summary)
  local wave = GlobalRef.wave()
  local waveNo = wave:getWaveNo()
  -- The wave after the last is one the battle does not have.
  local lastWave = GlobalRef.battle:getWaveResult(waveNo + 1) == 2
  addLines(summary, BaseNarration.linesFor(GlobalRef.tutorial, waveNo, wave:getEnemyTurnCnt() + 1, lastWave))
end

-- The player's side has no narration in these rules.
function createNarrationLogSelfAction(summary)
end
