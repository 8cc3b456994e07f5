#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/ecityid.h"
#include "characters/echaractertype.h"
#include "ui/game/einfowidget.h"

class eCharacter;
class eGameBoard;
class eLabel;
class eSoundVector;
class eTexture;

// A walker's spoken line: its text, the voice set and the line number that
// indexes both the text group and the voice set (-1 for none).
struct eCharacterSpeech {
    std::string text;
    eSoundVector* voice = nullptr;
    int line = -1;
};

// The panel of the walkers on one tile: portrait, personal name, kind and
// spoken line of one of them, a row of portrait buttons to switch between
// them when there are several, and a cart's route at the bottom left.
class eCharacterInfoWidget : public eInfoWidget {
public:
    using eInfoWidget::eInfoWidget;
    ~eCharacterInfoWidget() override;

    // Builds the panel for the characters, the front of the list shown.
    void initialize(std::vector<eCharacter*> characters);
    // Shows c in the existing widgets and speaks its line.
    void setCharacter(eCharacter* c);

    eWidget* characterRow() const { return mCharacterRow; }
    eLabel* portraitLabel() const { return mPortraitLabel; }
    eWidget* textColumn() const { return mTextColumn; }
    eLabel* nameLabel() const { return mNameLabel; }
    eLabel* kindLabel() const { return mKindLabel; }
    eLabel* speechLabel() const { return mSpeechLabel; }
    eLabel* routeLabel() const { return mRouteLabel; }
    // The row of portrait buttons; null with fewer than two characters.
    eWidget* portraitRow() const { return mPortraitRow; }

private:
    void restack();

    eWidget* mCharacterRow = nullptr;
    eLabel* mPortraitLabel = nullptr;
    eWidget* mTextColumn = nullptr;
    eLabel* mNameLabel = nullptr;
    eLabel* mKindLabel = nullptr;
    eLabel* mSpeechLabel = nullptr;
    eLabel* mRouteLabel = nullptr;
    eWidget* mPortraitRow = nullptr;
    std::function<void()> mReplayAction;
};

// Which portrait collection (0 the first sheet, 1 the gods', 2 the second
// sheet) and picture shows the character.
void characterPortraitIndex(const eCharacter* c, int& collection, int& picture);
// The portrait picture; empty for a null character.
std::shared_ptr<eTexture> characterPortrait(int uiSize, const eCharacter* c);
// The personal name of a walker of the type with the seed.
std::string characterName(eCharacterType type, int seed);
// The kind title; empty for a null character.
std::string characterTitle(const eCharacter* c);
// The spoken line; draws from the shared generator.
eCharacterSpeech characterSpeech(const eCharacter* c);
// The mood line of the city, 0, 1, 2, 3, 5 or 6.
int cityMoodIndex(eGameBoard* board, eCityId city);
