/*
 * Builds the walkers' panel once and then refills the same widgets whenever another portrait is
 * pressed. initialize makes the portrait buttons, the text column and the route label, and ends in
 * setCharacter, which writes the texts, plays the line and lays the panel out again. The portrait
 * buttons call setCharacter too, so the widgets it writes to must exist before it gets a
 * character. The speech drawn for a walker is kept in mReplayAction, so the voice button repeats
 * that line instead of drawing another.
 */
#include "ui/game/echaracterinfowidget.h"

#include "audio/esoundvector.h"
#include "board/estdpointer.h"
#include "buildings/ebuildingtype.h"
#include "buildings/ebuildingwithresource.h"
#include "characters/actions/ecarttransporteraction.h"
#include "characters/echaracter.h"
#include "text/egametexts.h"
#include "ui/ebutton.h"
#include "ui/elabel.h"

namespace {

// The panel's gap: the padding's three quarters.
int gapOf(const eWidget* w) { return static_cast<int>(10 * w->interfaceScale()) * 3 / 4; }

// The call fills both arguments, but textures are picked by the index alone, so the multiplier is
// dropped.
int uiSizeOf(eWidget* w) {
    int index = 0;
    int multiplier = 1;
    w->interfaceSizeIndices(index, multiplier);
    return index;
}

void playLine(eSoundVector* voice, int line) {
    if(voice) voice->play(line, 1);
}

// The route line of a cart: home, or from the target back home.
std::string routeText(const eCharacter* c) {
    // A walker without an action, or with another kind of action, gives null here and so an empty
    // route.
    const auto* const action = dynamic_cast<const eCartTransporterAction*>(c->action().get());
    if(!action) return "";
    const eBuilding* const home = action->building();
    const eBuilding* const target = action->target();
    // Tested first, as a target equal to home would otherwise read as a route from the home to
    // itself.
    if(home && target == home) return gameText(129, 16) + " " + buildingName(home);
    if(home && target) {
        return gameText(129, 15) + " " + buildingName(target) + " " + gameText(129, 14) + " " +
               buildingName(home);
    }
    return "";
}

}  // namespace

eCharacterInfoWidget::~eCharacterInfoWidget() { mReplayAction = nullptr; }

