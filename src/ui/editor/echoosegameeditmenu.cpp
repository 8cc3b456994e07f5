#include "ui/editor/echoosegameeditmenu.h"

#include "ui/ebitmapwidget.h"
#include "ui/elabel.h"

void eChooseGameEditMenu::initialize(bool editor) {
    (void)editor;
    setBackground();
}

void eChooseGameEditMenu::selectEntry(const eCampaignListEntry& entry) {
    mClassic = entry.kind == 1;
    mName = entry.name;
    mPath = entry.path;
    mPictureId = entry.pictureId;
    mTitle = entry.title;
    mIntroduction = entry.introduction;
    mCompletion = entry.completion;
    if(mTitleLabel) {
        mTitleLabel->setText(mTitle);
        mTitleLabel->fitContent();
        mTitleLabel->align(eAlignment::hcenter);
    }
}
