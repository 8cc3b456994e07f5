#pragma once

#include <string>

#include "ui/emainmenu.h"

class eBitmapWidget;
class eLabel;

// One campaign the program can open: an own campaign (kind 0, by folder
// name) or an older-game adventure (kind 1, by file path).
struct eCampaignListEntry {
    int kind = 0;
    std::string name;
    std::string path;
    int pictureId = 0;
    std::string title;
    std::string introduction;
    std::string completion;
};

// The campaign list: every campaign the program can open, the selected
// one's picture, title and introduction, and in editor mode the buttons to
// create and delete campaigns.
class eChooseGameEditMenu : public eMainMenuBase {
public:
    using eMainMenuBase::eMainMenuBase;

    // Builds the screen for the size the owner gave; editor is true in
    // editor mode.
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

private:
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
