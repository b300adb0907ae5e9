-- Knock-back: a card hit by a body blow is pushed one square away from the
-- side that hit it, when that square is on the grid and free.

BodyBlowManager = {}

function BodyBlowManager.squareBehind(target, actorSide)
  local grid = GlobalRef.grid
  local square = target:getCurrentMassNo()
  local behind
  if actorSide == SIDE_SELF then
    behind = grid:getSimpleUpMass(square)
  else
    behind = grid:getSimpleDownMass(square)
  end
  if behind == 0 or grid:isExistsCharcterOnMass(behind) then
    return 0
  end
  return behind
end
