-- The start of each wave: the battle screen hands over its layer, the
-- battle and the grid, which every later call works with.

function main(layer, battle, grid)
  GlobalRef.set(layer, battle, grid)
end
