-- What main hands over at the start of each wave (the battle layer, the
-- battle and the grid), and the ways to the sides' cards from there. The
-- cards themselves are asked for anew in every call: they belong to the
-- battle, not to the rules.

GlobalRef = { layer = nil, battle = nil, grid = nil }

-- Whether the battle plays by the tutorial's rules; the attack steps are
-- told, and the narration of the same turn reads it.
GlobalRef.tutorial = false

function GlobalRef.set(layer, battle, grid)
  GlobalRef.layer = layer
  GlobalRef.battle = battle
  GlobalRef.grid = grid
end

function GlobalRef.wave()
  return GlobalRef.battle:getCurrentQuestWaveModel()
end

function GlobalRef.waveNo()
  return GlobalRef.battle:getCurrentQuestWaveNo()
end

-- The card list of a side, and of the side it fights.
function GlobalRef.side(sideType)
  local wave = GlobalRef.wave()
  if sideType == SIDE_SELF then
    return wave:getQuestCardSelfModel()
  end
  return wave:getQuestCardEnemyModel()
end

function GlobalRef.otherSide(sideType)
  if sideType == SIDE_SELF then
    return SIDE_ENEMY
  end
  return SIDE_SELF
end

-- A bound list as a Lua array (1-based).
function GlobalRef.list(vector)
  local items = {}
  for i = 0, vector:size() - 1 do
    items[#items + 1] = vector[i]
  end
  return items
end

-- A card still standing in this call: its HP, since a card only counts as
-- dead once its fall has been played.
function GlobalRef.isStanding(card)
  return card ~= nil and not card:isDead() and card:getCurHpValue() > 0
end

-- The standing cards of a side, in its order (the attack order once it is
-- assigned).
function GlobalRef.standing(sideType)
  local cards = {}
  for _, card in ipairs(GlobalRef.list(GlobalRef.side(sideType):getQuestCardSpriteList())) do
    if GlobalRef.isStanding(card) then
      cards[#cards + 1] = card
    end
  end
  return cards
end

-- Rows and columns of the 7 x 5 grid, squares 1 to 35 in row order.
function GlobalRef.rowOf(square)
  return math.floor((square - 1) / 5)
end

function GlobalRef.columnOf(square)
  return (square - 1) % 5
end

function GlobalRef.distance(from, to)
  return math.abs(GlobalRef.rowOf(from) - GlobalRef.rowOf(to))
    + math.abs(GlobalRef.columnOf(from) - GlobalRef.columnOf(to))
end
