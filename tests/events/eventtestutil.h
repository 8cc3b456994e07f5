#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/worldtestutil.h"
#include "events/egameevent.h"
#include "text/egametexts.h"

// A test event kind: its effect and its resource loading append its label
// to a shared log.
class eLoggingEvent : public eGameEvent {
public:
    eLoggingEvent(eCityId cityId, eGameBoard* board, std::vector<std::string>* log,
                  std::string label, int type = 0, int branch = 0)
        : eGameEvent(cityId, type, branch, board), mLog(log), mLabel(std::move(label)) {}

    void trigger() override {
        if(mLog) mLog->push_back(mLabel);
    }
    std::string longName() const override { return mLabel; }
    void loadResources() override {
        eGameEvent::loadResources();
        if(mLog) mLog->push_back("load " + mLabel);
    }

private:
    std::vector<std::string>* mLog;
    std::string mLabel;
};

// Sets translations for one test and puts the old table back afterwards.
class eLanguageTextsFill {
public:
    explicit eLanguageTextsFill(
        std::initializer_list<std::pair<std::string, std::string>> texts)
        : mSaved(languageTexts) {
        for(const auto& [k, v] : texts) languageTexts[k] = v;
    }
    ~eLanguageTextsFill() { languageTexts = mSaved; }
    eLanguageTextsFill(const eLanguageTextsFill&) = delete;
    eLanguageTextsFill& operator=(const eLanguageTextsFill&) = delete;

private:
    std::map<std::string, std::string> mSaved;
};

// A world of five cities and a board with city 0 of player 1 (team 1) and
// world city 2 of player 2 (team 2); the board's date is day 1, month 0,
// year 1.
struct eEventWorld : public eWorldTestBase {
    eEventWorld() : eWorldTestBase(5, 8) {
        world.setActivePlayerId(1);
        world.setPlayerTeam(1, 1);
        world.setPlayerTeam(2, 2);
        city = addCity(0, 1);
        world.setCityPlayer(2, 2);
        board->addBoardPlayer(1);
        board->addBoardPlayer(2);
        board->setDate(eDate(1, 0, 1));
    }

    // An event of the factory's kind for city 0.
    std::shared_ptr<eGameEvent> make(int type, int branch = 0) {
        return createGameEvent(0, type, branch, board.get());
    }

    eBoardCity* city = nullptr;
};
