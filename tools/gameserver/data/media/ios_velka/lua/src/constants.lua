-- The numbers every rule shares. Sides, attack types and status codes are
-- the game's own; the rest is tuning, kept here so it is tuned in one place.

SIDE_SELF = 1
SIDE_ENEMY = 2

-- Rates and magnitudes are in ten-thousandths: 10000 is 100 %.
RATE_BASE = 10000

-- Damage.
MIN_DAMAGE = 1
DEFENCE_SHARE = 5000        -- half of the defence is taken off the attack
CRITICAL_RATE = 1000        -- one hit in ten is critical
CRITICAL_MAGN = 15000       -- and does half as much again
CHAIN_BONUS = 1000          -- each skill of a chain after the first: +10 %
EXPLODING_HEAT_MAGN = 15000 -- a card in exploding heat hits half as hard again

-- How a value is shown (damage and recovery numbers).
TEXT_NORMAL = 1
TEXT_LARGE = 2
TEXT_CRITICAL = 3
DAMAGE_NORMAL = 1
COLOR_DAMAGE = { 255, 255, 255 }
COLOR_CRITICAL = { 255, 200, 0 }
COLOR_POISON = { 160, 60, 200 }
COLOR_RECOVERY = { 80, 255, 80 }

-- Where the effects of a hit play, and what kind of effect each slot holds.
PLAY_AT_TARGET = 1
PLAY_TRAVELLING = 2
PLAY_AT_CENTRE = 3
EFFECT_NONE = 0
EFFECT_PARTICLE = 1
EFFECT_SPRITE = 3

-- Effect files and sounds.
EFFECT_SKILL = "battle_skill"
EFFECT_VAR = "battle_var_effect"
PARTICLE_HIT_DIR = "effects/plist/blowhit1/"
PARTICLE_HIT = "particle_blowhit1"
PARTICLE_HEAL_DIR = "effects/plist/heart/"
PARTICLE_HEAL = "particle_heart"
SE_ATTACK = "se/damage"
SE_ENEMY_ATTACK = "se/enemy_damage"
SE_SKILL = "se/start_ablity"
SE_RECOVERY = "se/item_get01"
SE_CHAIN = "se/choice"

-- The status balloon's icons: the buff and debuff slots 1 to 5, avoid 30,
-- the abnormal statuses 50 + their place; direction 1 up, 2 down.
VAR_EFFECT_SHORT_DEFENCE = 1
VAR_EFFECT_LONG_DEFENCE = 2
VAR_EFFECT_FLIGHT_DEFENCE = 3
VAR_EFFECT_ATTACK = 4
VAR_EFFECT_DEFENCE = 5
VAR_EFFECT_AVOID = 30
VAR_EFFECT_ABNORMAL = 50
VAR_EFFECT_UP = 1
VAR_EFFECT_DOWN = 2

-- A neutral buff slot: 100 % raise, nothing cut.
NEUTRAL_BUFF = 10000
NEUTRAL_DEBUFF = 0

-- End-of-turn effects (the playback shows kinds 1 and 2 as damage).
TURN_BEHIND_POISON = 1
TURN_BEHIND_BURN = 2

-- A battle record is written for every action (0) or skipped (1).
S2LOG_WRITE = 0
S2LOG_SKIP = 1

-- The squares an enemy may list for its move.
MOVE_STEPS = 10

-- A sweep fells every opponent in this turn of its side (counted from the
-- wave's start) and rests in every other.
SWEEP_TURN = 1

-- The abnormal statuses of a card, in the order of its summary; the first
-- number is the place that makes the icon (VAR_EFFECT_ABNORMAL + place).
ABNORMAL_STATUSES = {
  { "getPalsy", 0 }, { "getPoison", 1 }, { "getSilent", 2 }, { "getSleep", 3 },
  { "getTemptation", 4 }, { "getFreezing", 5 }, { "getExplodingHeat", 6 },
  { "getConfusion", 7 }, { "getBurn", 8 }, { "getCharm", 9 }, { "getOtori", 10 },
}

-- The buff and debuff slots that have an icon, with its kind.
VAR_EFFECT_SLOTS = {
  { "getShortDistanceDefence", VAR_EFFECT_SHORT_DEFENCE },
  { "getLongDistanceDefence", VAR_EFFECT_LONG_DEFENCE },
  { "getFlightDefence", VAR_EFFECT_FLIGHT_DEFENCE },
  { "getAttack", VAR_EFFECT_ATTACK },
  { "getDefence", VAR_EFFECT_DEFENCE },
}
