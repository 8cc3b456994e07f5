#pragma once

#include <string>

#include "ui/editor/ecampaignlistentry.h"
#include "ui/emainmenu.h"

class eBitmapWidget;
class eLabel;

// The campaign list: every campaign the program can open, the selected
// one's picture, title and introduction, and in editor mode the buttons to
// create and delete campaigns. In play mode the chosen campaign starts with
// its current episode's introduction; in editor mode it opens in the
// editor's main menu.
class eChooseGameEditMenu : public eMainMenuBase {
public:
    using eMainMenuBase::eMainMenuBase;

    // Builds the screen for the size the owner gave; editor is true in
    // editor mode. Creates the campaigns directory when it is missing.
    void initialize(bool editor);
    // Makes the entry the selection and shows it.
    void selectEntry(const eCampaignListEntry& entry);

    bool classic() const { return mClassic; }
    const std::string& name() const { return mName; }
    const std::string& path() const { return mPath; }
    int pictureId() const { return mPictureId; }
    const std::string& title() const { return mTitle; }
    const std::string& introduction() const { return mIntroduction; }
    const std::string& completion() const { return mCompletion; }
    eBitmapWidget* picture() const { return mPicture; }
    eLabel* titleLabel() const { return mTitleLabel; }
    eLabel* introductionLabel() const { return mIntroductionLabel; }

private:
    // The list column: heading, list area, the editor's buttons and the
    // bottom row; the list area is returned through listArea.
    eWidget* buildListColumn(bool editor, int f, int d, class eScrollWidgetComplete*& listArea);
    // The picture and text column.
    eWidget* buildPreviewColumn(int f);
    // One button per entry in the list area; the first one selected.
    void fillList(const std::vector<eCampaignListEntry>& entries,
                  eScrollWidgetComplete* listArea);
    // Opens the selection: in the editor or, in play mode, at its
    // episode's introduction. A campaign that cannot be read, or in play
    // mode has no episode to play, is reported and the list stays.
    void openSelection(bool editor);
    void openNewCampaignDialog(int f, int d);
    void openDeleteQuestion();
    // A message box over the screen, closed by Escape or a right press.
    void showFailure(const std::string& text);

    bool mClassic = false;
    std::string mName;
    std::string mPath;
    int mPictureId = 0;
    std::string mTitle;
    std::string mIntroduction;
    std::string mCompletion;
    eBitmapWidget* mPicture = nullptr;
    eLabel* mTitleLabel = nullptr;
    eLabel* mIntroductionLabel = nullptr;
};
