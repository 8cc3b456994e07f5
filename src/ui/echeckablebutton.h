#pragma once

#include <functional>
#include <memory>

#include "ui/ebutton.h"

// A button with a checked state that every click toggles. Checked, it
// shows its checked picture (centred), or without one two frames around
// its normal look.
class eCheckableButton : public eButton {
public:
    explicit eCheckableButton(eMainWindow* window);

    // A click toggles the state, then calls action with the new value.
    void setCheckAction(const std::function<void(bool)>& action);
    // Sets the state; nothing is called.
    void setChecked(bool checked) { mChecked = checked; }
    bool isChecked() const { return mChecked; }
    void setCheckedTexture(const std::shared_ptr<eTexture>& t) { mCheckedTexture = t; }
    void setCheckedHoverTexture(const std::shared_ptr<eTexture>& t) { mCheckedHoverTexture = t; }

    void paintEvent(ePainter& painter) override;

    // As createButtonFromTextures, except that entry 2 becomes the checked
    // texture and no pressed texture is set.
    static eCheckableButton* createCheckableButtonFromTextures(
        const eTextureCollection& textures, eMainWindow* window, eWidget* parent);

private:
    std::shared_ptr<eTexture> mCheckedTexture;
    std::shared_ptr<eTexture> mCheckedHoverTexture;
    bool mChecked = false;
};
