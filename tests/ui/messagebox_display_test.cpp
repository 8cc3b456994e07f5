#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/eeventdata.h"
#include "campaign/eworldcity.h"
#include "support/shippeddata.h"
#include "text/eeventmessages.h"
#include "ui/elabel.h"
#include "ui/emessagebox.h"
#include "uitestutil.h"
#include "widgetsearch.h"
#include "widgettestutil.h"

// Every message of the shipped phrase file in the box the game view makes
// for it (half the window wide, a third high), at every resolution the
// settings offer: each title and text reads whole inside the box.

namespace {

class ShippedMessagesOnDisplay : public eOnDisplayTest {
protected:

    // The titles of the phrase file with their announcements (empty when a
    // title has none).
    static std::vector<eMessageType> shippedMessages() {
        std::vector<eMessageType> result;
        const std::string prefix = "PHRASE_";
        const std::string suffix = "_title";
        for(const auto& [key, title] : eventMessages.phrases) {
            if(key.rfind(prefix, 0) != 0 || key.rfind("PHRASE_CONDENSED_", 0) == 0) continue;
            if(key.size() < suffix.size() || key.compare(key.size() - suffix.size(), suffix.size(), suffix) != 0) {
                continue;
            }
            const std::string stem = key.substr(0, key.size() - suffix.size());
            const auto text = eventMessages.phrases.find(stem + "_initial_announcement");
            result.push_back({title, text == eventMessages.phrases.end() ? std::string() : text->second, "", ""});
        }
        return result;
    }

    eShippedTexts mShipped;
    eShippedEventMessages mMessages;
    eWidgetPointersReset mReset;
};

TEST_F(ShippedMessagesOnDisplay, EveryShippedMessageFitsItsBoxAtEveryResolution) {
    ASSERT_TRUE(mShipped.read());
    ASSERT_TRUE(mMessages.read());
    const std::vector<eMessageType> messages = shippedMessages();
    ASSERT_GT(messages.size(), 100u);
    // The two the first players met spilling over their box.
    const auto named = [&messages](const std::string& title) {
        for(const eMessageType& m : messages) {
            if(m.title == title) return true;
        }
        return false;
    };
    EXPECT_TRUE(named("No athletes for the Isthmian Games"));
    EXPECT_TRUE(named("The Calydonian Boar is coming"));

    auto city = std::make_shared<eWorldCity>(1);
    city->setName("Corinth");
    city->setLeader("Periander");
    auto rival = std::make_shared<eWorldCity>(2);
    rival->setName("Sparta");
    eEventData record(0, 0);
    record.worldCity = city;
    record.rivalCity = rival;
    record.playerName = "Kyra";
    record.amount = 2000;
    record.date = eDate(1, 0, -1500);

    eMainWindow& window = mDisplay.window();
    atResolutions(window, mDisplay.renderer(), mDisplay.folder(), displayResolutions, [&](const eResolution& res) {
        eWidget screen(&window);
        screen.resize(res.width(), res.height());
        for(const eMessageType& m : messages) {
            auto* const box = new eMessageBox(&window);
            screen.addWidget(box);
            box->resize(res.width() / 2, res.height() / 3);
            box->initialize(nullptr, record, {}, {}, m);
            box->move((res.width() - box->width()) / 2, (res.height() - box->height()) / 2);
            SCOPED_TRACE(m.title);
            // The fit check reads the texts the box shows: the title is one.
            std::string title = m.title;
            fillMessageTitlePlaceholders(title, record);
            EXPECT_NE(findWithText<eLabel>(box, title), nullptr) << "the title is not shown";
            expectTextsFit(box, res.width(), res.height(), "message box");
            if(m.title == "No athletes for the Isthmian Games" && res.width() == 800) {
                SDL_Renderer* const r = mDisplay.renderer();
                SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
                SDL_RenderClear(r);
                ePainter painter(r);
                screen.paintTree(painter);
                saveScreenshot(r, "message_box_800x600");
            }
            screen.removeWidget(box);
            delete box;
        }
    });
}

} // namespace
