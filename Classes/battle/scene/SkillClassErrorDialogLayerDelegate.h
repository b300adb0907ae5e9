#pragma once

namespace velkaris {

// Told when the script error dialog's button has been pressed and its close
// has played; the owner then leaves the battle.
class SkillClassErrorDialogLayerDelegate {
public:
    virtual void onSkillClassErrorDialogOneBtnLeftButton() = 0;

protected:
    ~SkillClassErrorDialogLayerDelegate() = default;
};

} // namespace velkaris
