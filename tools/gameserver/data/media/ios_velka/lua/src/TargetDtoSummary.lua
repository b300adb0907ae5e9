-- The cards one action touches, in hit order.

TargetDtoSummary = {}
TargetDtoSummary.__index = TargetDtoSummary

function TargetDtoSummary.new()
  return setmetatable({ targets = {} }, TargetDtoSummary)
end

function TargetDtoSummary:add(dto)
  self.targets[#self.targets + 1] = dto
  return dto
end

function TargetDtoSummary:count()
  return #self.targets
end

-- The target log of the action.
function TargetDtoSummary:toLog()
  local summary = velkaris.TargetCharacterLogSummary:create()
  for _, dto in ipairs(self.targets) do
    dto:addTo(summary)
  end
  return summary
end
