-- 体当たり: a weak enemy rams the card in front of it and pushes it back a
-- square when there is room.

Trash1002 = BaseSkill:extend{
  name_ = "体当たり",
  range = "normal",
  power = RATE_BASE,
  sound = SE_ENEMY_ATTACK,
  effect = BaseSkill.effects.hit,
}

function Trash1002:applyTo(target, dto, context)
  self:hitThen(target, dto, context, function()
    dto.massNoAfterBodyBlow = BodyBlowManager.squareBehind(target, self.card:getIntSideType())
  end)
end

SkillClassManager.register("Trash1002", Trash1002)