void eCharacterInfoWidget::initialize(std::vector<eCharacter*> characters) {
    eInfoWidget::initialize("");
    // Leaves mCharacterRow null, which setCharacter takes as nothing to fill.
    if(characters.empty()) return;
    eMainWindow* const w = window();
    const int pad = padding();
    const int g = gapOf(this);
    const int uiSize = uiSizeOf(this);

    if(characters.size() >= 2) {
        mPortraitRow = new eWidget(w);
        int x = 0;
        for(eCharacter* const c : characters) {
            auto* const button = new eButtonBase(w);
            button->setTexture(characterPortrait(uiSize, c));
            button->fitContent();
            button->move(x, 0);
            x += button->width();
            // The button refers to its walker weakly: a click after the
            // walker has gone does nothing.
            const eStdPointer<eCharacter> weak(c);
            button->setPressAction([this, weak]() {
                if(eCharacter* const live = weak.get()) setCharacter(live);
            });
            mPortraitRow->addWidget(button);
        }
        mPortraitRow->fitContent();
        addWidget(mPortraitRow, mPortraitRow->height());
    }

    eCharacter* const first = characters.front();
    mCharacterRow = new eWidget(w);
    mCharacterRow->setWidth(width() - 4 * pad);
    mPortraitLabel = new eLabel(w);
    mPortraitLabel->setTexture(characterPortrait(uiSize, first));
    mPortraitLabel->fitContent();
    // What is left beside the portrait, which must be fitted by now: width 600, pad 10, g 7 and a
    // portrait of 80 give 600 - 54 - 80 = 466.
    const int columnWidth = width() - 2 * (g + 2 * pad) - mPortraitLabel->width();

    mTextColumn = new eWidget(w);
    mTextColumn->setWidth(columnWidth);
    mNameLabel = new eLabel(w);
    mNameLabel->setHugeFontSize();
    mNameLabel->setHalfPadding();
    mKindLabel = new eLabel(w);
    mKindLabel->setHalfPadding();
    mSpeechLabel = new eLabel(w);
    mSpeechLabel->setSmallFontSize();
    mSpeechLabel->setHalfPadding();
    for(eLabel* const l : {mNameLabel, mKindLabel, mSpeechLabel}) {
        l->setWrapWidth(columnWidth);
        mTextColumn->addWidget(l);
    }
    mNameLabel->setText(characterName(static_cast<eCharacterType>(first->type()), first->seed()));
    mKindLabel->setText(characterTitle(first));
    for(eLabel* const l : {mNameLabel, mKindLabel, mSpeechLabel}) l->fitContent();
    auto* const voice = new eBasicButton(&eInterfaceTextures::characterInfoButton, w);
    // Looks up mReplayAction at each press, so the button follows a change of walker without being
    // connected again.
    voice->setPressAction([this]() {
        if(mReplayAction) mReplayAction();
    });
    voice->setX(columnWidth - voice->width());
    mTextColumn->addWidget(voice);
    restack();

    mCharacterRow->addWidget(mPortraitLabel);
    mCharacterRow->addWidget(mTextColumn);
    mPortraitLabel->move(0, 0);
    mTextColumn->move(mPortraitLabel->width() + g, 0);
    mCharacterRow->fitHeight();
    addWidget(mCharacterRow, mCharacterRow->height());

    mRouteLabel = new eLabel(w);
    mRouteLabel->setNoPadding();
    mRouteLabel->setSmallFontSize();
    mRouteLabel->fitContent();
    // Added through eWidget and not as a row with a height, because setCharacter places it against
    // the bottom edge itself.
    eWidget::addWidget(mRouteLabel);

    // Must stay last, as it uses all the widgets made above; it also speaks the first walker's
    // line on opening.
    setCharacter(first);
}

// Must run again after any child's height changes: heights 30, 20 and 20 with a gap of 7 give y 0,
// 37 and 64.
void eCharacterInfoWidget::restack() {
    const int g = gapOf(this);
    int y = 0;
    for(eWidget* const child : mTextColumn->children()) {
        child->setY(y);
        y += child->height() + g;
    }
}

void eCharacterInfoWidget::setCharacter(eCharacter* c) {
    if(!c || !mCharacterRow) return;
    mPortraitLabel->setTexture(characterPortrait(uiSizeOf(this), c));
    mPortraitLabel->fitContent();
    mNameLabel->setText(characterName(static_cast<eCharacterType>(c->type()), c->seed()));
    mNameLabel->fitContent();
    mKindLabel->setText(characterTitle(c));
    mKindLabel->fitContent();

    // Drawn once and kept, since a second call could draw a different line from the one shown.
    const eCharacterSpeech speech = characterSpeech(c);
    mSpeechLabel->setText(speech.text);
    playLine(speech.voice, speech.line);
    // Captured by value to outlive this call; the voice set inside is a plain pointer and must
    // stay alive as long as the action can run.
    mReplayAction = [speech]() { playLine(speech.voice, speech.line); };
    mSpeechLabel->fitContent();

    restack();
    // The width is put back after the fit, so the column keeps its wrap width and the voice button
    // its place at the right.
    const int columnWidth = mTextColumn->width();
    mTextColumn->fitHeight();
    mTextColumn->setWidth(columnWidth);
    const int rowWidth = mCharacterRow->width();
    mCharacterRow->fitHeight();
    mCharacterRow->setWidth(rowWidth);

    mRouteLabel->setText(routeText(c));
    mRouteLabel->fitContent();
    // One and a half paddings in whole pixels: 15 at scale 1. The label is fitted before, as its
    // height sets its y.
    const int edge = static_cast<int>(10 * interfaceScale()) * 3 / 2;
    mRouteLabel->move(edge, height() - mRouteLabel->height() - edge);
}
