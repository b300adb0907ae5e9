-- The enemies' moves. Each standing enemy that can act walks toward the
-- nearest player card, at most its move range of steps, through free
-- squares and squares of other enemies; it stays when a player card is in
-- its attack already or no square brings it closer. A square another enemy
-- moves to this turn is taken.

EnemyMove = {}

local NEIGHBOURS = { "getSimpleLeftMass", "getSimpleUpMass", "getSimpleRightMass", "getSimpleDownMass" }

function EnemyMove.nearestTarget(card)
  local from = card:getCurrentMassNo()
  local nearest, best
  for _, target in ipairs(GlobalRef.standing(SIDE_SELF)) do
    local distance = GlobalRef.distance(from, target:getCurrentMassNo())
    if best == nil or distance < best then
      nearest, best = target, distance
    end
  end
  return nearest
end

function EnemyMove.inReach(card)
  local attack = NormalAttack:new(card, nil)
  return attack:canUse()
end

-- The squares of the walk, the destination last; empty to stay.
function EnemyMove.plan(card, taken)
  local target = EnemyMove.nearestTarget(card)
  if target == nil or EnemyMove.inReach(card) then
    return {}
  end
  local grid = GlobalRef.grid
  local from = card:getCurrentMassNo()
  local goal = target:getCurrentMassNo()
  local cameFrom = { [from] = 0 }
  local frontier = { from }
  local best, bestDistance = nil, GlobalRef.distance(from, goal)
  for _ = 1, card:getCardMoveRange() do
    local next = {}
    for _, square in ipairs(frontier) do
      for _, neighbour in ipairs(NEIGHBOURS) do
        local step = grid[neighbour](grid, square)
        local passable = step ~= 0 and (not grid:isExistsCharcterOnMass(step)
          or grid:isExistsCharcterOnMass(step, SIDE_ENEMY))
        if passable and cameFrom[step] == nil then
          cameFrom[step] = square
          next[#next + 1] = step
          local free = not grid:isExistsCharcterOnMass(step) and not taken[step]
          local distance = GlobalRef.distance(step, goal)
          if free and distance < bestDistance then
            best, bestDistance = step, distance
          end
        end
      end
    end
    frontier = next
  end
  if best == nil then
    return {}
  end
  local path = {}
  local square = best
  while square ~= from do
    table.insert(path, 1, square)
    square = cameFrom[square]
  end
  return path
end

-- One move record: the walk's squares, zeros after them.
function EnemyMove.add(summary, card, path, taken)
  if #path == 0 then
    return
  end
  local squares = {}
  for i = 1, MOVE_STEPS do
    squares[i] = path[i] or 0
  end
  taken[path[#path]] = true
  summary:addEnemyMoveLog(card:getSpriteId(), card:getCurrentMassNo(), unpack(squares))
end

function createAiLogEnemyMove(manager, summary)
  local taken = {}
  for _, card in ipairs(GlobalRef.standing(SIDE_ENEMY)) do
    if AttackStep.canAct(card) then
      EnemyMove.add(summary, card, EnemyMove.plan(card, taken), taken)
    end
  end
end
