/*
 * Lays out one row of a forces list and shows whether it is chosen. initialize() stacks the
 * pictures and the name from the left, then places the count and the state word by hand at
 * positions derived from the row's width, which must therefore be set beforehand. A click runs the
 * owner's action first and flips the look after it. An unavailable row gets no press action and
 * starts out highlighted.
 */
#include "ui/game/eenlistbutton.h"

#include "text/egametexts.h"
#include "textures/egametextures.h"
#include "ui/epainter.h"

namespace {

// Entry index of a collection, null when it has no such entry.
std::shared_ptr<eTexture> enlistEntryOf(const eTextureCollection& c, int index) {
    if(index < 0 || index >= c.size()) return nullptr;
    return c.getTexture(index);
}

eLabel* enlistPictureLabel(eMainWindow* window, const std::shared_ptr<eTexture>& picture) {
    auto* const label = new eLabel(window);
    label->setPadding(0);
    label->setTexture(picture);
    label->fitContent();
    return label;
}

eLabel* enlistTextLabel(eMainWindow* window, const std::string& text) {
    auto* const label = new eLabel(window);
    label->setTinyFontSize();
    label->setPadding(0);
    label->setText(text);
    label->fitContent();
    return label;
}

} // namespace

void eEnlistButton::initialize(bool unavailable, eEnlistKind kind, int id, const std::string& name,
                               int count, const std::function<void()>& action) {
    mUnavailable = unavailable;
    mKind = kind;
    setPadding(0);
    if(!unavailable) {
        setPressAction([this, action]() {
            // Read before the action, which may itself change this row's look, as the choice of an
            // ally does; the flip then still starts from the state that was clicked.
            const bool was = mSelected;
            if(action) action();
            setSelected(!was);
        });
    }

    const int uiSize = resolution().uiSize();
    const eInterfaceTextures* const t = interfaceTexturesOfSize(uiSize);
    const int k = static_cast<int>(kind);
    if(kind == eEnlistKind::horsemen || kind == eEnlistKind::hoplites) {
        std::shared_ptr<eTexture> flag;
        // A flag is chosen by the banner's id among the pictures there are;
        // none without pictures.
        if(t && t->bannerPictures.size() > 0) {
            const int n = t->bannerPictures.size();
            // The double remainder keeps the index in range for negative ids: with 4 pictures, id
            // -1 gives 3 and id 5 gives 1.
            flag = t->bannerPictures.getTexture(((id % n) + n) % n);
        }
        mBannerPicture = enlistPictureLabel(window(), flag);
        addWidget(mBannerPicture);
    }
    const bool banner = kind == eEnlistKind::horsemen || kind == eEnlistKind::hoplites ||
                        kind == eEnlistKind::amazons || kind == eEnlistKind::aresWarriors;
    // For banner kinds the enum's value is the picture's index, so the order of eEnlistKind must
    // match the collection. Other kinds take entry 0 and hide the icon.
    mUnitIcon = enlistPictureLabel(window(), t ? enlistEntryOf(t->bannerPictures2, banner ? k : 0) : nullptr);
    addWidget(mUnitIcon);
    if(!banner) mUnitIcon->hide();

    auto* const nameLabel = enlistTextLabel(window(), name);
    addWidget(nameLabel);
    mLabels.push_back(nameLabel);

    int w = 0;
    int h = 0;
    // Height and stacking are settled while the row holds only pictures and name; the labels added
    // later keep their own positions.
    eWidget::sizeHint(w, h);
    setHeight(h);
    stackHorizontally();

    const int width = this->width();
    if(count != -1) {
        auto* const countLabel = enlistTextLabel(window(), std::to_string(count));
        // Centres the count on a fixed column, so that counts line up between rows of equal width.
        // At width 300, uiSize 1 and a label 20 wide, x is 200 + 8 - 10 = 198.
        countLabel->move(2 * width / 3 + 4 * (uiSize + 1) - countLabel->width() / 2, 0);
        addWidget(countLabel);
        mLabels.push_back(countLabel);
    }

    mStateLabel = new eLabel(window());
    mStateLabel->setColourStyle(2);
    mStateLabel->setPadding(0);
    mStateLabel->setTinyFontSize();
    mStateLabel->setText(gameText(283, unavailable ? 16 : 13));
    mStateLabel->fitContent();
    // Aligned by its right edge: at width 300 and uiSize 1 the word ends at 290, whatever its
    // length.
    mStateLabel->move(width - 5 * (uiSize + 1) - mStateLabel->width(), 0);
    addWidget(mStateLabel);

    // Comes last because it colours the labels and shows or hides the state word created above.
    setSelected(unavailable);
}

void eEnlistButton::setSelected(bool selected) {
    mSelected = selected;
    for(eLabel* const l : mLabels) l->setColourStyle(selected ? 2 : 0);
    if(mStateLabel) mStateLabel->setVisible(selected);
}

void eEnlistButton::paintEvent(ePainter& painter) {
    // Drawn before the base paints, so the row's own content lies over the frame. Unavailable rows
    // do not react to hovering.
    if(!mUnavailable && isHovered()) painter.drawFrame(rect(), SDL_Color{0, 0, 0, 255}, 1);
    eButtonBase::paintEvent(painter);
}
