#pragma once

// The sample campaign's parent city in the game view of the virtual
// display, as a new player starts it: the campaign built afresh, its first
// episode started, the view paused over the city; the shipped game texts.

#include <functional>
#include <memory>
#include <string>

#include "app/egameviewsettings.h"
#include "app/esavedgame.h"
#include "app/enumbers.h"
#include "campaign/ecampaign.h"
#include "gameviewdisplay.h"
#include "samplecampaign.h"
#include "support/shippeddata.h"
#include "ui/game/eworldwidget.h"

class eSampleCampaignViewOnDisplayTest : public eGameViewOnDisplayTest {
protected:
    void SetUp() override {
        eGameViewOnDisplayTest::SetUp();
        if(IsSkipped() || HasFatalFailure()) return;
        mCampaign = std::make_shared<eCampaign>();
        buildSampleCampaign(*mCampaign);
        eMainWindow& w = mDisplay.window();
        w.setLeaderName("Kyra");
        w.setCampaign(mCampaign);
        mCampaign->startEpisode();
        mSample = currentEpisodeBoard(*mCampaign);
        w.showGameWidget(mSample, viewSettings());
        mSampleView = dynamic_cast<eGameWidget*>(w.currentWidget());
    }
    void TearDown() override {
        eNumbers::setDefaults();
        eGameViewOnDisplayTest::TearDown();
        mDisplay.window().dropKeptWidgets();
        mDisplay.window().runDeferredCalls();
    }
    // The view state the game starts with: paused at the normal speed.
    virtual eGameViewSettings viewSettings() const { return eGameViewSettings::pausedDefaults(); }

    eWorldBoard& world() { return mCampaign->worldBoard; }
    std::shared_ptr<eWorldCity> cityNamed(const std::string& name) {
        for(const auto& c : world().cities()) {
            if(c && c->name() == name) return c;
        }
        return nullptr;
    }

    eShippedTexts mShipped;
    std::shared_ptr<eCampaign> mCampaign;
    eGameBoard* mSample = nullptr;
    eGameWidget* mSampleView = nullptr;
};
