-- The battle scripts of the battle screen's tests: every entry the native
-- side calls, each leaving its log summary empty, so that the wave runs its
-- phases on the playback alone. A test makes an entry fail by naming it in
-- FAIL, and counts the starts of main in MAIN_CALLS.

FAIL = {}
MAIN_CALLS = 0

local function check(name)
    if FAIL[name] then
        error("stage failure in " .. name)
    end
end

function main(layer, battle, grid)
    check("main")
    MAIN_CALLS = MAIN_CALLS + 1
end

function createVarEffectEndAiLogSelfAction(summary) check("createVarEffectEndAiLogSelfAction") end
function createVarEffectEndAiLogEnemyAction(summary) check("createVarEffectEndAiLogEnemyAction") end
function createAiLogSelfAction(manager, summary, kind, flag) check("createAiLogSelfAction") end
function createAiLogSelfActionTutorial(manager, summary) check("createAiLogSelfActionTutorial") end
function createAiLogEnemyAction(manager, summary, kind, flag1, flag2) check("createAiLogEnemyAction") end
function createAiLogEnemyMove(manager, summary) check("createAiLogEnemyMove") end
function createAiLogEnemyMoveTutorial(manager, summary) check("createAiLogEnemyMoveTutorial") end
function createTurnBehindAiLogSelfAction(summary) check("createTurnBehindAiLogSelfAction") end
function createTurnBehindAiLogEnemyAction(summary) check("createTurnBehindAiLogEnemyAction") end
function createNarrationLogSelfAction(summary) check("createNarrationLogSelfAction") end
function createNarrationLogEnemyAction(summary) check("createNarrationLogEnemyAction") end
